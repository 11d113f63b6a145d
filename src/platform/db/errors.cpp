#include "platform/db/errors.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace db {
namespace {

// The engine has one result code for every statement it cannot compile; only the wording tells them apart.
int statementErrorNumber(const QString& message) {
    if (message.startsWith("no such table"))
        return errors::noSuchTable;
    if (message.startsWith("no such column") || message.contains("has no column named"))
        return errors::noSuchColumn;
    if (message.startsWith("no such function"))
        return errors::noSuchFunction;
    if (message.contains("syntax error") || message.startsWith("unrecognized token"))
        return errors::badStatement;
    return errors::general;
}

// What the engine meets when the file or its folder has gone, as when a share drops or the folder is renamed: a
// file that moved under an open connection takes no writes, and the journal beside it cannot be made.
bool fileHasGone(int status, const QString& file) {
    if (status == SQLITE_READONLY_DBMOVED)
        return true;
    const int primary = status & 0xff;
    return (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && !file.isEmpty() && !QFileInfo::exists(file);
}

} // namespace

Error engineError(int status, const QString& message, const QString& file) {
    if (fileHasGone(status, file))
        return Error(errors::connectionLost, "DB 연결 실패: DB 파일이나 그 폴더를 찾을 수 없습니다.\r\n" + file +
                                                 "\r\n네트워크 연결과 서버 컴퓨터를 확인하고, 연결이 돌아오면 다시 "
                                                 "시도하세요.");
    switch (status & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(errors::locked, "다른 사용자가 DB를 사용 중입니다. 잠시 후 다시 시도해 주세요.");
    case SQLITE_READONLY:
        return Error(errors::readOnly, "읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다.");
    case SQLITE_FULL:
        return Error(Error::DiskFull, "디스크 공간이 부족하여 저장할 수 없습니다.");
    case SQLITE_NOTADB:
        return Error(errors::wrongPassword, "DB 암호가 맞지 않거나 DB 파일이 손상되었습니다.");
    case SQLITE_CORRUPT:
        return Error(errors::damaged, "DB 파일이 손상되었습니다. 백업 자료로 복구해 주세요.");
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return Error(errors::general,
                     "DB 파일을 읽거나 쓸 수 없습니다. 디스크, 네트워크 연결과 폴더 권한을 확인해 주세요.");
    case SQLITE_CONSTRAINT:
        return Error(errors::constraint, "중복되거나 허용되지 않는 값입니다: " + message);
    default:
        return Error(statementErrorNumber(message), message);
    }
}

} // namespace db
