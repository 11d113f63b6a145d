#include "platform/settings/ini_file.h"
#include "platform/settings/store.h"

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/text/cp949.h"
#include "support/app_test.h"
#include "support/full_disk.h"

#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using Settings = AppTest;

TEST_F(Settings, NamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
    settings::Store("SetupKeeper").write("Config", "AppID", "16");
    settings::Store("Setupkeeper").write("CONFIG", "appid", "17");

    const settings::Store store("SETUPKEEPER");
    EXPECT_EQ(store.readInt("config", "APPID"), 17);
    EXPECT_EQ(store.sections(), QStringList{"Config"});
    EXPECT_EQ(store.keys("config"), QStringList{"AppID"});
    EXPECT_FALSE(settings::own().find("Config", "AppID"));
}

TEST_F(Settings, MissingDiffersFromEmpty) {
    const settings::Store store = settings::own();
    store.write("환경설정", "POSNO", "");
    EXPECT_EQ(store.read("환경설정", "POSNO", "1"), "");
    store.remove("환경설정", "POSNO");
    EXPECT_EQ(store.read("환경설정", "POSNO", "1"), "1");
}

TEST_F(Settings, AFailedWriteIsNotSilent) {
    sys::makeFolder(sys::configFolder() + "/zkshopx.json");
    EXPECT_THROW(settings::own().write("Config", "NoMsg", 1), Error);
}

// Mid-session a client keeps its till's number and its shop: a save to a full disk is told with the file and leaves
// it, and a file then cut, emptied or set aside by another program reads as it was and is written over by nobody.
TEST_F(Settings, MidSessionTheSettingsNeverFallBackToTheDefaults) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit can be set here to stand for a full disk";
    const settings::Store store = settings::own();
    store.write("환경설정", "CSType", "1");
    store.write("환경설정", "POSNO", "02");
    const QString path = sys::configFolder() + "/zkshopx.json";
    const QByteArray saved = sys::readFile(path).value();
    try {
        const FullDisk full(0);
        store.write("Config", "NoMsg", 1);
        ADD_FAILURE() << "a save to a full disk taken as done";
    } catch (const Error& error) {
        EXPECT_TRUE(error.description().contains(path)) << error.description().toStdString();
    }
    EXPECT_EQ(sys::readFile(path), saved);

    for (const std::optional<QByteArray>& now :
         {std::optional<QByteArray>(""), std::optional(saved.left(saved.size() / 2)), std::optional<QByteArray>()}) {
        SCOPED_TRACE(now ? now->size() : -1);
        if (now)
            sys::writeFile(path, *now);
        else
            QFile::remove(path);
        EXPECT_EQ(store.read("환경설정", "POSNO", "01"), "02");
        EXPECT_EQ(store.readInt("환경설정", "CSType"), 1);
        EXPECT_THROW(store.write("Config", "NoMsg", 1), Error);
        EXPECT_EQ(sys::readFile(path), now);
    }

    sys::writeFile(path, QByteArray(saved).replace("\"02\"", "\"03\"")); // mended, or changed by another program
    EXPECT_EQ(store.read("환경설정", "POSNO"), "03");
}

