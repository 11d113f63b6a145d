#include "platform/db/page_log.h"

#include "platform/db/file_trouble.h"
#include "platform/system/files.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace db {
namespace {

using Record = quint32; // little-endian, so that a position rounded down to a multiple of 4 starts one
constexpr qint64 recordSize = sizeof(Record);
// A log that reaches this is started anew: read only from a mark, it need not hold more than a backup's passes.
constexpr qint64 longestLog = 4 << 20;

// Each commit's blocks end with the mark and the file's stamp as that commit left it. A writer that finds another
// stamp before it writes, left by a program that keeps no log, by a commit cut short or by anybody's write that the
// log does not name, starts the log anew. The mark names the layout of the stamp after it: a log of another layout
// ends with no stamp that a reader or writer knows, and so is not trusted, and started anew.
constexpr Record stampMark = 0xFFFFFFFD;
constexpr qint64 headerAt = pageLogStampAt;
constexpr qint64 headerSize = sizeof(PageLogStamp::header);
constexpr qint64 stampSize = headerSize + 5 * sizeof(qint64);
constexpr qint64 stampRecords = 1 + stampSize / recordSize;
using StampRecords = std::array<Record, stampRecords>;

StampRecords recordsOf(const PageLogStamp& stamp) {
    StampRecords records = {qToLittleEndian(stampMark)};
    char* at = reinterpret_cast<char*>(&records[1]);
    std::memcpy(at, stamp.header.data(), headerSize);
    at += headerSize;
    for (const qint64 value :
         {stamp.size, stamp.writtenSeconds, stamp.writtenNanoseconds, stamp.changedSeconds, stamp.changedNanoseconds}) {
        qToLittleEndian(value, at);
        at += sizeof(value);
    }
    return records;
}

std::optional<PageLogStamp> stampOfRecords(const StampRecords& records) {
    if (qFromLittleEndian(records[0]) != stampMark)
        return std::nullopt;
    PageLogStamp stamp;
    const char* at = reinterpret_cast<const char*>(&records[1]);
    std::memcpy(stamp.header.data(), at, headerSize);
    at += headerSize;
    for (qint64* value : {&stamp.size, &stamp.writtenSeconds, &stamp.writtenNanoseconds, &stamp.changedSeconds,
                          &stamp.changedNanoseconds}) {
        *value = qFromLittleEndian<qint64>(at);
        at += sizeof(*value);
    }
    return stamp;
}

// Asks a main file whether its path was found to name another file, and for its stamp; the engine passes an operation
// it does not know on.
constexpr int replacedControl = 0x7A6B0001;
constexpr int stampControl = 0x7A6B0002;

// The stamp that ends the log's records before `end`; none when they end otherwise.
std::optional<PageLogStamp> stampEndingAt(int log, qint64 end) {
    StampRecords tail = {};
    if (end < recordSize * (1 + stampRecords) ||
        ::pread(log, tail.data(), sizeof(tail), end - qint64(sizeof(tail))) != qint64(sizeof(tail)))
        return std::nullopt;
    return stampOfRecords(tail);
}

// The stamp at the log's end, which the last commit that it names left; none when the log ends otherwise.
std::optional<PageLogStamp> lastStampOf(int log) {
    struct stat status = {};
    if (::fstat(log, &status) != 0)
        return std::nullopt;
    return stampEndingAt(log, status.st_size / recordSize * recordSize);
}

Record generationAfter(const std::optional<Record>& last) {
    if (last)
        return *last + 1;
    return QRandomGenerator::system()->generate();
}

// A share's client may hold writes back from a reader on the server until they are synced; a disk of this PC is one
// cache for all its programs.
bool onAShare(int handle) {
    struct statfs system = {};
    if (::fstatfs(handle, &system) != 0)
        return true;
    switch (static_cast<unsigned long>(system.f_type)) {
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case SMB_SUPER_MAGIC:
    case NFS_SUPER_MAGIC:
    case 0x65735546: // FUSE
        return true;
    default:
        return false;
    }
}

bool writeWhole(int handle, const void* data, qint64 size, qint64 at) {
    return ::pwrite(handle, data, size_t(size), at) == size;
}

// A main database file, with the blocks written into it since they were last logged. The engine writes into it only
// while it holds the file's exclusive lock, which it keeps until those are logged, so writers never interleave.
struct LoggedFile : sqlite3_file {
    sqlite3_file* below = nullptr; // the default system's own, in the memory that follows
    bool isMainDatabase = false;
    std::string logPath;
    mode_t mode = 0644;
    long long group = -1; // the database's
    int log = -1;
    bool syncsLog = false;
    // The engine's own descriptor of the main file, which is not ours to close; -1 when it was not seen opened, and
    // the path is then looked at.
    int handle = -1;
    std::vector<Record> written;
    bool truncated = false;
    // Looked at before the first write under each exclusive lock.
    bool stampLooked = false;
    bool unloggedBefore = false;
    // The main file as it was opened. The engine finds its journal by the path, so once the path names another file,
    // as when the shop's folder is swapped under a running till, a journal left there would be played into this one.
    std::string path;
    std::optional<std::pair<dev_t, ino_t>> opened;
    bool replaced = false;

