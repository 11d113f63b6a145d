// Tells who has a database file open, on this PC or across a share: the engine itself locks nothing while it is idle.
// The lock is on a file beside the database, and the system frees it however a process ends.
#pragma once

#include <QFile>

namespace db {

class UseLock {
public:
    enum class Kind {
        Shared,    // of a program that works in the file
        Exclusive, // of one that is about to replace it
    };

    // Throws errors::locked when another holder stands in the way. A shared lock that cannot be had for any other
    // reason is done without: it must not keep a shop from opening.
    UseLock(const QString& databaseFile, Kind kind);

private:
    QFile m_file;
};

} // namespace db
