#include "backoffice/maintenance/reinstall.h"

#include "common/messages.h"
#include "common/text_files.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"

#include <QFile>

namespace {

constexpr char manager[] = "SetupKeeper.exe";
constexpr char library[] = "libmySQL.dll";

bool isPresent(const QString& what, const QString& fileName) {
    if (FileExists(sys::programPath(fileName)))
        return true;
    MsgPlain(what + '(' + fileName + ")를 찾을 수 없습니다.");
    return false;
}

void copyInto(const QString& folder, const QString& fileName) {
    const QString target = folder + '/' + fileName;
    QFile::remove(target);
    if (QFile source(sys::programPath(fileName)); !source.copy(target))
        throw Error::fileAccess(target, source.errorString());
}

} // namespace

bool GoReInst(const QString& dbFolderName, const QString& programFile) {
    if (!isPresent("재설치관리자", manager) || !isPresent("DB라이브러리", library))
        return false;
    if (!MsgYesNo("정말 재설치 하시겠습니까?\r\n[" + sys::programFolder() +
                      "]경로내 모든 파일 삭제됨(DB제외)\r\n\r\n※ 개발자는 소스삭제 주의요함",
                  {}, ui::DefaultButton::Second))
        return false;

    return trap("GoReInst of Module modReInst", [&] {
        const QString folder = sys::configFolder() + "/RORadu";
        sys::makeFolder(folder);
        copyInto(folder, manager);
        copyInto(folder, library);

        const settings::Store store("SetupKeeper");
        store.write("Config", "FileURL", programFile);
        store.write("Config", "DestAppPath", sys::programFolder());
        store.write("Config", "DBFoldName", dbFolderName);

        const QString copy = folder + '/' + manager;
        if (!sys::launcher().start(copy, {"0"}))
            throw Error(Error::FileNotFound, "프로그램을 실행할 수 없습니다: " + copy);
    });
}
