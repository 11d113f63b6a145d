#include "common/text_files.h"

#include "common/messages.h"
#include "platform/system/files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

bool FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

QString ReadTextFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QStringDecoder(QStringDecoder::Utf8)(file.readAll()); // drops the byte-order mark
    MsgPlain("파일 읽기 중 오류 발생: " + Error::fileAccess(path, file.errorString()).description());
    return {};
}

void writeTextFile(const QString& path, const QString& text) {
    sys::writeFile(path, "\xEF\xBB\xBF" + text.toUtf8());
}

bool WriteTextFile(const QString& path, const QString& text) {
    try {
        writeTextFile(path, text);
        return true;
    } catch (const Error& error) {
        MsgPlain("파일 저장 중 오류 발생: " + error.description());
        return false;
    }
}
