/*
 * Fetches the list of server addresses from a web service, keeps a copy on disk and hands the
 * hosts on through config.ini. The calls build on each other: UpdateServerAddressFile() refreshes
 * the copy, LoadServerAddresses() reads it into g_oServerList, and GetServerHost() and
 * writeConfigIni() work from that. If the service does not answer, the copy from an earlier start
 * still serves.
 */
#include "core/startup/server_addresses.h"

#include "common/file_trouble.h"
#include "common/text_files.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/store.h"
#include "platform/system/http.h"
#include "platform/system/paths.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds patience(1800);

// Pairs a section of config.ini with the name the server has in the list; the name must match the
// list's text exactly.
constexpr struct {
    const char* section;
    const char* name;
} servers[] = {{"server", "제콘마스터서버"}, {"manageserver", "제콘관리서버"}, {"smsserver", "제콘SMS서버"}};

QString listPath() {
    return sys::programPath("server_address_setting.json");
}

std::optional<JsonValue> storedList() {
    return FileExists(listPath()) ? ParseJson(ReadTextFile(listPath())) : std::nullopt;
}

// A damaged list has no version, or the service would take it for up to date.
QString storedVersion() {
    // The list must be parsed before g_sJsonErrors is looked at, as the errors belong to the
    // latest parse.
    const std::optional<JsonValue> list = storedList();
    return list && g_sJsonErrors.isEmpty() ? (*list)[u"ver"].text() : QString();
}

// Values are encoded so that an "&" in a user name, sent as %26, does not begin another parameter.
QUrl requestUrl(const QString& host, const QString& version, const QString& user) {
    QStringList query;
    if (!version.isEmpty())
        query << "ver=" + QUrl::toPercentEncoding(version);
    if (!user.isEmpty())
        query << "user=" + QUrl::toPercentEncoding(user);
    QUrl url("http://" + host + "/serverinfo/server-address-checker.php");
    if (!query.isEmpty())
        url.setQuery(query.join(u'&'));
    return url;
}

// A line break in a host would write lines of the sender's choosing into config.ini.
bool isUsableHost(const QString& host) {
    return !host.isEmpty() && std::ranges::none_of(host, [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString makerWebHost() {
    return settings::own().read("Config", "WebHost").trimmed();
}

// True means that the service answered with a JSON object, even if the list was not accepted or
// could not be saved.
bool UpdateServerAddressFile(const QString& user) {
    const QString host = settings::own().read("Config", "ServerListHost").trimmed();
    if (host.isEmpty())
        return false;
    // The stored version is read before the reply is parsed, so the errors tested further down are
    // the reply's.
    const std::optional<QByteArray> body = http::get(requestUrl(host, storedVersion(), user), patience);
    const std::optional<JsonValue> reply = body ? ParseJson(QStringDecoder(QStringDecoder::Utf8)(*body)) : std::nullopt;
    if (!reply || !reply->isObject())
        return false;

    const JsonValue& list = (*reply)[u"data"];
    if ((*reply)[u"success"].isTrue() && list.isObject() && g_sJsonErrors.isEmpty()) {
        // Only a copy for when the service cannot be reached: a start does without it.
        try {
            writeTextFile(listPath(), JsonToStr(list));
        } catch (const Error& error) {
            tellFileTrouble(listPath(), error);
        }
    }
    return true;
}

// Reads the disk copy, so a list fetched afterwards has no effect until this is called again.
void LoadServerAddresses() {
    g_oServerList = storedList();
}

// The first entry with the name wins. An empty text stands for no list as well as for an unknown
// name.
QString GetServerHost(const QString& name) {
    if (!g_oServerList)
        return {};
    for (const JsonValue& server : (*g_oServerList)[u"servers"].items()) {
        if (server[u"name"].text() == name)
            return server[u"host"].text();
    }
    return {};
}

void writeConfigIni() {
    settings::IniFile ini(sys::programPath("config.ini"));
    for (const auto& [section, name] : servers) {
        // A server without a usable host is passed over, so no empty address is set for it.
        if (const QString host = GetServerHost(name); isUsableHost(host))
            ini.set(section, "ip", host);
    }
    // These name the staff table and its login columns as the schema declares them; renaming one
    // there means changing it here.
    ini.set("UserTableName", "table_name", "staff");
    ini.set("UserTableName", "id_field_name", "id");
    ini.set("UserTableName", "pw_field_name", "passwd");
    ini.save();
}
