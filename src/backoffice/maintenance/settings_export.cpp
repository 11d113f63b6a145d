#include "backoffice/maintenance/settings_export.h"

#include "backoffice/maintenance/registry.h"
#include "common/codecs.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "core/startup/database_folder.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/program.h"
#include "platform/text/number.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int keptFiles = 5;

bool isPassword(const QString& section, const QString& name) {
    static const QStringList passwords{"Config/passwd", "Config/DBPassword"};
    return passwords.contains(section + '/' + name, Qt::CaseInsensitive);
}

QString exportLine(const QString& first, const QString& second) {
    return "\r\n" + first + '\t' + second;
}

double ExportDateKey(QString fileName) {
    return text::leadingNumber(fileName.remove('_').mid(5, 12));
}

QString ReadExportText(const QString& path) {
    const QByteArray content = sys::readFile(path).value_or("");
    return HexCodeToStr(DecodeStr(QString::fromLatin1(content.left(content.indexOf('\r')))));
}

// A second export in the same minute adds its line to the file. The file is written whole, so that a full disk leaves
// the one there as it was and no cut export becomes the newest.
void WriteExportText(const QString& path, const QString& code) {
    const sys::FileContents there = sys::lookAtFile(path);
    if (!there.bytes && !there.missing)
        throw Error::fileAccess(path, "파일을 읽을 수 없어 고쳐 쓰지 않았습니다.");
    sys::writeFile(path, there.bytes.value_or(QByteArray()) + EncodeStr(code).toLatin1() + "\r\n");
}

void exportIfChanged(const QString& text) {
    QDir folder(localDatabaseFolder());
    QStringList files = folder.entryList({"환경설정*.mdb"}, QDir::Files, QDir::Name);
    std::ranges::stable_sort(files, {}, ExportDateKey);

    const QString code = StrToHexCode(text);
    const QString asReadBack = HexCodeToStr(code);
    if (!files.isEmpty() && ReadExportText(folder.filePath(files.last())).compare(asReadBack, Qt::CaseInsensitive) == 0)
        return;

    // A copy that the work can do without: a file that cannot be written or removed is told once, and the close goes
    // on.
    const QString path = folder.filePath("환경설정_" + sys::now().toString("yyyyMMdd_HHmm") + ".mdb");
    try {
        WriteExportText(path, code);
    } catch (const Error& error) {
        return tellFileTrouble(path, error);
    }
    if (QFile oldest(folder.filePath(files.value(0)));
        files.size() >= keptFiles && oldest.fileName() != path && !oldest.remove())
        tellFileTrouble(oldest.fileName(), "파일을 삭제할 수 없습니다. (" + oldest.errorString() + ')');
}

} // namespace

void RegBackUP(const QStringList& extraApps) {
    try {
        const QString text =
            RegLogWrite(extraApps + QStringList{g_sAppName, g_sAppName + "_PritSetUp", "제콘공통", "제콘SMS"});
        if (!text.isEmpty())
            exportIfChanged(text);
    } catch (const Error& error) {
        MsgPlain(QString("Error %1: %2in procedure RegBackUP of Module modRegedit")
                     .arg(error.number())
                     .arg(error.description()));
    }
}

QString RegLogWrite(const QStringList& applications) {
    QString text;
    for (const QString& application : applications) {
        Registry key;
        if (!key.OpenKey(application))
            continue;
        text += exportLine("&", application);
        for (const QString& section : key.SubKeys()) {
            text += exportLine("#", section);
            const Registry values = key.OpenKeyNew(section).value_or(Registry());
            for (const QString& name : values.ValueNames()) {
                if (!isPassword(section, name))
                    text += exportLine(name, values.value(name).value_or(""));
            }
        }
    }
    return text;
}
