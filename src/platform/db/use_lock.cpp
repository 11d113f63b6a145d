#include "platform/db/use_lock.h"

#include "platform/db/errors.h"

#include <cerrno>
#include <fcntl.h>

namespace db {

// A byte-range lock, because file servers pass those on between their own programs and their clients.
UseLock::UseLock(const QString& databaseFile, Kind kind) : m_file(databaseFile + ".lock") {
    const bool exclusive = kind == Kind::Exclusive;
    if (!m_file.open(QIODevice::ReadWrite) && (exclusive || !m_file.open(QIODevice::ReadOnly))) {
        if (exclusive)
            throw Error::fileAccess(m_file.fileName(), m_file.errorString());
        return;
    }

    struct flock range = {};
    range.l_type = exclusive ? F_WRLCK : F_RDLCK;
    range.l_len = 1;
    if (::fcntl(m_file.handle(), F_OFD_SETLK, &range) == 0)
        return;
    if (errno == EAGAIN || errno == EACCES)
        throw Error(errors::locked, exclusive ? "다른 프로그램이나 컴퓨터에서 자료를 사용하고 있습니다."
                                              : "자료를 복구하는 중입니다. 잠시 후 다시 시작하세요.");
    if (exclusive)
        throw Error::fileAccess(m_file.fileName(), qt_error_string());
}

} // namespace db
