/*
 * Carries out one run of the backup program: the switch picks a backup or a restore, the shop's
 * file is found, and the functions of archive.h do the copying while a progress window follows
 * them. The database folder may come from another process, through a section of the "Backup"
 * settings that counts only for the run holding the matching mark. The run drops its own hand-over
 * at the end. An Error thrown by the work ends in one handler, which warns the user and makes the
 * result false.
 */
#include "backoffice/backup/backup_program.h"

#include "backoffice/backup/archive.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "common/progress_window.h"
#include "core/connection.h"
#include "core/startup/database_folder.h"
#include "core/startup/settings_check.h"
#include "platform/settings/store.h"
#include "platform/system/shares.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QMap>
#include <QScopeGuard>
#include <QUuid>

namespace {

constexpr char backupTitle[] = "데이터 백업";
constexpr char restoreTitle[] = "데이터 복구";

constexpr char backingUp[] = "데이터를 백업하는 중입니다";

// In the progress window's title, its only text, so that a backup that seems to stand still says why.
void showNote(JobProgress::Note note) {
    // Each note needs an entry: looking up a missing key in a const QMap gives an empty string,
    // which would blank the title.
    static const QMap<JobProgress::Note, QString> titles{
        {JobProgress::Note::None, backingUp},
        {JobProgress::Note::WaitingForAnotherProgram,
         "다른 프로그램이 자료를 저장하고 있어 끝나기를 기다리는 중입니다"},
        {JobProgress::Note::TillsWaitForAWholeCompare,
         "이전 버전의 프로그램이 계속 저장하고 있어 계산대를 잠시 멈추고 자료 전체를 비교하는 중입니다"},
    };
    ui::window<FrmProgress>().setWindowTitle(titles[note]);
    ui::repaintNow();
}

constexpr char handOverSection[] = "DB경로";
constexpr char handOverFolder[] = "경로";
constexpr char handOverRun[] = "Run";

settings::Store backupSettings() {
    return settings::Store("Backup");
}

// An empty mark matches nothing, not even an empty stored value, so a run started by hand falls
// back to the stored folder.
bool isHandedTo(const QString& run) {
    return !run.isEmpty() && backupSettings().read(handOverSection, handOverRun) == run;
}

// cleanPath also removes a doubled slash: a folder that arrives as "D:/shop/" gives
// "D:/shop/dbMain.mdb".
ShopFile takeShopFile(const QString& run) {
    const QString folder =
        isHandedTo(run) ? backupSettings().read(handOverSection, handOverFolder) : storedDatabaseFolder();
    return {QDir::cleanPath(shares::localPath(folder) + "/dbMain.mdb"), configuredDatabasePassword()};
}

// Asked for the first time, and again whenever it is gone, as when its drive is not plugged in.
std::optional<QString> secondFolder() {
    const QString stored = shares::localPath(backupSettings().read("Folders", "Server"));
    // A stored folder that cannot be found now keeps its setting until the user chooses another.
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    const auto chosen = ui::prompts().file({ui::FileRequest::Folder, "서버 백업을 보관할 폴더를 선택하세요.", {}, {}});
    if (chosen) // otherwise asked again next time
        rememberSetting(backupSettings(), "Folders", "Server", *chosen);
    return chosen;
}

// Returns false only when no folder was chosen. A copy that fails leaves as an Error, which
// runBackupProgram reports.
bool backUp(BackupKind kind, const ShopFile& shop) {
    const bool toSecond = kind == BackupKind::Server || kind == BackupKind::Service;
    // Only the second folder can be missing here, since diskBackupFolder gives a path in any case.
    const std::optional<QString> folder = toSecond ? secondFolder() : diskBackupFolder();
    if (!folder) {
        MsgWarn("폴더를 선택하지 않아 백업하지 않았습니다.", backupTitle);
        return false;
    }

    QString copy;
    {
        // The callbacks hold a pointer to `progress`, so it must outlive the call. The block ends
        // before the message below, so the progress object is gone by the time the user is told.
        StagedProgress progress(backingUp, backupStages);
        copy = backUpDatabase(shop, *folder,
                              {.stageDone = std::bind_front(&StagedProgress::stageDone, &progress),
                               .partDone = std::bind_front(&StagedProgress::partDone, &progress),
                               .noted = showNote});
    }
    const QString advice = kind == BackupKind::Service ? "\r\n\r\n이 파일을 A/S 담당자에게 전달하세요." : "";
    // Only the message of success is left out for DiskQuiet; its failures are still shown.
    if (kind != BackupKind::DiskQuiet)
        MsgInfo("백업이 완료되었습니다.\r\n" + copy + advice, backupTitle);
    return true;
}

// Returns false without a message when the user cancels the file choice or declines the question.
bool restore(const ShopFile& shop) {
    const auto backup = ui::prompts().file({ui::FileRequest::Open, "복구할 백업 파일을 선택하세요.", diskBackupFolder(),
                                            "백업 파일 (dbMain*.mdb);;모든 파일 (*)"});
    // The shop's file is named, since the folder taken may not be the one the user has in mind.
    if (!backup || !MsgYesNo("아래 자료 파일을 백업의 내용으로 되돌립니다.\r\n자료) " + shop.path + "\r\n백업) " +
                                 *backup + "\r\n\r\n계속하시겠습니까?",
                             restoreTitle, ui::DefaultButton::Second))
        return false;

    QString kept;
    {
        StagedProgress progress("데이터를 복구하는 중입니다", restoreStages);
        kept = restoreDatabase(shop, *backup,
                               {.stageDone = std::bind_front(&StagedProgress::stageDone, &progress),
                                .partDone = std::bind_front(&StagedProgress::partDone, &progress)});
    }
    MsgInfo("복구가 완료되었습니다. 프로그램을 다시 시작하세요." +
                (kept.isEmpty() ? QString() : "\r\n\r\n복구 전의 자료는 아래 파일에 남겨 두었습니다.\r\n" + kept),
            restoreTitle);
    return true;
}

} // namespace

