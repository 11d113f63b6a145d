#include "app/startup.h"

#include "app/file_checks.h"

#include "core/login/login_window.h"
#include "core/startup/database_folder.h"
#include "core/startup/helpdesk.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "support/full_disk.h"
#include "support/shop_test.h"
#include "support/web_server.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>

namespace {

class Startup : public ShopTest {
protected:
    Startup() { g_oConn.close(); }

    static bool start() {
        ui::closeAllWindows();
        const bool started = Main(sys::InstanceLock());
        EXPECT_EQ(started, ui::loaded<FrmLogin>() != nullptr);
        return started;
    }

    static void settleFileCheck() {
        waitForFileCheck();
        QCoreApplication::processEvents();
    }

    // With settings of its own, on the same shop's file.
    void beAnotherPc() {
        const QString password = store.read("Config", "DBPassword");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratchPath(QString("pc %1").arg(++m_otherPcs))));
        store.write("Config", "DBPassword", password);
    }

    // The data moves to the server's folder.
    void becomeClient(const QString& folder, const QString& drive) {
        sys::makeFolder(server);
        QDir().rename(localDatabaseFolder(), server + "/DBS");
        store.write("환경설정", "CSType", 1);
        store.write("환경설정", "네트웍경로", server);
        store.write("환경설정", "네트웍드라이브", drive);
        store.write("Config", "DB경로", folder);
    }

    // With rows enough that damage in the middle of the file lies among them, where only the engine's check finds it.
    static void fillTheFile() {
        ASSERT_TRUE(OpenDB(localDatabaseFolder() + "/dbMain.mdb", configuredDatabasePassword()));
        db::Transaction transaction;
        db::exec("CREATE TABLE filler (t TEXT)");
        for (int i = 0; i < 3000; ++i)
            db::exec({"INSERT INTO filler VALUES (?)", QString(300, QChar(u'가' + i % 100))});
        transaction.commit();
        g_oConn.close();
    }

    // Gives what the file held before.
    static QByteArray damageTheFile() {
        g_oConn.close();
        const QString file = localDatabaseFolder() + "/dbMain.mdb";
        const QByteArray sound = *sys::readFile(file);
        QByteArray damaged = sound;
        for (qsizetype i = 0; i < 4096; ++i)
            damaged[sound.size() / 2 + i] = char(QRandomGenerator::global()->bounded(256));
        sys::writeFile(file, damaged);
        return sound;
    }

    const settings::Store store = settings::own();
    const QString server = scratchPath("server");
    int m_otherPcs = 0;
};

} // namespace

TEST_F(Startup, ReachesTheLoginAndInformsTheOtherPrograms) {
    WebServer web;
    web.always(WebServer::reply(R"({"success": true, "data": {"servers": [{"name": "제콘SMS서버", "host": "sms"}]}})"));
    store.write("Config", "ServerListHost", web.host());
    store.write("Config", "AppPath", "/elsewhere");
    sys::writeFile(sys::programPath("RunAide.exe"), "");

    ASSERT_TRUE(start());
    const settings::IniFile ini(sys::programPath("config.ini"));
    EXPECT_EQ(ini.read("smsserver", "ip"), "sms");
    EXPECT_EQ(ini.read("UserTableName", "pw_field_name"), "passwd");
    const settings::Store keeper("SetupKeeper");
    EXPECT_EQ(keeper.read("Config", "AppID"), "17");
    EXPECT_EQ(keeper.read("ASKey", "DBPath"), "Config;DB경로");
    EXPECT_EQ(store.read("Config", "DB경로"), localDatabaseFolder());
    EXPECT_EQ(store.read("Config", "AppPath"), "/elsewhere");
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].arguments, QStringList{"/exec;p=17"});

    prompts.expectMessage("상담도우미(상담도우미.exe)를 찾을 수 없습니다.");
    RunHelpdesk();
}