    ~LoggedFile() {
        if (log >= 0)
            ::close(log);
    }

    // Before each transaction and before a journal beside it is played back, under the first lock that each takes.
    // A file that has gone is left to the engine, which tells it as gone.
    bool pathNamesAnotherFile() {
        if (struct stat named = {}; !replaced && opened && ::stat(path.c_str(), &named) == 0 &&
                                    std::pair(named.st_dev, named.st_ino) != *opened) {
            replaced = true;
            tellFileTrouble({QString::fromStdString(path), "다른 DB 파일로 바뀌었습니다. 열려 있던 파일에는 더 쓰지 "
                                                           "않고, 지금 그 자리에 있는 파일을 새로 엽니다."});
        }
        return replaced;
    }

    std::optional<PageLogStamp> stampOfFile() {
        PageLogStamp stamp; // a new file's header is all zero, as the engine reads what lies past the end
        const int read = below->pMethods->xRead(below, stamp.header.data(), int(headerSize), headerAt);
        struct stat status = {};
        if ((read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ) ||
            (handle >= 0 ? ::fstat(handle, &status) : ::stat(path.c_str(), &status)) != 0)
            return std::nullopt;
        stamp.size = status.st_size;
        stamp.writtenSeconds = status.st_mtim.tv_sec;
        stamp.writtenNanoseconds = status.st_mtim.tv_nsec;
        stamp.changedSeconds = status.st_ctim.tv_sec;
        stamp.changedNanoseconds = status.st_ctim.tv_nsec;
        return stamp;
    }

    // Before the first write of this lock: a stamp that the log does not end with is another program's commit, one
    // cut short, or any other write, whose blocks the log does not name.
    void lookAtStamp() {
        if (stampLooked)
            return;
        stampLooked = true;
        const std::optional<PageLogStamp> stamp = stampOfFile();
        unloggedBefore = !openLog() || !stamp || lastStampOf(log) != stamp;
    }

    void noteWritten(sqlite3_int64 at, int size) {
        for (sqlite3_int64 block = at / loggedBlockSize; block * loggedBlockSize < at + size; ++block)
            written.push_back(Record(block));
    }

    // A commit never fails for its log: one that the log does not end with leaves a stamp that the log does not end
    // with either, so a backup compares the whole file and the next writer starts the log anew.
    void logWritten() {
        stampLooked = false;
        if (!std::exchange(truncated, false) && written.empty())
            return;
        std::sort(written.begin(), written.end());
        written.erase(std::unique(written.begin(), written.end()), written.end());
        if (!appendWritten() && log >= 0)
            ::ftruncate(log, 0);
        written.clear();
    }

