#include "platform/db/use_lock.h"

#include "platform/db/errors.h"
#include "platform/db/file_trouble.h"
#include "platform/system/files.h"

#include <cerrno>
#include <fcntl.h>

namespace db {

// A byte-range lock, because file servers pass those on between their own programs and their clients.
UseLock::UseLock(const QString& databaseFile, Kind kind) {
    const QString path = databaseFile + ".lock";
    const bool exclusive = kind == Kind::Exclusive;
    // Never through a link, which whoever may write the shop's folder could point at any file.
    QString trouble;
    QIODevice::OpenMode mode = QIODevice::ReadWrite;
    int handle = sys::openPlainFile(path, O_RDWR | O_CREAT, 0666, &trouble);
    if (handle < 0 && trouble.isEmpty() && !exclusive) {
        mode = QIODevice::ReadOnly;
        handle = sys::openPlainFile(path, O_RDONLY, 0666, &trouble);
    }
    if (handle < 0) {
        const QString reason = trouble.isEmpty() ? qt_error_string() : trouble;
        if (exclusive)
            throw Error::fileAccess(path, reason);
        if (!trouble.isEmpty())
            tellFileTrouble({path, trouble + " 그대로 두었습니다."});
        return;
    }
    m_file.open(handle, mode, QFileDevice::AutoCloseHandle);

    struct flock range = {};
    range.l_type = exclusive ? F_WRLCK : F_RDLCK;
    range.l_len = 1;
    if (::fcntl(m_file.handle(), F_OFD_SETLK, &range) == 0)
        return;
    if (errno == EAGAIN || errno == EACCES)
        throw Error(errors::locked, exclusive ? "다른 프로그램이나 컴퓨터에서 자료를 사용하고 있습니다."
                                              : "자료를 복구하는 중입니다. 잠시 후 다시 시작하세요.");
    if (exclusive)
        throw Error::fileAccess(path, qt_error_string());
}

} // namespace db
