#include "platform/system/files.h"

#include "platform/system/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace sys {

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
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

} // namespace sys