// What the start writes for the maker's other programs, and its copy of the server list, are told once when they cannot
// be written, and the start goes on to the login.
TEST_F(Startup, FilesForOtherProgramsThatCannotBeWrittenStopNoStart) {
    WebServer web;
    web.always(WebServer::reply(R"({"success": true, "data": {"servers": []}})"));
    store.write("Config", "ServerListHost", web.host());
    for (const char* name : {"server_address_setting.json", "config.ini"}) {
        sys::makeFolder(sys::programPath(name)); // a folder where the file should be
        prompts.expectMessage(sys::programPath(name));
    }
    ASSERT_TRUE(start());
    EXPECT_TRUE(prompts.lastMessage().text.contains("이 파일 없이 작업을 계속합니다"));
}

// On settings that take no write, the first start names their file once, for all that it and the login only remember,
// and goes on to the login.
TEST_F(Startup, AFirstStartOnSettingsThatTakeNoWriteGoesOnToTheLogin) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit here";
    const qint64 room = QFileInfo(localDatabaseFolder() + "/dbMain.mdb").size() + (256 << 10); // for the shop
    store.write("Config", "DB경로", localDatabaseFolder());
    store.write("Notes", "Filler", QString(room, 'x'));
    prompts.expectMessage("파일에 접근할 수 없습니다: " + store.path());
    const FullDisk full(room);
    ASSERT_TRUE(start());
    EXPECT_EQ(store.read("Config", "AppPath"), "");
}

