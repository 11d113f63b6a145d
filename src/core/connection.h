// Opening the shop database, and the calls that run a statement and show their own failure.
//
// No box is ever shown inside a transaction: there these calls throw like those of platform/db/db.h, and whoever
// began the transaction shows the failure after the rollback.
#pragma once

#include "platform/db/db.h"
#include "platform/system/error.h"

#include <QString>

#include <functional>
#include <optional>

inline QString g_sDBPath;
inline QString g_sDBFile;
inline QString g_sDBPassword;

// The setting Config / DBPassword, or the password that the shipped database has.
QString configuredDatabasePassword();

// Opens g_oConn and starts the slow log; false after showing why not.
bool OpenDB(const QString& file, const QString& password);

// Nothing after a failure, which has been shown; no rows and no changed rows are not failures.
std::optional<db::Recordset> OpenRecordset(const db::Sql& sql);
std::optional<int> ExecSQL(const db::Sql& sql);

// OpenRecordset for a list that is simply empty after a failure.
db::Recordset rowsOrNone(const db::Sql& sql);

// Runs the work as one transaction; false after rolling back and showing the failure as ExecSQL does.
bool execTogether(const std::function<void()>& work);
// The same for work that commits in short transactions of its own: what it committed before a failure stays.
bool execInParts(const std::function<void()>& work);

// These two throw when they fail.
db::Value GetValue(const db::Sql& sql); // "" without a row and for Null
qint64 GetLastIdentity();

// The same for an address file, read-only, on a connection of the caller's and without the log.
bool OpenZipDB(db::Connection& connection, const QString& file, const QString& password = {});
std::optional<db::Recordset> OpenZipRecordset(db::Connection& connection, const db::Sql& sql);

// The first line of a handler that is about to show a database failure.
void rethrowInTransaction();

// The boxes of OpenRecordset and ExecSQL, for a failure that was caught.
void showQueryFailure(const Error& error, const db::Sql& sql);
void showExecFailure(const Error& error);
