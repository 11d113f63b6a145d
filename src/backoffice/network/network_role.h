// Whether this PC keeps the shop's data or reaches it on a server, and the shares in which a server may be found.
#pragma once

#include "core/startup/database_folder.h"

#include <QList>
#include <QString>

// A shared folder that the system has mounted.
struct NetResource {
    QString RemoteName; // \\server\share
    QString LocalName;

    QString ShortName() const { return RemoteName.section('\\', -1); }
};

// Each share once, however often it is mounted.
QList<NetResource> NetResources();

// A server shares its program folder under the name that this PC's has.
QString serverShareName();
QStringList sharesNamed(const QString& shareName);

// The drive ("H:") that already stands for this share or folder, the stored one first; empty when none does.
QString driveOf(const QString& remotePath);

// These take effect at the next start, and throw when the settings cannot be written.
void saveServerRole();
void saveClientRole(const ServerLink& server);