TEST_F(Startup, ASecondStartIsRefusedUntilTheFirstEnds) {
    {
        const sys::InstanceLock running;
        prompts.expectMessage("이미 프로그램이 실행 중입니다.");
        EXPECT_FALSE(start());
        EXPECT_FALSE(QFile::exists(sys::programPath("config.ini")));
    }
    EXPECT_TRUE(start());
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(Startup, EndsWithoutItsDatabaseFolder) {
    QDir(localDatabaseFolder()).removeRecursively();
    prompts.expectMessage("데이터베이스 파일을 찾을수 없습니다.\r\n" + localDatabaseFolder());
    EXPECT_FALSE(start());
}

TEST_F(Startup, AClientMapsItsDriveAgainWhenTheFolderIsMissing) {
    const struct {
        QString folder, drive, folderAfter;
    } cases[] = {{R"(H:\DBS)", "H:", R"(H:\DBS)"}, {R"(Y:\old)", "Z:", R"(Y:\DBS)"}, {"/gone/DBS", "K:", R"(K:\DBS)"}};
    for (const auto& [folder, drive, folderAfter] : cases) {
        becomeClient(folder, drive);
        EXPECT_TRUE(start());
        EXPECT_EQ(g_sDBFile, server + "/DBS/dbMain.mdb");
        EXPECT_EQ(store.read("Config", "DB경로"), folderAfter);
        EXPECT_EQ(store.read("환경설정", "네트웍드라이브"), folderAfter.left(2));
    }
    EXPECT_EQ(ConnectNetDrive(server), "I:") << "the first free letter";
}

TEST_F(Startup, AClientEndsWhileItsServerIsAwayAndStartsWhenItIsBack) {
    becomeClient(R"(H:\DBS)", "H:");
    ASSERT_TRUE(start());
    QDir().rename(server, server + ".away");
    prompts.expectMessage("H:드라이브 연결이 실패되었습니다.");
    prompts.expectMessage("서버 컴퓨터를 찾을 수 없습니다.");
    EXPECT_FALSE(start());
    QDir().rename(server + ".away", server);
    EXPECT_TRUE(start());
}

// The program's own settings, and those it shares with the maker's tools, which the start writes first.
TEST_F(Startup, ASettingsFileThatCannotBeReadIsToldAndKeptAndNoShopOpens) {
    for (const QString application : {"zkshopx", "setupkeeper"}) {
        SCOPED_TRACE(application.toStdString());
        const settings::Store settings(application);
        settings.write("환경설정", "POSNO", "03");
        const QString path = sys::configFolder() + '/' + application + ".json";
        const QByteArray whole = sys::readFile(path).value();
        const QByteArray cut = whole.left(whole.size() / 2); // as a save cut off, or a slip in a hand edit, leaves it
        sys::writeFile(path, cut);
        const QString kept = path + ".읽을수없음-20240315-103000";

        for (int start = 0; start < 2; ++start) { // and again at the next start, while nothing has taken its place
            SCOPED_TRACE(start);
            prompts.expectMessage("설정 파일을 읽을 수 없어 프로그램을 끝냅니다.");
            EXPECT_FALSE(Startup::start());
            EXPECT_THAT(prompts.lastMessage().text.toStdString(),
                        testing::HasSubstr(("읽을 수 없는 파일: " + path + "\r\n옮겨 둔 곳: " + kept).toStdString()));
            EXPECT_FALSE(g_oConn.isOpen()) << "no other shop in its place";
            EXPECT_FALSE(QFile::exists(path)) << "nothing written in its place";
            EXPECT_EQ(sys::readFile(kept), cut);
            EXPECT_FALSE(QFile::exists(sys::programPath("config.ini")));
        }

        QFile::remove(kept);
        sys::writeFile(path, whole); // mended and put back
        ASSERT_TRUE(Startup::start());
        EXPECT_EQ(settings.read("환경설정", "POSNO"), "03");
        ui::closeAllWindows();
        g_oConn.close();
        QFile::remove(sys::programPath("config.ini"));
    }
}

// While the first start's warning is up, a second start writes nothing, so the file set aside stays missed by the
// starts after it.
TEST_F(Startup, ASecondStartWhileTheFirstWarnsWritesNothingInPlaceOfTheFileSetAside) {
    const QString path = sys::configFolder() + "/setupkeeper.json";
    settings::Store("SetupKeeper").write("Config", "AppID", "16");
    sys::writeFile(path, "{\"Config\": ");
    const auto warned = [this] {
        prompts.expectMessage("읽을 수 없는 파일: " + sys::configFolder() + "/setupkeeper.json");
        return !start();
    };
    EXPECT_TRUE(warned());
    {
        const sys::InstanceLock first; // its warning still up
        prompts.expectMessage("이미 프로그램이 실행 중입니다.");
        EXPECT_FALSE(start());
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_TRUE(warned());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Startup, EveryReasonWhyTheFileTakesNoWritesIsToldBeforeAnyScreenOpens) {
    ASSERT_TRUE(start());
    settleFileCheck();
    const QString file = g_sDBFile;
    const QByteArray before = *sys::readFile(file);
    checkFileAtStart();
    EXPECT_EQ(sys::readFile(file), before) << "the probe writes nothing";
    EXPECT_FALSE(QFile::exists(file + "-journal"));

    g_oConn = db::Connection(file, g_sDBPassword, db::Access::ReadOnly); // as a read-only share opens it
    prompts.expectMessage("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.\r\n" + file);
    checkFileAtStart();

    // Root ignores a folder's rights, so a journal that leads nowhere stands for a folder that takes no new file.
    ASSERT_TRUE(QFile::link(scratchPath("nowhere/journal"), file + "-journal"));
    prompts.expectMessage("DB 파일을 읽거나 쓸 수 없습니다. 디스크, 네트워크 연결과 폴더 권한을 확인해 주세요.\r\n" +
                          file);
    prompts.expectMessage(file +
                          "-journal\r\n보통 파일이 아니라 링크입니다. 그대로 두었으므로 DB에 저장할 수 없습니다.");
    setNow("2024-03-16 08:00:00"); // the day's check finds the file sound and cannot record it, without a word
    EXPECT_TRUE(start());
    settleFileCheck();
    EXPECT_EQ(db::value("SELECT detail FROM options WHERE code = 'DB점검일'").text(), "2024-03-15");
}

// As a backup or a restore that was killed leaves them, each as large as the shop; any other file stays.
TEST_F(Startup, RemovesTheDraftsThatAKilledBackupOrRestoreLeftBesideTheFile) {
    const QString left = localDatabaseFolder() + "/Ab12Cd.part", other = localDatabaseFolder() + "/notes.part";
    sys::writeFile(left, *sys::readFile(localDatabaseFolder() + "/dbMain.mdb"));
    sys::writeFile(other, "kept");
    ASSERT_TRUE(start());
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(Startup, ADamagedFileIsToldAtEveryStartOfEveryPcUntilItIsSoundAgain) {
    const auto startAndCheck = [this] {
        EXPECT_TRUE(start()) << "nobody waits for the check";
        settleFileCheck();
    };
    const auto foundSoundOn = [] {
        return db::value({"SELECT detail FROM options WHERE code = ? AND ocode = 1", "DB점검일"}).text();
    };
    fillTheFile();
    startAndCheck();
    EXPECT_EQ(foundSoundOn(), "2024-03-15");

    const QString file = g_sDBFile;
    const QByteArray sound = damageTheFile();
    const QByteArray damaged = *sys::readFile(file);
    beAnotherPc();
    startAndCheck(); // the first PC has checked the file today

    setNow("2024-03-16 08:00:00");
    for (int start = 0; start < 3; ++start) {
        if (start == 2)
            beAnotherPc();
        prompts.expectMessage("DB 파일이 손상되었습니다. 백업 자료로 복구해 주세요.\r\n" + file +
                              "\r\n\r\n관리자 화면의 [보조관리 > 데이터 가져오기]");
        startAndCheck();
        EXPECT_EQ(foundSoundOn(), "2024-03-15");
    }
    EXPECT_EQ(sys::readFile(file), damaged) << "nothing is repaired behind the shop's back";

    g_oConn.close();
    sys::writeFile(file, sound);
    startAndCheck();
    EXPECT_EQ(foundSoundOn(), "2024-03-16");
}

// A till's scanner types over whatever is on the screen: each message of the start waits for the user's own answer,
// the first of them too, and the damage message over the login window.
TEST_F(Startup, AScanAnswersNoMessageOfTheStart) {
    RealBoxPrompts boxes;
    const sys::Override<ui::Prompts> seam(boxes);
    QString shown;
    const auto scanOver = [&](bool overTheLogin) {
        boxes.whileOpen = [&, overTheLogin](QMessageBox& box) {
            shown = box.text();
            EXPECT_EQ(ui::loaded<FrmLogin>() && ui::loaded<FrmLogin>()->isVisible(), overTheLogin);
            type("8801000000013\n");
            EXPECT_TRUE(box.isVisible()) << "a scan's Enter answered it";
            press(Qt::Key_Return); // the user's own
            EXPECT_FALSE(box.isVisible());
            box.close();
        };
    };

    const QString path = sys::configFolder() + "/zkshopx.json";
    const QByteArray whole = sys::readFile(path).value();
    sys::writeFile(path, whole.left(whole.size() / 2));
    scanOver(false);
    EXPECT_FALSE(start());
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("설정 파일을 읽을 수 없어"));

    for (const QFileInfo& kept : QDir(sys::configFolder()).entryInfoList({"zkshopx.json.*"}, QDir::Files))
        QFile::remove(kept.filePath());
    sys::writeFile(path, whole);
    fillTheFile();
    damageTheFile();
    scanOver(true);
    ASSERT_TRUE(start());
    settleFileCheck();
    EXPECT_THAT(shown.toStdString(), testing::HasSubstr("DB 파일이 손상되었습니다."));
    EXPECT_EQ(control<QLineEdit>(*ui::loaded<FrmLogin>(), "txtUser").text(), "CHIEF")
        << "nor did the scan reach the login";
}
