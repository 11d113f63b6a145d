/*
 * Fetches the list of server addresses from a local web server and follows it into the list file
 * and config.ini. UpdateServerAddressFile() stores an acceptable reply, LoadServerAddresses()
 * reads the stored list, and writeConfigIni() passes the hosts on. The version inside the stored
 * list goes into the next request, so the calls of a test build on each other.
 */
#include "core/startup/server_addresses.h"

#include "common/text_files.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "support/app_test.h"
#include "support/web_server.h"

namespace {

const QByteArray service = "/serverinfo/server-address-checker.php";
const QByteArray goodList = R"({"success": true, "data": {"ver": "3&a=#", "servers": [7,
    {"name": "제콘마스터서버", "host": "10.0.0.1"}, {"name": "제콘마스터서버", "host": "second"},
    {"name": "제콘관리서버", "host": "x\r\n[evil]"}, {"name": "제콘sms서버", "host": "other case"}]}})";

class ServerAddresses : public AppTest {
protected:
    ServerAddresses() {
        // Sends the requests to the server of this fixture.
        settings::own().write("Config", "ServerListHost", server.host());
        server.always(WebServer::reply(goodList));
    }

    static QStringList hostsInConfigIni() {
        LoadServerAddresses();
        writeConfigIni();
        const settings::IniFile ini(sys::programPath("config.ini"));
        return {ini.read("server", "ip"), ini.read("manageserver", "ip"), ini.read("smsserver", "ip")};
    }

    const QString listFile = sys::programPath("server_address_setting.json");
    const QStringList goodHosts{"10.0.0.1", "", ""};
    WebServer server;
};

} // namespace

TEST_F(ServerAddresses, StoresTheListAndAsksWithItsVersion) {
    EXPECT_TRUE(UpdateServerAddressFile());
    EXPECT_EQ(hostsInConfigIni(), goodHosts);
    EXPECT_TRUE(UpdateServerAddressFile("a b+"));
    // A damaged list has no version to offer, so the next request goes out bare like the first.
    WriteTextFile(listFile, "damaged");
    EXPECT_TRUE(UpdateServerAddressFile());
    settings::own().write("Config", "ServerListHost", "");
    EXPECT_FALSE(UpdateServerAddressFile());
    // Three requests for four calls, as an empty host asks nobody. Version and user are
    // percent-encoded; otherwise the & and # in "3&a=#" would cut the query apart.
    EXPECT_EQ(server.targets, (QByteArrayList{service, service + "?ver=3%26a%3D%23&user=a%20b%2B", service}));
}

TEST_F(ServerAddresses, BadRepliesKeepTheStoredList) {
    UpdateServerAddressFile();
    const QString stored = ReadTextFile(listFile);
    const QByteArray emptyList = R"({"success": true, "data": {}})";
    // The flag tells whether the call counts as answered, not whether a list was stored. A refusal
    // or a broken list in JSON style still counts, while a web page, status 500, a reply cut short
    // or silence does not.
    const std::pair<QByteArray, bool> cases[] = {
        {WebServer::reply(R"({"success": false, "data": {}})"), true},
        {WebServer::reply(R"({"success": true, "data": 5})"), true},
        {WebServer::reply(R"({"success": true, "data": {"ver": 9, "ser)"), true},
        {WebServer::reply("<html>"), false},
        {WebServer::reply(emptyList, 500), false},
        {WebServer::reply(emptyList + "   ").chopped(2), false},
        {"\x01\x02 not HTTP\r\n\r\n", false},
        {"", false}, // never answers
    };
    for (const auto& [reply, answered] : cases) {
        SCOPED_TRACE(reply.toStdString());
        server.always(reply);
        EXPECT_EQ(UpdateServerAddressFile(), answered);
        EXPECT_EQ(ReadTextFile(listFile), stored);
    }

    EXPECT_EQ(hostsInConfigIni(), goodHosts);
    // Even without the list file the known hosts are not blanked in config.ini.
    QFile::remove(listFile);
    EXPECT_EQ(hostsInConfigIni(), goodHosts);
}
