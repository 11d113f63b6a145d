// The numbers that a failure of the database carries in its Error.
#pragma once

#include "platform/system/error.h"

namespace db {

namespace errors {
constexpr int notOpen = 91;
constexpr int noSuchFunction = 3011;
constexpr int noSuchRow = 3021;
constexpr int constraint = 3022; // a duplicate key, an over-long code, a missing parent row
constexpr int fileMissing = 3024;
constexpr int readOnly = 3027;
constexpr int wrongPassword = 3031;
constexpr int connectionLost = 3043; // the file or its folder went away under an open connection, as a share drops
constexpr int damaged = 3049;
constexpr int locked = 3261;
constexpr int noSuchField = 3265;
constexpr int general = static_cast<int>(0x80004005);
constexpr int noSuchColumn = static_cast<int>(0x80040E10);
constexpr int badStatement = static_cast<int>(0x80040E14);
constexpr int noSuchTable = static_cast<int>(0x80040E37);
} // namespace errors

// The Error for a result code of the engine, extended or not, and the message that came with it, met on the file.
Error engineError(int status, const QString& message, const QString& file = {});

} // namespace db
