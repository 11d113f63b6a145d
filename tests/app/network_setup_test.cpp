/*
 * Sets a PC up as a client of a server's folder, or as a server again, and starts the program to
 * see whose data it opens. The fixture makes two shops that differ by one product, so the product
 * count tells them apart: 1 for the server's, 0 for this PC's own. Network shares are lines in a
 * mount table that the fixture itself supplies, and they all lead to the same scratch folder. A
 * usual round is openAsClient(), some input, then saveAndRestart().
 */
#include "app/startup.h"
#include "backoffice/network/network_window.h"
#include "core/startup/database_folder.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/shares.h"
#include "support/shop_test.h"

#include <QDir>

namespace {

class NetworkSetup : public ShopTest, shares::MountTable {
protected:
    // The server's shop has a product that this PC's lacks.
    NetworkSetup() {
        // The order matters: the product has to be in the file when it is copied to the server,
        // and is deleted from this PC's shop only afterwards. Product 000000 stays in both, which
        // is why the counts below take 1 off.
        addProduct("서버 상품");
        sys::makeFolder(server + "/DBS");
        QFile::copy(g_sDBFile, server + "/DBS/dbMain.mdb");
        db::exec("DELETE FROM product WHERE code <> '000000'");
    }
    // The type of PC is a global that outlives the fixture, so a client's value would reach the
    // next test.
    ~NetworkSetup() override { g_nCSType = 0; }

    void mount(const QString& share) { m_mounts += (share + ' ' + server + " cifs rw 0 0\n").toUtf8(); }
    void unmountAll() { m_mounts.clear(); }

    static FrmTool_NTSetup& openAsClient() {
        auto& window = openWindow<FrmTool_NTSetup>();
        click(window, "optCSType_1");
        click(window, "chkAdven");
        return window;
    }

    // Gives the number of products in the shop that the program then works in.
    int saveAndRestart() {
        prompts.expectNotice("설정이 저장되었습니다.");
        prompts.expectMessage("프로그램을 종료후 다시 시작하세요.");
        click(ui::window<FrmTool_NTSetup>(), "btnSave");
        ui::closeAllWindows();
        EXPECT_TRUE(Main(sys::InstanceLock()));
        ui::closeAllWindows();
        return db::value("SELECT count(*) - 1 FROM product").integer();
    }

    const QString server = scratchPath("server");

private:
    QByteArray read() const override { return m_mounts; }

    QByteArray m_mounts;
    // Declared after m_mounts, so the table is in use only while the text that read() returns
    // exists.
    sys::Override<shares::MountTable> m_table{*this};
};

} // namespace

TEST_F(NetworkSetup, AClientOfATypedFolderWorksThereUntilItIsAServerAgain) {
    auto& window = openAsClient();
    fill(window, "txtInput_0", server);
    // A path without a drive letter is not enough, so the first save only asks for the drive.
    prompts.expectMessage("[네트웍 Drive]");
    click(window, "btnSave");
    fill(window, "txtInput_1", "K:");
    EXPECT_EQ(saveAndRestart(), 1);

    click(openWindow<FrmTool_NTSetup>(), "optCSType_0");
    EXPECT_EQ(saveAndRestart(), 0);
    EXPECT_EQ(settings::own().read("환경설정", "네트웍경로"), server);
}

TEST_F(NetworkSetup, TheSearchNeedsExactlyOneShareNamedLikeTheProgramFolder) {
    auto& window = openAsClient();
    // Differs from the wanted name only in case, and does not count as a match.
    mount("//office/PROGRAM");
    prompts.expectMessage("찾을 공유명:program");
    click(window, "btnSave");

    mount("//counter/program");
    // The same share mounted twice is still one share, so the search succeeds.
    mount("//counter/program");
    prompts.expectNotice("H:\\ 드라이브로");
    EXPECT_EQ(saveAndRestart(), 1);
    EXPECT_EQ(settings::own().read("환경설정", "네트웍경로"), R"(\\counter\program)");

    mount("//old/program");
    // A PC that is already a client opens with the search off, so this click turns it on. Two
    // different servers now offer the name, and the window stays open with both listed rather than
    // choosing one.
    click(openAsClient(), "chkAutoFindSvr");
    prompts.expectMessage("=\r\n\\\\counter\\program\r\n\\\\old\\program");
    click(ui::window<FrmTool_NTSetup>(), "btnSave");
    EXPECT_TRUE(ui::loaded<FrmTool_NTSetup>());
}

