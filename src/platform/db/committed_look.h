// The database file's blocks as they stand committed, read still encrypted through a connection's own open file, so
// that a copy never holds a block of a transaction that is not over, and a layer under the engine paces it too.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/page_log.h"

#include <optional>

namespace db {

// A look at the file while it lives. The engine takes its read lock first, which waits for a writer that has begun
// writing into the file to end and plays back the journal that a stopped one left. Shared lets the other connections
// go on with their work until they commit, which waits for the look to end, so a look is kept short; Held is the
// write lock, which no other connection's transaction gets meanwhile.
class CommittedLook {
public:
    enum class Kind { Shared, Held };

    CommittedLook(Connection& connection, Kind kind);
    ~CommittedLook();
    CommittedLook(const CommittedLook&) = delete;
    CommittedLook& operator=(const CommittedLook&) = delete;

    // By the engine's count of pages: a share's client may tell the file's size as it was a moment ago.
    qint64 size() const { return m_size; }
    // Read under the lock, so that no writer moves it meanwhile.
    PageLogStamp stamp() const;
    // Up to `size()`; the bytes are the file's own.
    void read(char* into, qint64 size, qint64 at) const;

private:
    Connection& m_connection;
    std::optional<Transaction> m_held;
    qint64 m_size = 0;
};

} // namespace db
