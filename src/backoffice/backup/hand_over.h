// Starts the backup program. The caller then ends this one, so that the database file is free.
#pragma once

#include "backoffice/backup/backup_program.h"

#include <QPixmap>

enum class AskFirst { No, Yes };

// True when the backup program was started. After that neither does anything more in this run.
// When `keptWindow` names a window, all others are closed before the start.
bool ExecBackUp(BackupKind kind, AskFirst ask, const QString& databaseFolder = {}, const QString& keptWindow = {});
// A restore replaces the whole file, so only the administrator may start it, giving the password.
bool ExecRestore(const QString& databaseFolder = {}, const QString& keptWindow = {});

// Offers a backup before closing, under the picture if one is given. False when the user chose to stay.
bool ExecBackUpAuto(const QString& databaseFolder, const QString& keptWindow = {}, const QPixmap& picture = {});

// Begins a run, in which the backup program has not been started yet.
void resetBackupHandOver();
