#include "platform/system/files.h"

#include "platform/system/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <unistd.h>

namespace sys {

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    // The disk takes a file's bytes ahead of a till's commit that comes after them, and a till's commit waits for the
    // disk: so a large file goes out a few megabytes at a time, each on the disk before the next.
    constexpr qsizetype piece = 4 << 20;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    for (qsizetype at = 0; written && at < content.size(); at += piece) {
        const qsizetype size = std::min(piece, content.size() - at);
        written = file.write(content.constData() + at, size) == size &&
                  (at + size == content.size() || (file.flush() && fdatasync(file.handle()) == 0));
    }
    if (!written || !file.commit())
        throw Error::fileAccess(path, file.errorString());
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
