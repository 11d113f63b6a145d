#include "platform/settings/ini_file.h"
#include "platform/settings/store.h"

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp949.h"
#include "support/app_test.h"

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