// The enum value is the index, so this list must keep the order of BackupKind: Service is 2 and
// gives "AS".
QString backupSwitch(BackupKind kind) {
    static const QStringList switches{"", "SERVERUP", "AS", "HDDAUTO"};
    return switches[int(kind)];
}

// The mark is written before the folder, so that an older mark stops matching before the folder
// changes. In the other order a run still holding the old mark could read the new folder. If a
// write throws, no caller ever learns the new mark.
QString handOverDatabaseFolder(const QString& folder) {
    const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
    backupSettings().write(handOverSection, handOverRun, run);
    backupSettings().write(handOverSection, handOverFolder, folder);
    return run;
}

// Removes the section only while it still holds this mark, so a newer hand-over stays. The Error
// is swallowed because a scope guard calls this from its destructor, which must not throw.
void dropHandOver(const QString& mark) {
    try {
        if (isHandedTo(mark))
            backupSettings().removeSection(handOverSection);
    } catch (const Error&) {
        // One left behind is taken by no other run.
    }
}

QString diskBackupFolder() {
    return shares::localPath(backupSettings().read("Folders", "Disk", QDir::home().filePath("백업")));
}

bool runBackupProgram(const QStringList& arguments, const QString& handOverMark) {
    const auto handOverGone = qScopeGuard([&] { dropHandOver(handOverMark); }); // whatever the outcome
    if (!settingsAreReadable()) // before they name the shop: without them a client would take a shop of its own
        return false;
    const QString argument = arguments.value(0);
    // Case and surrounding blanks do not count: " unzip " is a restore. A missing argument reads
    // as empty, which is the switch of Disk.
    const QString wanted = argument.trimmed().toUpper();
    // Worked out before the try block, so that the handler can choose its words and title by it.
    const bool restores = wanted == restoreSwitch;
    try {
        if (restores)
            return restore(takeShopFile(handOverMark));
        using enum BackupKind;
        // A match leaves by return, so the warning below is reached only by a switch that fits
        // none of the four kinds.
        for (const BackupKind kind : {Disk, Server, Service, DiskQuiet}) {
            if (wanted == backupSwitch(kind))
                return backUp(kind, takeShopFile(handOverMark));
        }
        MsgWarn("알 수 없는 실행 옵션입니다: " + argument, backupTitle);
    } catch (const Error& error) {
        const QString failure = restores ? "복구하지 못했습니다." : "백업하지 못했습니다.";
        MsgWarn(failure + "\r\n" + error.description(), restores ? restoreTitle : backupTitle);
    }
    return false;
}
