#include "backoffice/network/network_role.h"

#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/system/shares.h"

#include <QDir>

namespace {

void saveRole(int role, const QString& databaseFolder) {
    SetDBPath(databaseFolder);
    settings::own().write("환경설정", "CSType", role);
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

QString driveOf(const QString& remotePath) {
    const QString folder = QDir::cleanPath(shares::localPath(remotePath));
    QString letters = "HIJKLMNOPQRSTUVWXYZABCDEFG";
    if (const QString stored = storedServerLink().drive; shares::startsWithDrive(stored))
        letters.prepend(stored[0].toUpper());
    for (const QChar letter : letters) {
        const QString drive = QString(letter) + u':';
        if (shares::isMapped(letter) && QDir::cleanPath(shares::localPath(drive)) == folder)
            return drive;
    }
    return {};
}

void saveServerRole() {
    saveRole(0, localDatabaseFolder());
}

void saveClientRole(const ServerLink& server) {
    storeServerLink(server);
    saveRole(1, server.drive + "\\DBS");
}
