// Verified copies of the shop database. Every failure is thrown as an Error and leaves nothing half-made behind.
#pragma once

#include <QString>

#include <functional>

struct ShopFile {
    QString path;
    QString password;
};

// Both jobs copy and then verify; this is called after each of the two stages.
using StageDone = std::function<void()>;
constexpr int archiveStages = 2;

// Puts a dated, still encrypted copy into the folder and gives its path. Other tills may go on working.
QString backUpDatabase(
    const ShopFile& shop, const QString& folder, const StageDone& stageDone = [] {});

// Puts the backup in the database's place, unless some program has that open. Gives the path under which the replaced
// file is kept; empty when there was none.
QString restoreDatabase(
    const ShopFile& shop, const QString& backup, const StageDone& stageDone = [] {});

// Removes the copies in the making that a killed backup or restore left in the folder; those of a job under way stay,
// and so does every other file. Each job does it in its folder, and the start in the database's.
void removeAbandonedDrafts(const QString& folder);