TEST_F(NetworkSetup, AClientSetUpBeforeOpensOnItsChoiceAndKeepsItsDriveLetter) {
    mount("//counter/program");
    openAsClient();
    prompts.expectNotice("H:\\ 드라이브로");
    ASSERT_EQ(saveAndRestart(), 1);

    auto& window = openAsClient();
    EXPECT_FALSE(control<QCheckBox>(window, "chkAutoFindSvr").isChecked());
    EXPECT_EQ(control<HCText>(window, "txtInput_0").text(), R"(\\counter\program)");
    EXPECT_EQ(control<HCText>(window, "txtInput_1").text(), "H:");
    EXPECT_TRUE(control(window, "btnAutoNTDrv").isEnabled());
    EXPECT_EQ(saveAndRestart(), 1) << "saved as it stands, without a search";

    // Typed by hand, as the set-up guide says: the drive goes with the path, and the share keeps its letter.
    fill(openAsClient(), "txtInput_0", R"(\\counter\program)");
    // Typing the path clears the drive even though the path is the same as before.
    EXPECT_EQ(control<HCText>(ui::window<FrmTool_NTSetup>(), "txtInput_1").text(), "");
    prompts.expectNotice("H:\\ 드라이브로");
    type("\t\t\t\t"); // past the browse button, the search box and the drive
    ASSERT_EQ(focusedName(), "btnAutoNTDrv");
    press(Qt::Key_Space);
    EXPECT_EQ(saveAndRestart(), 1);

    click(openAsClient(), "chkAutoFindSvr");
    prompts.expectNotice("H:\\ 드라이브로");
    EXPECT_EQ(saveAndRestart(), 1);
    EXPECT_EQ(settings::own().read("환경설정", "네트웍드라이브"), "H:");
    // A search that took the next free letter instead of keeping H: would have mapped I:.
    EXPECT_FALSE(shares::isMapped(u'I'));
}

TEST_F(NetworkSetup, WhileTheShareIsMissingAClientWorksOnItsOwnDataAndThenGoesBack) {
    mount("//counter/program");
    openAsClient();
    prompts.expectNotice("H:\\ 드라이브로");
    ASSERT_EQ(saveAndRestart(), 1);

    unmountAll(); // and the folder where it was mounted is empty
    ASSERT_TRUE(QDir().rename(server + "/DBS", server + "/away"));
    prompts.expectMessage("H:드라이브 연결이 실패되었습니다.");
    prompts.expectMessage("서버 컴퓨터를 찾을 수 없습니다.");
    // Called directly, since saveAndRestart() expects the start to succeed.
    EXPECT_FALSE(Main(sys::InstanceLock()));
    ui::closeAllWindows();

    settings::own().write("환경설정", "CSType", "0"); // by hand, as the set-up guide says
    EXPECT_TRUE(Main(sys::InstanceLock()));
    ui::closeAllWindows();
    EXPECT_EQ(db::value("SELECT count(*) - 1 FROM product").integer(), 0);

    ASSERT_TRUE(QDir().rename(server + "/away", server + "/DBS"));
    mount("//counter/program");
    // Working as a server in between has not lost the path or the drive, so saving without any
    // input is enough to go back.
    auto& window = openAsClient();
    EXPECT_EQ(control<HCText>(window, "txtInput_0").text(), R"(\\counter\program)");
    EXPECT_EQ(control<HCText>(window, "txtInput_1").text(), "H:");
    EXPECT_EQ(saveAndRestart(), 1);
}
