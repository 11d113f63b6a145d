/*
 * Runs the login from the first prompt to the chosen screen. onLoad fills the fields from the
 * settings; tryLogin checks the ID and password, fills the session and goes on to enter or refuse.
 * enter stores what is to be remembered, may show the notice, closes the window and opens the
 * screen if the user's rights allow it. The password field can hold a placeholder for an empty
 * password, so password() rather than the field's text is what gets checked and stored.
 */
#include "core/login/login_window.h"

#include "common/file_trouble.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/stored_tick.h"
#include "core/login/intro_window.h"
#include "core/login/login.h"
#include "core/login/login_prompts.h"
#include "core/session.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"
#include "platform/system/secrets.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

constexpr char placeholder[] = "엔터를 치세요"; // stands for an empty password
const StoredTick remembersPassword{"SavePWD"};

QString rememberedPassword() {
    return remembersPassword.read() ? sys::unsealSecret(settings::own().read("Config", "passwd")) : QString();
}

QLabel* bannerLine(const QString& text, const QFont& font) {
    auto* label = new QLabel(text);
    label->setFont(font);
    setTextColor(label, color::field);
    return label;
}

// Relies on g_nAuth, so the session must be filled first. Without a function in loginScreens()
// nothing opens.
void openScreen(LoginMode mode) {
    const bool isManager = mode == LoginMode::Manager;
    if (isManager && !mayUseBackOffice(g_nAuth))
        return refuseBackOffice();
    if (!isManager && !mayUseSaleScreen(g_nAuth))
        return MsgPlain("판매자용을 사용하실수 있는 권한이 없습니다");
    if (const auto& open = isManager ? loginScreens().openMainWindow : loginScreens().openSaleScreen)
        open();
}

} // namespace

LoginScreens& loginScreens() {
    static LoginScreens screens;
    return screens;
}

