#include "backoffice/backup/hand_over.h"

#include "backoffice/backup/exit_dialog.h"
#include "common/messages.h"
#include "common/text_files.h"
#include "common/windows.h"
#include "core/rights.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"

namespace {

bool handedOver = false;

QString backupProgramPath() {
    return sys::programPath("자료보관.EXE");
}

QString titleWord(BackupKind kind) {
    return kind == BackupKind::Server ? "서버" : kind == BackupKind::Service ? "AS" : "하드";
}

bool mayEndFor(const QString& work, const QString& title) {
    return MsgYesNo(
        QString("안전한 %1 위하여 현재 사용중인 %2 프로그램을 종료합니다.\r\n계속하시겠습니까?").arg(work, g_sAppName),
        title);
}

void startBackupProgram(const QString& argument, const QString& databaseFolder, const QString& keptWindow) {
    if (!keptWindow.isEmpty())
        UnloadOtherForms(keptWindow);
    if (!databaseFolder.isEmpty())
        handOverDatabaseFolder(databaseFolder);
    if (!sys::launcher().start(backupProgramPath(), argument.isEmpty() ? QStringList() : QStringList{argument}))
        throw Error(Error::FileNotFound, "프로그램을 실행할 수 없습니다: " + backupProgramPath());
    handedOver = true;
}

} // namespace

bool ExecBackUp(BackupKind kind, AskFirst ask, const QString& databaseFolder, const QString& keptWindow) {
    if (handedOver)
        return false;
    if (!FileExists(backupProgramPath())) {
        MsgPlain("데이터백업 프로그램을 찾을 수 없습니다.\r\n경로) " + backupProgramPath());
        return false;
    }
    if (ask == AskFirst::Yes && !mayEndFor("백업을", "데이터 백업(" + titleWord(kind) + ')'))
        return false;
    return trap("ExecBackUp of Module mdlBackUp",
                [&] { startBackupProgram(backupSwitch(kind), databaseFolder, keptWindow); });
}

bool ExecRestore(const QString& databaseFolder, const QString& keptWindow) {
    if (handedOver || !confirmAdministrator() || !mayEndFor("복구를", "데이터 내려받기"))
        return false;
    return trap("ExecRestore of Module mdlBackUp",
                [&] { startBackupProgram(restoreSwitch, databaseFolder, keptWindow); });
}

bool ExecBackUpAuto(const QString& databaseFolder, const QString& keptWindow, const QPixmap& picture) {
    if (handedOver)
        return true;
    const auto offer = [&] {
        auto& dialog = ui::window<frmMsgBackUp>();
        if (!picture.isNull())
            dialog.replaceBanner(picture);
        dialog.showModal();
        if (dialog.Result() == ExitChoice::ServerBackup)
            ExecBackUp(BackupKind::Server, AskFirst::No, databaseFolder, keptWindow);
        else if (dialog.Result() == ExitChoice::DiskBackup)
            ExecBackUp(BackupKind::Disk, AskFirst::No, databaseFolder, keptWindow);
        return dialog.Result() != ExitChoice::Stay;
    };
    return trap("ExecBackUpAuto of Module mdlBackUp", offer).value_or(true);
}

void resetBackupHandOver() {
    handedOver = false;
}
