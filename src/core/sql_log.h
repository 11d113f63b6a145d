// The log of slow statements: one file for each day of the year, one line of hexadecimal text for each statement.
#pragma once

#include "platform/db/sql.h"

#include <QString>

inline QString g_sSQLSlowLogFile;
inline double g_fSQLSlowTime = 3; // seconds

// Fixes the file and the threshold for this run, and removes the file left from a year ago. Neither call throws: the
// log is kept for the maker's eyes only, so a file that cannot be written is told once and the work goes on.
void PrepareSQLLog();
void WriteSQLLog(const db::Sql& statement, const QString& result, double seconds);
