// A commit by a writer that keeps no log of the blocks it writes, as an older program on another PC or a tool.
#pragma once

#include "platform/db/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>

// Through the engine's own file system, keyed as this program keys the file; the caller closes it.
inline sqlite3* openWithoutTheLog(const QString& file, const QString& password) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, "unix");
    sqlite3_exec(handle, ("PRAGMA key = " + db::literal(password)).utf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(handle, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    return handle;
}

inline void commitWithoutTheLog(const QString& file, const QString& password, const char* statements) {
    sqlite3* handle = openWithoutTheLog(file, password);
    EXPECT_EQ(sqlite3_exec(handle, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    sqlite3_close(handle);
}