    bool openLog() {
        // One removed or moved away is not written on unseen: the backups would never find it.
        if (struct stat open = {}, named = {};
            log >= 0 && (::fstat(log, &open) != 0 || ::lstat(logPath.c_str(), &named) != 0 ||
                         open.st_ino != named.st_ino || open.st_dev != named.st_dev)) {
            ::close(log);
            log = -1;
        }
        if (log < 0) {
            // With the database's own permissions, as the engine gives its journal, so that every user can write it.
            // Whoever may write the shop's folder may put a link there, to have every till cut the file it names.
            const QString path = QString::fromStdString(logPath);
            QString trouble;
            log = sys::openPlainFile(path, O_RDWR | O_CREAT, mode, &trouble);
            if (!trouble.isEmpty())
                tellFileTrouble({path, trouble + " 그대로 두고, 백업은 DB 파일 전체를 비교합니다."});
            if (log < 0)
                return false;
            if (struct stat status = {}; group >= 0 && ::fstat(log, &status) == 0 && status.st_gid != gid_t(group))
                Q_UNUSED(::fchown(log, uid_t(-1), gid_t(group))); // as the database's, so that its users share it
            syncsLog = onAShare(log);
        }
        return true;
    }

    bool appendWritten() {
        if (log < 0 && !openLog()) // looked at by the first write under this lock
            return false;
        struct stat status = {};
        if (::fstat(log, &status) != 0)
            return false;
        if (status.st_size == 0 && (status.st_mode & 0777) != mode)
            ::fchmod(log, mode);
        qint64 end = status.st_size / recordSize * recordSize;
        // After the sync, so that the time is that of the last write.
        const std::optional<PageLogStamp> stamp = stampOfFile();
        if (!stamp)
            return false;
        for (Record& block : written)
            block = qToLittleEndian(block);
        const StampRecords ending = recordsOf(*stamp);
        written.insert(written.end(), ending.begin(), ending.end());
        const auto records = qint64(written.size()) * recordSize;
        const bool unlogged = std::exchange(unloggedBefore, false);
        if (unlogged || end < recordSize || end + records > longestLog) {
            std::optional<Record> last;
            if (Record first = 0; end >= recordSize && ::pread(log, &first, recordSize, 0) == recordSize)
                last = qFromLittleEndian(first);
            const Record generation = qToLittleEndian(generationAfter(last));
            if (::ftruncate(log, 0) != 0 || !writeWhole(log, &generation, recordSize, 0))
                return false;
            end = recordSize;
        }
        return writeWhole(log, written.data(), records, end) && (!syncsLog || ::fdatasync(log) == 0);
    }
};

sqlite3_vfs* below(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

LoggedFile& logged(sqlite3_file* file) {
    return *static_cast<LoggedFile*>(file);
}

sqlite3_file* below(sqlite3_file* file) {
    return logged(file).below;
}

const sqlite3_io_methods& methodsBelow(sqlite3_file* file) {
    return *below(file)->pMethods;
}

constexpr int belowOffset = (sizeof(LoggedFile) + 7) / 8 * 8;

const sqlite3_io_methods loggedMethods = {
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
            logged(file).logWritten(); // the engine unlocks first, so there is nothing left
            const int status = methodsBelow(file).xClose(below(file));
            logged(file).~LoggedFile();
            return status;
        },
    .xRead = [](sqlite3_file* file, void* into, int size,
                sqlite3_int64 at) { return methodsBelow(file).xRead(below(file), into, size, at); },
    .xWrite =
        [](sqlite3_file* file, const void* from, int size, sqlite3_int64 at) {
            if (logged(file).replaced)
                return SQLITE_READONLY_DBMOVED;
            // Noted before the write, which may be half done when it fails.
            if (logged(file).isMainDatabase) {
                logged(file).lookAtStamp();
                logged(file).noteWritten(at, size);
            }
            return methodsBelow(file).xWrite(below(file), from, size, at);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            if (logged(file).replaced)
                return SQLITE_READONLY_DBMOVED;
            if (logged(file).isMainDatabase) {
                logged(file).lookAtStamp();
                logged(file).truncated = true;
            }
            return methodsBelow(file).xTruncate(below(file), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            const int status = methodsBelow(file).xSync(below(file), flags);
            logged(file).logWritten();
            return status;
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return methodsBelow(file).xFileSize(below(file), size); },
    .xLock =
        [](sqlite3_file* file, int level) {
            if (logged(file).isMainDatabase && level == SQLITE_LOCK_SHARED && logged(file).pathNamesAnotherFile())
                return SQLITE_READONLY_DBMOVED;
            return methodsBelow(file).xLock(below(file), level);
        },
    .xUnlock =
        [](sqlite3_file* file, int level) {
            // While the exclusive lock is still held, without which nothing was written.
            logged(file).logWritten();
            return methodsBelow(file).xUnlock(below(file), level);
        },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return methodsBelow(file).xCheckReservedLock(below(file), held); },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            if (operation == replacedControl) {
                *static_cast<int*>(argument) = logged(file).replaced;
                return SQLITE_OK;
            }
            if (operation == stampControl) {
                const std::optional<PageLogStamp> stamp =
                    logged(file).isMainDatabase ? logged(file).stampOfFile() : std::nullopt;
                if (!stamp)
                    return SQLITE_IOERR;
                *static_cast<PageLogStamp*>(argument) = *stamp;
                return SQLITE_OK;
            }
            return methodsBelow(file).xFileControl(below(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return methodsBelow(file).xSectorSize(below(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return methodsBelow(file).xDeviceCharacteristics(below(file)); },
    .xShmMap =
        [](sqlite3_file* file, int page, int pageSize, int extend, void volatile** at) {
            return methodsBelow(file).iVersion < 2
                       ? SQLITE_IOERR
                       : methodsBelow(file).xShmMap(below(file), page, pageSize, extend, at);
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
            return methodsBelow(file).iVersion < 2 ? SQLITE_IOERR
                                                   : methodsBelow(file).xShmLock(below(file), offset, count, flags);
        },
    .xShmBarrier =
        [](sqlite3_file* file) {
            if (methodsBelow(file).iVersion >= 2)
                methodsBelow(file).xShmBarrier(below(file));
        },
    .xShmUnmap =
        [](sqlite3_file* file, int remove) {
            return methodsBelow(file).iVersion < 2 ? SQLITE_OK : methodsBelow(file).xShmUnmap(below(file), remove);
        },
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 at, int size, void** into) {
            if (methodsBelow(file).iVersion < 3) {
                *into = nullptr;
                return SQLITE_OK;
            }
            return methodsBelow(file).xFetch(below(file), at, size, into);
        },
    .xUnfetch =
        [](sqlite3_file* file, sqlite3_int64 at, void* from) {
            return methodsBelow(file).iVersion < 3 ? SQLITE_OK : methodsBelow(file).xUnfetch(below(file), at, from);
        },
};

// Set while the engine opens a main database file, which an installer may have made a link; and the descriptor that
// it got last, which is the one it keeps.
thread_local bool openingMainDatabase = false;
thread_local int openedMainHandle = -1;

// The engine opens its journals and every other file beside the database through this. None is a link, nor anything
// else than a plain file, for the engine would write into what that names, or wait on it.
int openForTheEngine(const char* name, int flags, int mode) {
    if (openingMainDatabase)
        return openedMainHandle = ::open(name, flags, mode);
    const QString path = QString::fromUtf8(name);
    QString trouble;
    int handle = sys::openPlainFile(path, flags, unsigned(mode), &trouble);
    // Only read: a folder to sync, which may well be a link, and the system's source of chance.
    if (struct stat status = {}; handle < 0 && (flags & (O_ACCMODE | O_CREAT)) == O_RDONLY &&
                                 ::stat(name, &status) == 0 && (S_ISDIR(status.st_mode) || S_ISCHR(status.st_mode))) {
        trouble.clear();
        handle = ::open(name, flags, mode_t(mode));
    }
    if (!trouble.isEmpty()) {
        const int failure = errno;
        tellFileTrouble({path, trouble + " 그대로 두었으므로 DB에 저장할 수 없습니다."});
        errno = failure;
    }
    return handle;
}

int openLogged(sqlite3_vfs* vfs, const char* name, sqlite3_file* into, int flags, int* outFlags) {
    auto* file = new (into) LoggedFile;
    file->pMethods = nullptr;
    file->below = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(into) + belowOffset);
    file->isMainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0 && name != nullptr;
    if (file->isMainDatabase) {
        file->path = name;
        file->logPath = pageLogOf(QString::fromUtf8(name)).toStdString();
        if (struct stat status = {}; ::stat(name, &status) == 0) {
            file->mode = status.st_mode & 0777;
            file->group = status.st_gid;
        }
    }
    openingMainDatabase = file->isMainDatabase;
    openedMainHandle = -1;
    const int status = below(vfs)->xOpen(below(vfs), name, file->below, flags, outFlags);
    openingMainDatabase = false;
    if (status != SQLITE_OK || file->below->pMethods == nullptr) {
        if (file->below->pMethods)
            file->below->pMethods->xClose(file->below);
        file->~LoggedFile();
        into->pMethods = nullptr;
        return status != SQLITE_OK ? status : SQLITE_CANTOPEN;
    }
    if (struct stat status = {}; file->isMainDatabase && ::stat(name, &status) == 0)
        file->opened = std::pair(status.st_dev, status.st_ino);
    // The engine may have taken up a descriptor of its own that it kept, and then opened none.
    if (struct stat status = {}; file->isMainDatabase && openedMainHandle >= 0 &&
                                 ::fstat(openedMainHandle, &status) == 0 &&
                                 std::pair(status.st_dev, status.st_ino) == file->opened)
        file->handle = openedMainHandle;
    file->pMethods = &loggedMethods;
    return SQLITE_OK;
}

} // namespace

std::optional<PageLogStamp> stampOf(sqlite3_file* mainFile) {
    PageLogStamp stamp;
    if (mainFile == nullptr || mainFile->pMethods != &loggedMethods ||
        mainFile->pMethods->xFileControl(mainFile, stampControl, &stamp) != SQLITE_OK)
        return std::nullopt;
    return stamp;
}

bool foundAnotherFileAtItsPath(sqlite3* connection) {
    int replaced = 0;
    return sqlite3_file_control(connection, "main", replacedControl, &replaced) == SQLITE_OK && replaced != 0;
}

QString pageLogOf(const QString& databaseFile) {
    return databaseFile + "-pages";
}

void logWrittenPages() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        sqlite3_vfs made = {
            .iVersion = std::min(system->iVersion, 3),
            .szOsFile = belowOffset + system->szOsFile,
            .mxPathname = system->mxPathname,
            .zName = "logged",
            .pAppData = system,
            .xOpen = openLogged,
            .xDelete = [](sqlite3_vfs* vfs, const char* name,
                          int syncFolder) { return below(vfs)->xDelete(below(vfs), name, syncFolder); },
            .xAccess = [](sqlite3_vfs* vfs, const char* name, int flags,
                          int* result) { return below(vfs)->xAccess(below(vfs), name, flags, result); },
            .xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size,
                                char* into) { return below(vfs)->xFullPathname(below(vfs), name, size, into); },
            .xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return below(vfs)->xDlOpen(below(vfs), name); },
            .xDlError = [](sqlite3_vfs* vfs, int size,
                           char* into) { return below(vfs)->xDlError(below(vfs), size, into); },
            .xDlSym = [](sqlite3_vfs* vfs, void* library,
                         const char* symbol) { return below(vfs)->xDlSym(below(vfs), library, symbol); },
            .xDlClose = [](sqlite3_vfs* vfs, void* library) { return below(vfs)->xDlClose(below(vfs), library); },
            .xRandomness = [](sqlite3_vfs* vfs, int size,
                              char* into) { return below(vfs)->xRandomness(below(vfs), size, into); },
            .xSleep = [](sqlite3_vfs* vfs, int microseconds) { return below(vfs)->xSleep(below(vfs), microseconds); },
            .xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return below(vfs)->xCurrentTime(below(vfs), now); },
            .xGetLastError = [](sqlite3_vfs* vfs, int size,
                                char* into) { return below(vfs)->xGetLastError(below(vfs), size, into); },
            .xCurrentTimeInt64 = [](sqlite3_vfs* vfs,
                                    sqlite3_int64* now) { return below(vfs)->xCurrentTimeInt64(below(vfs), now); },
            .xSetSystemCall =
                [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
                    return below(vfs)->xSetSystemCall(below(vfs), name, call);
                },
            .xGetSystemCall = [](sqlite3_vfs* vfs,
                                 const char* name) { return below(vfs)->xGetSystemCall(below(vfs), name); },
            .xNextSystemCall = [](sqlite3_vfs* vfs,
                                  const char* name) { return below(vfs)->xNextSystemCall(below(vfs), name); },
        };
        return made;
    }();
    static const bool registered = [] {
        sqlite3_vfs* system = below(&vfs);
        if (system->iVersion >= 3)
            system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openForTheEngine));
        return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    }();
    Q_UNUSED(registered);
}

