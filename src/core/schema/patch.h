// The schema's versions: bringing a shop's database up to date at start-up, and making the empty one that ships.
#pragma once

#include <QString>

constexpr int currentSchemaVersion = 10;

// Runs the steps the open database has not had and records the version. False after showing why not; the next start
// then carries on where this one stopped.
bool ChkDBpatch();
bool ChkDBpatch_SUB(int storedVersion);

// Makes a new database file with the seed rows, at the current version. Shows nothing, leaves g_oConn as it was, and
// throws when the file exists or cannot be written.
void createEmptyShop(const QString& file, const QString& password);
