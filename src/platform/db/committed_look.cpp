#include "platform/db/committed_look.h"

#include "platform/db/errors.h"

#include <sqlite3.h>

namespace db {

CommittedLook::CommittedLook(Connection& connection, Kind kind) : m_connection(connection) {
    if (kind == Kind::Held)
        m_held.emplace(connection);
    else
        connection.exec("BEGIN");
    try {
        // The read that takes the lock, which the engine keeps until the transaction ends.
        m_size = connection.value("PRAGMA page_count").integer64() * loggedBlockSize;
    } catch (const Error&) {
        if (!m_held)
            connection.exec("ROLLBACK");
        throw;
    }
}

CommittedLook::~CommittedLook() {
    if (m_held || !m_connection.isOpen())
        return;
    try {
        m_connection.exec("COMMIT"); // a read has nothing to write, so this only lets the lock go
    } catch (const Error&) {
        // the engine has ended the transaction already
    }
}

PageLogStamp CommittedLook::stamp() const {
    const std::optional<PageLogStamp> stamp = stampOf(m_connection.engineFile());
    if (!stamp)
        throw engineError(SQLITE_IOERR_FSTAT, {});
    return *stamp;
}

void CommittedLook::read(char* into, qint64 size, qint64 at) const {
    sqlite3_file* file = m_connection.engineFile();
    const int status = file->pMethods->xRead(file, into, int(size), at);
    // What lies past the end reads as nothing, as it does for the engine.
    if (status != SQLITE_OK && status != SQLITE_IOERR_SHORT_READ)
        throw engineError(status, {});
}

} // namespace db
