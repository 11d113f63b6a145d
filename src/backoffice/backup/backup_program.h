// The backup program 자료보관.EXE: what it is told, where it keeps the copies, and its talk with the user.
#pragma once

#include <QString>

enum class BackupKind {
    Disk,
    Server,    // to the second folder
    Service,   // likewise, for handing in to the maker
    DiskQuiet, // says nothing when all went well
};

// The program's one argument; empty for a disk backup.
QString backupSwitch(BackupKind kind);
inline const QString restoreSwitch = QStringLiteral("UNZIP");

// Names the database folder for its next run. Told nothing, it takes the folder that this PC last worked in.
void handOverDatabaseFolder(const QString& folder);

// The setting Backup / Folders / Disk, or 백업 in the user's home folder.
QString diskBackupFolder();

// The whole run. False, after a message unless the user cancelled, when the work was not done.
bool runBackupProgram(const QString& argument);
