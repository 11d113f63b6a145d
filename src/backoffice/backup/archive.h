// Verified copies of the shop database. Every failure is thrown as an Error and leaves nothing half-made behind.
#pragma once

#include <QString>

#include <functional>

struct ShopFile {
    QString path;
    QString password;
};

// What a job tells its window as it goes. A backup brings a copy in the backup folder up to date with the database in
// passes and verifies it there; a restore copies the backup beside the database and verifies it.
struct JobProgress {
    enum class Note {
        None,
        WaitingForAnotherProgram,  // which is writing into the file and holds its lock
        TillsWaitForAWholeCompare, // a program that keeps no log of its blocks commits all the time
    };

    std::function<void()> stageDone = [] {};
    // How far the stage is, so that the job's window stays painted and its bar moves: it only grows within a stage.
    std::function<void(qint64 done, qint64 whole)> partDone = [](qint64, qint64) {};
    // What the job's window says beside the bar, until another note.
    std::function<void(Note)> noted = [](Note) {};
};
constexpr int backupStages = 3;
constexpr int restoreStages = 2;

// For tests, in place with sys::Override<BackupPasses>: told after each pass over the database while a backup
// brings its copy up to date, and during the look while the tills wait, which ends it: the copy is then the file as it
// stands.
struct BackupPasses {
    struct Pass {
        bool tillsWaited;
        qint64 bytesRead; // of the database
    };
    std::function<void(const Pass&)> passDone = [](const Pass&) {};

    static const BackupPasses& current();
};

// Puts a dated, still encrypted copy into the folder and gives its path. Other tills may go on working: they wait only
// while the last few blocks written are read, never for the backup folder's drive.
QString backUpDatabase(const ShopFile& shop, const QString& folder, const JobProgress& progress = {});

// Puts the backup in the database's place, unless some program has that open. Gives the path under which the replaced
// file is kept; empty when there was none.
QString restoreDatabase(const ShopFile& shop, const QString& backup, const JobProgress& progress = {});

// Removes the copies in the making that a killed backup or restore left in the folder; those of a job under way stay,
// and so does every other file. Each job does it in its folders, and the start in the database's.
void removeAbandonedDrafts(const QString& folder);