bool LoadLoginBG(QWidget& window) {
    const QPixmap picture(sys::programPath("Image/loginbg.jpg"));
    if (picture.isNull())
        return false;
    QPalette palette = window.palette();
    // The picture is scaled to the size hint, so the body must be set before.
    palette.setBrush(QPalette::Window,
                     picture.scaled(window.sizeHint(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    window.setPalette(palette);
    return true;
}

FrmLogin::FrmLogin() : Window("FrmLogin", g_sAppName + " 로그인") {
    layOut();

    typeInCapitals(m_user);
    SelectAllOnFocus(m_user);
    onKey(m_user, EnterToTab);

    m_password->setEchoMode(QLineEdit::Password);
    SelectAllOnFocus(m_password);
    on(m_password, &QLineEdit::textChanged, [this](const QString& text) {
        // The placeholder is shown readable; anything else is masked.
        m_password->setEchoMode(text == placeholder ? QLineEdit::Normal : QLineEdit::Password);
    });
    onKey(m_password, Qt::Key_Return, [this] { m_login->click(); });

    on(m_savePassword, &QCheckBox::clicked, [this] {
        // While the placeholder stands, a click on the box stores nothing; rememberUser catches up
        // after a login.
        if (m_password->text() != placeholder)
            rememberPassword();
    });
    on(m_seller, &QRadioButton::clicked,
       [] { rememberSetting(settings::own(), "환경설정", "초기화면", int(LoginMode::Seller)); });
    on(m_manager, &QRadioButton::clicked,
       [] { rememberSetting(settings::own(), "환경설정", "초기화면", int(LoginMode::Manager)); });

    bindKey(Qt::Key_Escape, [this] {
        if (MsgYesNo("프로그램을 종료하시겠습니까?"))
            close();
    });
}

void FrmLogin::layOut() {
    for (QWidget* control : std::initializer_list<QWidget*>{m_user, m_password, m_login})
        control->setFont(textFont(11, control == m_login));
    m_user->setMinimumSize(220, 34);
    m_password->setMinimumSize(220, 34);
    m_login->setMinimumHeight(touchSize);
    setColors(m_login, color::accent, color::field);

    QWidget* banner =
        panel(Column{bannerLine(g_sAppName, textFont(26, true)), bannerLine("판매 · 매장 관리", textFont(11))});
    const Form fields{
        {"사용자 ID", m_user}, {"암호", Row{grow(m_password), m_savePassword}}, {"화면", Row{m_seller, m_manager}}};
    setBody(Column{Space(10), banner, Space(16), card(Column{fields, Space(4), m_login}.margin(10))}.margin(18));

    // A hidden banner keeps its space, so the fields stay where they are over a shop's own
    // picture.
    QSizePolicy policy = banner->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    banner->setSizePolicy(policy);
    if (LoadLoginBG(*this)) // a shop's own picture brings its own heading
        banner->hide();
    else
        setColors(this, color::accent.darker(210));
}

void FrmLogin::onLoad() {
    const settings::Store store = settings::own();
    const QString recentId = store.read("Config", "RecentID");
    const bool isFirstStart = recentId.isEmpty();

    m_user->setText(isFirstStart ? "CHIEF" : recentId.toUpper());
    // A remembered password is fetched only for a stored ID that has a password.
    m_password->setText(isFirstStart || PasswordIsEmpty(recentId) ? placeholder : rememberedPassword());
    m_savePassword->setChecked(remembersPassword.read());
    (store.readInt("환경설정", "초기화면") == int(LoginMode::Manager) ? m_manager : m_seller)->setChecked(true);
    m_password->setFocus();
    m_password->selectAll();
    // With an ID stored, the next start is no longer a first one.
    if (isFirstStart)
        rememberSetting(store, "Config", "RecentID", m_user->text());
}

QString FrmLogin::password() const {
    return m_password->text() == placeholder ? QString() : m_password->text();
}

void FrmLogin::tryLogin() {
    // Only this test ignores blanks; CheckPassword gets the text as typed.
    if (m_user->text().trimmed().isEmpty()) {
        MsgInfo(phrase::enterUserId);
        SafeSetFocus(m_user);
        return;
    }

    m_tries.count();
    const std::optional<int> staffCode = [this] {
        // The lambda ends the wait cursor before a message box about the login can open.
        const WaitCursor hourglass;
        return CheckPassword(m_user->text(), password());
    }();
    // A right password with a failed GetLoginUserInfo passes false to refuse, as that call has
    // shown its own message; the try still counts.
    if (staffCode && GetLoginUserInfo(*staffCode))
        enter();
    else
        refuse(!staffCode);
}

void FrmLogin::refuse(bool passwordWasWrong) {
    // The count already includes this try, so the third refusal closes the window.
    if (m_tries.areUsedUp()) {
        MsgInfo("암호입력 제한 횟수를 초과하여, 프로그램이 종료됩니다.");
        close();
        return;
    }
    if (passwordWasWrong)
        showLoginMismatch();
    m_password->clear();
    SafeSetFocus(m_password);
}

void FrmLogin::rememberUser() {
    if (m_user->text() != settings::own().read("Config", "RecentID").toUpper())
        rememberSetting(settings::own(), "Config", "RecentID", m_user->text());
    const bool wanted = m_savePassword->isChecked();
    // Sealing is skipped when nothing differs: box and setting both off, or both on with the same
    // password.
    if (wanted != remembersPassword.read() || (wanted && password() != rememberedPassword()))
        rememberPassword();
}

void FrmLogin::rememberPassword() {
    const bool wanted = m_savePassword->isChecked();
    QString sealed;
    try {
        // Sealing comes before both writes, so when it fails neither the password nor the tick is
        // touched. Unticked, an empty text replaces the stored password.
        sealed = wanted ? sys::sealSecret(password()) : "";
    } catch (const Error& error) {
        tellFileTrouble(sys::secretKeyPath(), error);
        return; // kept as it was
    }
    rememberSetting(settings::own(), "Config", "passwd", sealed);
    remembersPassword.write(wanted);
}

void FrmLogin::enter() {
    rememberUser();
    // The notice is modal over this window, so it has to come before close().
    if (frmIntroMsg::isWanted())
        ui::window<frmIntroMsg>().showModal(this);
    g_nLoginMode = m_seller->isChecked() ? LoginMode::Seller : LoginMode::Manager;
    close();
    openScreen(g_nLoginMode);
}
