// Starts the backup program. The caller then ends this one, so that the database file is free.
#pragma once

#include "backoffice/backup/backup_program.h"

enum class AskFirst { No, Yes };

// True when the backup program was started. After that neither does anything more in this run.
bool ExecBackUp(BackupKind kind, AskFirst ask, const QString& databaseFolder = {});
bool ExecRestore();

// Offers a backup before closing. False when the user chose to stay.
bool ExecBackUpAuto(const QString& databaseFolder);

// Begins a run, in which the backup program has not been started yet.
void resetBackupHandOver();
