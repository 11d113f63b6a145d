// Network shares. The system mounts them; a "network drive" is a letter that our settings map to such a folder.
#pragma once

#include <QList>
#include <QString>

namespace shares {

struct Mount {
    QString remote; // \\server\share
    QString folder;
};

QList<Mount> mounted();

// The text of the system's mount table; a test can override it.
class MountTable {
public:
    virtual ~MountTable() = default;
    virtual QByteArray read() const;
};

// The path on this machine for one that starts with a mapped drive ("H:\DBS") or a mounted share ("\\pc\shop\DBS").
// Any other path comes back as it is.
QString localPath(const QString& path);

bool startsWithDrive(const QString& path);
bool isMapped(QChar letter);

// `remote` is a mounted share, or a folder in one, or any absolute folder. Fails when the letter is taken.
bool mapDrive(QChar letter, const QString& remote);
bool unmapDrive(QChar letter);

} // namespace shares
