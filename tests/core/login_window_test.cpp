/*
 * Drives the login window by keyboard and clicks, the way a cashier does. start() opens it,
 * logIn() types into it, and the two loginScreens() callbacks note in opened which screen
 * followed. The user, password and screen remembered in settings::own() carry over from one
 * opening to the next, so the order of logins within a test matters.
 */
#include "core/login/login_window.h"

#include "core/login/intro_window.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/secrets.h"
#include "support/shop_test.h"

#include <QDirIterator>

namespace {

class LoginWindow : public ShopTest {
protected:
    LoginWindow() {
        // Turns the introductory notice off. The test of the first start removes this key to see
        // the notice.
        settings::own().write("Config", "NoMsg", 1);
        loginScreens() = {.openSaleScreen = [this] { opened << "sale"; },
                          .openMainWindow = [this] { opened << "main"; }};
    }
    // The callbacks hold this fixture's address, so they must be gone before it is.
    ~LoginWindow() override { loginScreens() = {}; }

    static FrmLogin& start() { return openWindow<FrmLogin>(); }
    // Finds the window that is already open, whereas start() would open it.
    static QLineEdit& passwordBox() { return control<QLineEdit>(ui::window<FrmLogin>(), "txtPass"); }

    static void logIn(const QString& id, const QString& password) {
        fill(start(), "txtUser", id);
        // The first Enter moves from the id to the password box, the last one submits.
        type("\n" + password + "\n");
    }

    QStringList opened;
};

} // namespace

TEST_F(LoginWindow, AtTheFirstStartEnterAloneLogsInAndTheNoticeCanBeTurnedOff) {
    settings::own().remove("Config", "NoMsg");
    EXPECT_EQ(control<QLineEdit>(start(), "txtUser").text(), "CHIEF");
    // The hint is shown as readable text in the password box, where a typed password shows as
    // asterisks.
    EXPECT_EQ(passwordBox().displayText(), "엔터를 치세요");
    prompts.expectWindow<frmIntroMsg>([](frmIntroMsg& notice) { click(notice, "Check1"); });
    type("\n");

    // The third start below only presses Enter and still gets "main", so both the screen chosen
    // here and the ticked-off notice were remembered.
    click(start(), "optMode_1");
    click(start(), "cmdLogin");
    start();
    type("\n");
    EXPECT_EQ(opened, (QStringList{"sale", "main", "main"}));
}

TEST_F(LoginWindow, ThreeWrongPasswordsEndItButAnEmptyIdIsNoTry) {
    prompts.expectMessage("사용자 ID를 입력하세요.");
    // A blank id is turned away before the password is looked at. If it counted as a try, the
    // limit would be reached one round early in the loop below.
    logIn(" ", "");
    EXPECT_EQ(focusedName(), "txtUser");
    for (const char* message : {"일치하지 않습니다", "일치하지 않습니다", "제한 횟수를 초과"}) {
        ASSERT_TRUE(ui::loaded<FrmLogin>());
        prompts.expectMessage(message);
        logIn("chief", "wrong");
    }
    EXPECT_FALSE(ui::loaded<FrmLogin>());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LoginWindow, ARememberedPasswordWorksAgainAndIsInNoFile) {
    const QByteArray secret = "Zebra-47";
    const int kim = addStaff("KIM", {{"passwd", sys::hashPassword(secret)}});
    // Ticking the box while it only shows the hint must not store the hint as a password.
    click(start(), "chkSavePwd"); // over the placeholder
    EXPECT_EQ(settings::own().read("Config", "passwd"), "");
    fill(start(), "txtUser", "kim");
    type("\n" + secret);
    EXPECT_EQ(passwordBox().displayText(), "********");
    type("\n");

    // Makes somebody else the current user, so that g_nStaffCode can equal kim below only through
    // the remembered password.
    logInAs(adminStaffCode);
    start();
    EXPECT_EQ(passwordBox().displayText(), "********");
    type("\n");
    EXPECT_EQ(g_nStaffCode, kim);

    // Looks through the files of the scratch folder and its subfolders for the password, both as
    // typed and in Base64.
    for (QDirIterator files(scratchPath(""), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QByteArray content = sys::readFile(files.next()).value();
        EXPECT_FALSE(content.contains(secret) || content.contains(secret.toBase64())) << files.filePath();
    }
    const QString key = sys::configFolder() + "/secret.key";
    EXPECT_FALSE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther));

    // With another key in place the stored password can no longer be read back, and the box starts
    // empty instead of showing something unusable.
    sys::writeFile(key, QByteArray(32, 'x'));
    start();
    EXPECT_EQ(passwordBox().text(), "");
    click(start(), "chkSavePwd");
    EXPECT_EQ(settings::own().read("Config", "passwd"), "");
}

// What a login writes only remembers the last user, password and screen: settings cut under a running till, which
// take no write, are told once and the cashier gets in.
TEST_F(LoginWindow, SettingsThatTakeNoWriteAreToldOnceAndTheLoginGoesOn) {
    const int kim = addStaff("KIM");
    start();
    const QString path = settings::own().path();
    // Cuts the settings file to its first 20 bytes while the window is open, so the damage meets a
    // running program and not its start.
    sys::writeFile(path, sys::readFile(path)->left(20));
    // One message is expected for two clicks and a login, each of which has something to remember.
    prompts.expectMessage(path);
    click(start(), "optMode_1");
    click(start(), "chkSavePwd");
    logIn("kim", "");
    EXPECT_EQ(opened, QStringList{"main"});
    EXPECT_EQ(g_nStaffCode, kim);
}

TEST_F(LoginWindow, AuthorityDecidesWhichScreenOpens) {
    const struct {
        int authority;
        LoginMode mode;
        const char* refusal;
    } cases[] = {{0, LoginMode::Seller, nullptr},
                 {0, LoginMode::Manager, "관리자용을"},
                 {1, LoginMode::Seller, "판매자용을"},
                 {3, LoginMode::Seller, "판매자용을"},
                 {3, LoginMode::Manager, nullptr}};
    for (const auto& [authority, mode, refusal] : cases) {
        // Sets the authority on all staff rows. The administrator's account then plays the roles
        // in turn: 0 may only use the seller's screen, 3 only the manager's.
        db::exec({"UPDATE staff SET auth = ?", authority});
        settings::own().write("환경설정", "초기화면", int(mode));
        if (refusal)
            prompts.expectMessage(refusal);
        logIn("CHIEF", "");
        // The window closes after a refusal too, so the next round starts from a fresh one.
        EXPECT_FALSE(ui::loaded<FrmLogin>());
    }
    EXPECT_EQ(opened, (QStringList{"sale", "main"}));
}

TEST_F(LoginWindow, StaffWithoutAnOfficeStayOut) {
    addStaff("LEE", {{"ocode", 0}});
    prompts.expectMessage("소속 사업장");
    logIn("LEE", "");
    EXPECT_TRUE(opened.isEmpty());
    // The password was right, but a login that fails at the office does not become the remembered
    // user.
    EXPECT_EQ(settings::own().read("Config", "RecentID"), "CHIEF");

    prompts.expectYes("프로그램을 종료하시겠습니까?");
    press(Qt::Key_Escape);
    EXPECT_FALSE(ui::loaded<FrmLogin>());
}
