/*
 * Starts the backup program for a backup, a restore or the offer made at closing, and at most once
 * per run, which handedOver keeps track of. startBackup checks and asks, then startBackupProgram
 * writes the hand-over, closes the other windows and launches. The public functions wrap this in
 * trap and reduce the outcome to a bool.
 */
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

// Set only after the launcher reported success, so a start that failed can be tried again.
bool handedOver = false;

// NotHandedOver means that the folder could not be passed on and the user was told. NotStarted
// covers a program already started, a program file not found and a declined question.
// ExecBackUpAuto depends on the difference.
enum class Start { Started, NotStarted, NotHandedOver };

QString backupProgramPath() {
    return sys::programPath("자료보관.EXE");
}

QString titleWord(BackupKind kind) {
    return kind == BackupKind::Server ? "서버" : kind == BackupKind::Service ? "AS" : "하드";
}

// `work` brings its own particle, as in "백업을", because 위하여 follows it.
bool mayEndFor(const QString& work, const QString& title) {
    return MsgYesNo(
        QString("안전한 %1 위하여 현재 사용중인 %2 프로그램을 종료합니다.\r\n계속하시겠습니까?").arg(work, g_sAppName),
        title);
}

// The hand-over is written before any window closes, so that one that cannot be written leaves everything as it was.
// Its mark goes in the started program's environment: the command line is the program and its switch alone.
// Throws when the program does not start.
Start startBackupProgram(const QString& argument, const QString& databaseFolder, const QString& keptWindow,
                         const QString& work) {
    // Stays empty when no folder is given; the started program then finds no mark and takes the
    // folder stored on this PC.
    sys::AddedEnvironment handOver;
    if (!databaseFolder.isEmpty()) {
        try {
            handOver.insert(handOverVariable, handOverDatabaseFolder(databaseFolder));
        } catch (const Error& error) {
            MsgWarn("자료 폴더를 백업 프로그램에 넘겨주지 못해 " + work + "하지 않았습니다.\r\n" + error.description(),
                    "데이터 " + work);
            return Start::NotHandedOver;
        }
    }
    if (!keptWindow.isEmpty())
        UnloadOtherForms(keptWindow);
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{argument};
    if (!sys::launcher().start(backupProgramPath(), arguments, {}, handOver)) {
        // No run will come to take this hand-over, so it is withdrawn before the throw.
        dropHandOver(handOver.value(handOverVariable));
        throw Error(Error::FileNotFound, "프로그램을 실행할 수 없습니다: " + backupProgramPath());
    }
    handedOver = true;
    return Start::Started;
}

Start startBackup(BackupKind kind, AskFirst ask, const QString& databaseFolder, const QString& keptWindow) {
    if (handedOver)
        return Start::NotStarted;
    // Checked before the question, so that nobody agrees to end the program for a backup that
    // cannot start.
    if (!FileExists(backupProgramPath())) {
        MsgPlain("데이터백업 프로그램을 찾을 수 없습니다.\r\n경로) " + backupProgramPath());
        return Start::NotStarted;
    }
    const QString title = "데이터 백업(" + titleWord(kind) + ')';
    if (ask == AskFirst::Yes && !mayEndFor("백업을", title))
        return Start::NotStarted;
    return startBackupProgram(backupSwitch(kind), databaseFolder, keptWindow, "백업");
}

} // namespace

bool ExecBackUp(BackupKind kind, AskFirst ask, const QString& databaseFolder, const QString& keptWindow) {
    return trap("ExecBackUp of Module mdlBackUp",
                [&] { return startBackup(kind, ask, databaseFolder, keptWindow) == Start::Started; })
        .value_or(false);
}

bool ExecRestore(const QString& databaseFolder, const QString& keptWindow) {
    // The order matters: after a start neither password nor question appears, and the question
    // comes only once the administrator is confirmed.
    if (handedOver || !confirmAdministrator() || !mayEndFor("복구를", "데이터 내려받기"))
        return false;
    return trap("ExecRestore of Module mdlBackUp",
                [&] { return startBackupProgram(restoreSwitch, databaseFolder, keptWindow, "복구") == Start::Started; })
        .value_or(false);
}

// True means that closing may go on, not that a backup was made: NoBackup gives true as well.
bool ExecBackUpAuto(const QString& databaseFolder, const QString& keptWindow, const QPixmap& picture) {
    if (handedOver)
        return true;
    const auto offer = [&] {
        for (;;) {
            auto& dialog = ui::window<frmMsgBackUp>(); // a new one each time, as a closed one is unloaded
            if (!picture.isNull())
                dialog.replaceBanner(picture);
            dialog.showModal();
            const ExitChoice choice = dialog.Result();
            if (choice != ExitChoice::ServerBackup && choice != ExitChoice::DiskBackup)
                return choice != ExitChoice::Stay;
            const BackupKind kind = choice == ExitChoice::ServerBackup ? BackupKind::Server : BackupKind::Disk;
            // A backup that was not handed over was not made, and the user was told so: the choice is theirs again.
            if (trap("ExecBackUp of Module mdlBackUp", [&] {
                    // The dialog was the question, so none is asked here. Only NotHandedOver
                    // brings the dialog back; an empty result from trap differs from it too, so
                    // closing then goes on.
                    return startBackup(kind, AskFirst::No, databaseFolder, keptWindow);
                }) != Start::NotHandedOver)
                return true;
        }
    };
    // Trouble with the offer itself must not keep the program from closing, hence true for an
    // empty result.
    return trap("ExecBackUpAuto of Module mdlBackUp", offer).value_or(true);
}

void resetBackupHandOver() {
    handedOver = false;
}