PageLog::PageLog(const QString& databaseFile) : m_path(pageLogOf(databaseFile)) {
    open();
}

void PageLog::open() const {
    m_file.close();
    // None, and it is not followed; nor is a link, nor what is not a plain file, which no writer of ours writes.
    if (const int log = sys::openPlainFile(m_path, O_RDONLY); log >= 0)
        m_file.open(log, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// Writers log into the file at the path, and a log removed or replaced there, which may still end with the file's
// stamp, no longer names what they write.
bool PageLog::isAtItsPath() const {
    struct stat open = {}, named = {};
    return m_file.isOpen() && ::fstat(m_file.handle(), &open) == 0 &&
           ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

std::optional<PageLogMark> PageLog::end() const {
    if (!m_file.isOpen())
        return std::nullopt;
    struct stat status = {};
    Record first = 0;
    if (::fstat(m_file.handle(), &status) != 0 || ::pread(m_file.handle(), &first, recordSize, 0) != recordSize)
        return std::nullopt;
    const qint64 end = status.st_size / recordSize * recordSize;
    return PageLogMark{qFromLittleEndian(first), end, stampEndingAt(m_file.handle(), end)};
}

std::optional<QList<quint32>> PageLog::blocksSince(PageLogMark& mark) const {
    const std::optional<PageLogMark> now = end();
    if (!now || !mark.stamp || now->generation != mark.generation || now->end < mark.end ||
        stampEndingAt(m_file.handle(), mark.end) != mark.stamp)
        return std::nullopt;
    std::vector<Record> records(size_t((now->end - mark.end) / recordSize));
    const auto size = qint64(records.size()) * recordSize;
    if (size > 0 && ::pread(m_file.handle(), records.data(), size_t(size), mark.end) != size)
        return std::nullopt;
    mark = *now;
    QList<quint32> blocks;
    blocks.reserve(qsizetype(records.size()));
    for (size_t at = 0; at < records.size(); ++at) {
        if (const Record record = qFromLittleEndian(records[at]); record != stampMark)
            blocks << record;
        else
            at += stampRecords - 1;
    }
    return blocks;
}

// The log at the path is the one that the writers keep, so it is read at once: one made anew has another generation,
// and a mark of the one read before is not found in it.
bool PageLog::namesLastCommit(const PageLogStamp& fileStamp) const {
    if (!isAtItsPath())
        open();
    return isAtItsPath() && lastStampOf(m_file.handle()) == fileStamp;
}

} // namespace db
