#include "backoffice/network/network_role.h"

#include "core/startup/database_folder.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/system/shares.h"

namespace {

constexpr char section[] = "환경설정";
constexpr char pathKey[] = "네트웍경로";
constexpr char driveKey[] = "네트웍드라이브";

void saveRole(int role, const QString& databaseFolder) {
    SetDBPath(databaseFolder);
    settings::own().write(section, "CSType", role);
    g_nCSType = role;
}

} // namespace

QList<NetResource> NetResources() {
    QList<NetResource> resources;
    for (const shares::Mount& mount : shares::mounted()) {
        if (std::ranges::count(resources, mount.remote, &NetResource::RemoteName) == 0)
            resources.append({mount.remote, mount.folder});
    }
    return resources;
}

QString serverShareName() {
    return sys::programFolder().section('/', -1);
}

QStringList sharesNamed(const QString& shareName) {
    QStringList paths;
    for (const NetResource& share : NetResources()) {
        if (share.ShortName() == shareName)
            paths << share.RemoteName;
    }
    return paths;
}

ServerLink storedServerLink() {
    return {settings::own().read(section, pathKey), settings::own().read(section, driveKey)};
}

void saveServerRole() {
    saveRole(0, localDatabaseFolder());
}

void saveClientRole(const ServerLink& server) {
    settings::own().write(section, pathKey, server.path);
    settings::own().write(section, driveKey, server.drive);
    saveRole(1, server.drive + "\\DBS");
}
