// Verified copies of the shop database. Every failure is thrown as an Error and leaves nothing half-made behind.
#pragma once

#include <QString>

#include <functional>

struct ShopFile {
    QString path;
    QString password;
};

// Called after each stage of a job. A backup copies the database beside it, brings that copy up to date while the
// tills wait, writes it into the backup folder and verifies it there; a restore copies the backup beside the database
// and verifies it.
using StageDone = std::function<void()>;
constexpr int backupStages = 4;
constexpr int restoreStages = 2;
// Called after each block of a copy that no till waits for, with how far the copy is, so that the job's window stays
// painted and its bar moves.
using BlockDone = std::function<void(qint64 bytesDone, qint64 fileSize)>;

// For tests, in place with sys::Override<BackupPasses>: told after each pass over the database while a backup
// brings the copy beside it up to date, and after the look while the tills wait, which ends it.
struct BackupPasses {
    struct Pass {
        bool tillsWaited;
        qint64 bytesRead; // of the database
    };
    std::function<void(const Pass&)> passDone = [](const Pass&) {};

    static const BackupPasses& current();
};

// Puts a dated, still encrypted copy into the folder and gives its path. Other tills may go on working: they wait only
// while the copy beside the database is brought up to date, never for the backup folder's drive.
QString backUpDatabase(
    const ShopFile& shop, const QString& folder, const StageDone& stageDone = [] {},
    const BlockDone& blockDone = [](qint64, qint64) {});

// Puts the backup in the database's place, unless some program has that open. Gives the path under which the replaced
// file is kept; empty when there was none.
QString restoreDatabase(
    const ShopFile& shop, const QString& backup, const StageDone& stageDone = [] {},
    const BlockDone& blockDone = [](qint64, qint64) {});

// Removes the copies in the making that a killed backup or restore left in the folder; those of a job under way stay,
// and so does every other file. Each job does it in its folders, and the start in the database's.
void removeAbandonedDrafts(const QString& folder);
