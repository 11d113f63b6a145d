// The backup program 자료보관.EXE: what it is told, where it keeps the copies, and its talk with the user.
#pragma once

#include <QString>
#include <QStringList>

enum class BackupKind {
    Disk,
    Server,    // to the second folder
    Service,   // likewise, for handing in to the maker
    DiskQuiet, // says nothing when all went well
};

// The program's one argument; empty for a disk backup.
QString backupSwitch(BackupKind kind);
inline const QString restoreSwitch = QStringLiteral("UNZIP");

// The variable of the started program's environment that carries the mark of its hand-over, so that its command line
// stays the program and its switch.
inline const QString handOverVariable = QStringLiteral("ZKSHOPX_BACKUP_HAND_OVER");

// Names the database folder for the one run that is started with the mark it gives in `handOverVariable`. Any other
// run takes the folder that this PC works in now: one started by hand, or a later one, may find a hand-over that a run
// refused or never started left behind, written when this PC worked in another folder. Throws Error when the folder
// cannot be handed over.
QString handOverDatabaseFolder(const QString& folder);
// For a run that will not start after all.
void dropHandOver(const QString& mark);

// The setting Backup / Folders / Disk, or 백업 in the user's home folder.
QString diskBackupFolder();

// The whole run, with the program's arguments (its switch) and the mark found in `handOverVariable`, if any. False,
// after a message unless the user cancelled, when the work was not done. The hand-over is gone when the run ends.
bool runBackupProgram(const QStringList& arguments, const QString& handOverMark = {});
