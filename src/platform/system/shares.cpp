/*
 * Turns Windows-style paths into local ones, by the system's mount table for shares and by the
 * settings for drive letters. Mount sources are first brought to one \\server\share form, so that
 * CIFS and NFS mounts compare alike. The table and the settings are read anew for each question,
 * so changes count at once.
 */
#include "platform/system/shares.h"

#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/seam.h"

#include <QDir>
#include <QFile>

namespace shares {

namespace {

constexpr char section[] = "Drives";

bool isDriveLetter(QChar letter) {
    return letter.toUpper() >= u'A' && letter.toUpper() <= u'Z';
}

QString driveName(QChar letter) {
    return QString(letter.toUpper()) + u':';
}

QString mappedFolder(QChar letter) {
    return settings::own().read(section, driveName(letter));
}

QString withSlashes(QString path) {
    return path.replace(u'\\', u'/');
}

// The table writes blanks and backslashes as octal escapes.
QString decodeField(QByteArray field) {
    // "\040" becomes a blank. Stepping past the decoded byte keeps a backslash that came from
    // "\134" from starting another escape.
    for (qsizetype at = 0; (at = field.indexOf('\\', at)) >= 0; ++at)
        field.replace(at, 4, QByteArray(1, char(field.mid(at + 1, 3).toInt(nullptr, 8))));
    return QFile::decodeName(field);
}

QString throughMounts(const QString& path) {
    // The added slash makes names match whole: \\pc\shop matches itself and what lies below it,
    // but not \\pc\shop2.
    const QString wanted = withSlashes(path) + u'/';
    for (const Mount& mount : mounted()) {
        // Swapping slashes keeps the length, so the size of `remote` also fits `wanted`. With
        // \\pc\shop on /mnt/shop, \\pc\shop\DBS gives /mnt/shop/DBS.
        if (wanted.startsWith(withSlashes(mount.remote) + u'/', Qt::CaseInsensitive))
            return QDir::cleanPath(mount.folder + wanted.mid(mount.remote.size()));
    }
    return path;
}

} // namespace

// Asking the file systems themselves would hang while a server is down.
QByteArray MountTable::read() const {
    return sys::readFile("/proc/self/mounts").value_or("");
}

QList<Mount> mounted() {
    MountTable system;
    QList<Mount> mounts;
    for (const QByteArray& line : sys::Override<MountTable>::valueOr(system).read().split('\n')) {
        const QByteArrayList fields = line.split(' ');
        // Also skips the empty piece after the last line break.
        if (fields.size() < 3)
            continue;
        QString source = withSlashes(decodeField(fields[0]));
        // NFS names its source server:/export, which becomes //server/export here. Sources without
        // two leading slashes, such as /dev/sda1, are left out below.
        if (fields[2].startsWith("nfs") && source.contains(":/"))
            source = "//" + source.replace(":/", "/");
        if (source.startsWith("//"))
            mounts.append({"\\\\" + source.split(u'/', Qt::SkipEmptyParts).join(u'\\'), decodeField(fields[1])});
    }
    return mounts;
}

QString localPath(const QString& path) {
    if (withSlashes(path).startsWith("//"))
        return throughMounts(path);
    // The drive check comes first, as it makes sure that path[0] exists. With H: on /mnt/shop,
    // "H:\DBS" joins to /mnt/shop//DBS, and cleanPath() drops the double slash.
    if (startsWithDrive(path) && isMapped(path[0]))
        return QDir::cleanPath(mappedFolder(path[0]) + u'/' + withSlashes(path.mid(2)));
    return path;
}

bool startsWithDrive(const QString& path) {
    return path.size() >= 2 && isDriveLetter(path[0]) && path[1] == u':';
}

bool isMapped(QChar letter) {
    return !mappedFolder(letter).isEmpty();
}

bool mapDrive(QChar letter, const QString& remote) {
    // Resolved before it is stored, so the settings hold a local folder. A share like \\pc\shop
    // that is not mounted comes back unchanged and fails the test for a leading slash.
    const QString folder = localPath(remote);
    if (!isDriveLetter(letter) || isMapped(letter) || !folder.startsWith(u'/') || !QDir(folder).exists())
        return false;
    settings::own().write(section, driveName(letter), folder);
    return true;
}

bool unmapDrive(QChar letter) {
    if (!isMapped(letter))
        return false;
    settings::own().remove(section, driveName(letter));
    return true;
}

} // namespace shares