// Another program sets the file aside just as the store looks at it: the look that finds it gone is the look that
// would read it, so the store gives what this process last read, then and later, and never the defaults.
TEST_F(Settings, AFileSetAsideAsItIsReadReadsAsLastRead) {
    const settings::Store store = settings::own();
    store.write("환경설정", "POSNO", "02");
    const QString path = sys::configFolder() + "/zkshopx.json";

    struct SetAside : sys::FileReader {
        explicit SetAside(QString path) : path(std::move(path)) {}
        sys::FileContents read(const QString& file) const override {
            if (file == path)
                QFile::rename(path, path + ".aside");
            return sys::FileReader::read(file);
        }
        QString path;
    } aside(path);
    {
        const sys::Override<sys::FileReader> racing(aside);
        EXPECT_EQ(store.read("환경설정", "POSNO", "01"), "02");
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(store.read("환경설정", "POSNO", "01"), "02");
    EXPECT_THROW(store.write("Config", "NoMsg", 1), Error);
}

// Cut off by a power cut, mistyped by hand, or of another shape: read as empty, never written over, and kept aside
// under a name that says so until a file takes its place.
TEST_F(Settings, AFileThatCannotBeReadIsKeptAsItWas) {
    const QByteArray whole = R"({"Config": {"DBPassword": "매장 암호"}, "환경설정": {"CSType": "1"}})";
    const struct {
        const char* application;
        QByteArray content;
    } cases[] = {{"cut", whole.left(whole.size() / 2)},
                 {"empty", ""},
                 {"slip", QByteArray(whole).replace(',', ' ')},
                 {"list", "[" + whole + "]"},
                 {"textsection", R"({"Config": "DBPassword"})"}};
    const auto pathOf = [](const QString& application) { return sys::configFolder() + '/' + application + ".json"; };
    sys::makeFolder(sys::configFolder());
    for (const auto& [application, content] : cases) {
        SCOPED_TRACE(application);
        sys::writeFile(pathOf(application), content);
        const settings::Store store(application);
        EXPECT_EQ(store.read("Config", "DBPassword", "기본"), "기본");
        EXPECT_THROW(store.write("Config", "NoMsg", 1), Error);
        EXPECT_EQ(sys::readFile(pathOf(application)), content);
    }
    settings::own().write("Config", "NoMsg", 1); // a sound file beside them is none of them

    const auto kept = [&](const QString& application) { return pathOf(application) + ".읽을수없음-20240315-103000"; };
    const auto unreadable = settings::setAsideUnreadable();
    ASSERT_EQ(unreadable.size(), std::size(cases));
    for (const auto& [application, content] : cases) {
        SCOPED_TRACE(application);
        EXPECT_EQ(std::ranges::count_if(unreadable,
                                        [&](const settings::UnreadableSettings& one) {
                                            return one.file == pathOf(application) && one.keptAs == kept(application);
                                        }),
                  1);
        EXPECT_FALSE(QFile::exists(pathOf(application)));
        EXPECT_EQ(sys::readFile(kept(application)), content);
    }

    setNow("2024-03-15 11:00:00");
    settings::Store("cut").write("Config", "NoMsg", 1); // a file takes one's place
    const auto later = settings::setAsideUnreadable();
    EXPECT_EQ(later.size(), std::size(cases) - 1) << "the others are still told, and moved no further";
    EXPECT_TRUE(std::ranges::none_of(later, [&](const auto& one) { return one.file == pathOf("cut"); }));
    EXPECT_TRUE(std::ranges::all_of(later, [&](const auto& one) { return QFile::exists(one.keptAs); }));
}

// A save cut off halfway, here by killing the process that makes it, leaves the file as it was before or after.
TEST_F(Settings, ACutOffSaveLeavesAWholeFile) {
    const settings::Store store("probe");
    store.write("Config", "DBPassword", "매장 암호");
    for (int round = 0; round < 10; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            for (int save = 0;; ++save)
                store.write("Config", "Memo", QString(4 << 20, QChar(u'가' + save % 2)));
        }
        QThread::msleep(50 + 23 * round);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        EXPECT_EQ(store.read("Config", "DBPassword"), "매장 암호") << "round " << round;
    }
}

TEST_F(Settings, AnIniFileIsUpdatedInPlace) {
    const QString path = scratchPath("config.ini");
    sys::writeFile(path, text::toCp949(u"; 메모\r\n[Server]\r\n IP = old \r\n\r\n[기타]\nkeep=\"그대로\"\n"));

    settings::IniFile ini(path);
    EXPECT_EQ(ini.read("server", "ip"), "old");
    ini.set("server", "ip", "new");
    ini.set("server", "name", "본점\r\n[evil]");
    ini.set("added", "a", "b=c");
    ini.save();

    EXPECT_EQ(
        text::fromCp949(*sys::readFile(path)),
        "; 메모\r\n[Server]\r\nIP=new\r\nname=본점  [evil]\r\n\r\n[기타]\r\nkeep=\"그대로\"\r\n[added]\r\na=b=c\r\n");
    EXPECT_EQ(settings::IniFile(path).read("added", "a"), "b=c");
}

// As on a share that answers the look with an error: the layout saved next would stand in place of all it holds.
TEST_F(Settings, AnIniFileThatCouldNotBeReadIsNotWrittenOver) {
    const QString path = scratchPath("FormIni.ini");
    sys::writeFile(path, "[Grid]\r\nwidth=10\r\n");
    struct Unreadable : sys::FileReader {
        sys::FileContents read(const QString&) const override { return {}; }
    } unreadable;
    std::optional<settings::IniFile> ini;
    {
        const sys::Override<sys::FileReader> failing(unreadable);
        ini.emplace(path);
    }
    ini->set("Grid", "height", "3");
    EXPECT_THROW(ini->save(), Error);
    EXPECT_EQ(sys::readFile(path), "[Grid]\r\nwidth=10\r\n");
}
