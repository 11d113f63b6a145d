#include "platform/system/files.h"

#include "platform/system/error.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace sys {

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

FileWriter::FileWriter(const QString& path, std::optional<QFileDevice::Permissions> permissions) : m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly) || (permissions && !m_file.setPermissions(*permissions)))
        fail(m_file.errorString());
}

void FileWriter::write(const char* bytes, qsizetype size) {
    // The disk takes a file's bytes ahead of a till's commit that comes after them, and a till's commit waits for the
    // disk: so a large file goes out a few megabytes at a time, each on the disk before the next.
    constexpr qint64 piece = 4 << 20;
    for (qsizetype at = 0; at < size;) {
        const qsizetype part = std::min<qsizetype>(size - at, piece - (m_written - m_onDisk));
        if (m_file.write(bytes + at, part) != part)
            fail(m_file.errorString());
        at += part;
        m_written += part;
        if (m_written - m_onDisk == piece)
            putOnDisk();
    }
}

void FileWriter::commit() {
    // The save file's own commit lets a failed flush of what is left in its buffer pass, and would rename a cut draft.
    putOnDisk();
    if (!m_file.commit())
        fail(m_file.errorString());
}

void FileWriter::putOnDisk() {
    if (!m_file.flush())
        fail(m_file.errorString());
    // A drive that cannot sync at all says so at once; its bytes were taken by the flush.
    if (fdatasync(m_file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        fail(qt_error_string(errno));
    m_onDisk = m_written;
}

void FileWriter::fail(const QString& reason) const {
    throw Error::fileAccess(m_file.fileName(), reason);
}

void writeFile(const QString& path, const QByteArray& content) {
    FileWriter file(path);
    file.write(content);
    file.commit();
}

void appendToFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(content) != content.size() || !file.flush())
        throw Error::fileAccess(path, file.errorString());
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error(Error::FileAccess, "폴더를 만들 수 없습니다: " + path);
}

QString sizeInWords(qint64 bytes) {
    constexpr qint64 megabyte = 1 << 20;
    constexpr qint64 gigabyte = 1 << 30;
    return bytes >= gigabyte && bytes % gigabyte == 0 ? QString::number(bytes / gigabyte) + "GB"
           : bytes >= megabyte                        ? QString::number(bytes / megabyte) + "MB"
                                                      : QString::number(bytes) + "바이트";
}

} // namespace sys
