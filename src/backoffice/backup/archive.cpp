#include "backoffice/backup/archive.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/file_trouble.h"
#include "platform/db/page_log.h"
#include "platform/db/use_lock.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 blockSize = 1 << 20;

void openToRead(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw Error::fileAccess(file.fileName(), file.errorString());
}

void move(const QString& from, const QString& to) {
    if (QFile file(from); !file.rename(to))
        throw Error::fileAccess(to, file.errorString());
}

constexpr char draftTemplate[] = "/XXXXXX.part";

// The system frees the lock however the process ends, so a draft that nobody holds was left by a job that was killed.
// It takes the first byte, which the engine never locks when it verifies the draft as a database.
bool lockDraft(int handle) {
    struct flock first = {};
    first.l_type = F_WRLCK;
    first.l_len = 1;
    return ::fcntl(handle, F_OFD_SETLK, &first) == 0;
}

} // namespace

void removeAbandonedDrafts(const QString& folder) {
    // Only names that a draft gets, so a finished backup or anybody else's file stays.
    static const QRegularExpression draftName(R"(^[A-Za-z0-9]{6}\.part$)");
    for (const QString& name : QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden)) {
        const QString path = folder + '/' + name;
        if (!draftName.match(name).hasMatch())
            continue;
        QString trouble;
        const int draft = sys::openPlainFile(path, O_RDWR, 0666, &trouble);
        if (!trouble.isEmpty())
            db::tellFileTrouble({path, trouble + " 그대로 두었습니다."});
        if (draft < 0)
            continue;
        if (lockDraft(draft))
            QFile::remove(path); // held, so that no job takes it up meanwhile
        ::close(draft);
    }
}

namespace {

// A copy in the making. It has no database's name, and disappears, unless it is kept; what a killed job left behind
// is removed by the next job in that folder, and in the database's folder by the next start.
class Draft {
public:
    explicit Draft(const QString& folder) : m_folder(folder), m_file(folder + draftTemplate) {
        removeAbandonedDrafts(folder);
        if (!m_file.open())
            throw Error::fileAccess(folder, m_file.errorString());
        lockDraft(m_file.handle()); // not every drive has locks, and then a leftover stays
    }

    // Makes the draft a copy of the file, writing only the blocks in which the two differ: every block at first, and
    // at a later pass what was changed since.
    void fillFrom(
        const QString& path, const BlockDone& blockDone = [](qint64, qint64) {}) {
        QFile source(path);
        openToRead(source);
        fillFrom(source, blockDone);
    }
    // Gives the bytes read of the file.
    qint64 fillFrom(
        const QFile& source, const BlockDone& blockDone = [](qint64, qint64) {}) {
        return copy(source.handle(), source.fileName(), WrittenOut::Later, blockDone);
    }
    // Brings the draft up to date with the file by the blocks that were written into it, and gives it the file's
    // size. Gives the bytes read of the file.
    qint64 fillBlocks(
        const QFile& source, QList<quint32> blocks, qint64 size, const BlockDone& blockDone = [](qint64, qint64) {}) {
        std::sort(blocks.begin(), blocks.end());
        blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
        const qint64 toRead = blocks.size() * db::loggedBlockSize;
        QByteArray run(blockSize, Qt::Uninitialized);
        qint64 readSoFar = 0;
        // Neighbouring blocks in one read, so that a share is asked as seldom as it can be.
        for (qsizetype first = 0, next; first < blocks.size(); first = next) {
            const qint64 at = blocks[first] * db::loggedBlockSize;
            for (next = first + 1; next < blocks.size() && blocks[next] == blocks[next - 1] + 1 &&
                                   (next - first + 1) * db::loggedBlockSize <= blockSize;
                 ++next) {
            }
            const qint64 read = ::pread(source.handle(), run.data(), (next - first) * db::loggedBlockSize, at);
            if (read < 0)
                throw Error::fileAccess(source.fileName(), qt_error_string());
            if (read > 0 && ::pwrite(m_file.handle(), run.constData(), read, at) != read)
                throw cannotWrite(qt_error_string());
            readSoFar += read;
            blockDone(next * db::loggedBlockSize, toRead);
        }
        if (::ftruncate(m_file.handle(), size) != 0)
            throw cannotWrite(qt_error_string());
        return readSoFar;
    }
    // By its handle: until it is verified, a draft has no name where the system allows that, so that it is gone
    // however the job ends. Written out to the disk as it goes: flushed at once, a whole file would hold up the
    // flushes of the tills' saves on the same disk for as long as that takes.
    void fillFrom(const Draft& other, const BlockDone& blockDone) {
        copy(other.m_file.handle(), other.m_folder, WrittenOut::AsItGoes, blockDone);
    }

    // Every page is read back, which the cipher also checks against its signature.
    void verify(const QString& password) {
        if (!sys::syncToDisk(m_file.handle()))
            throw cannotWrite(qt_error_string());
        try {
            db::Connection copy(m_file.fileName(), password, db::Access::ReadOnly);
            if (const QString verdict = copy.value("PRAGMA quick_check(1)").text(); verdict != "ok")
                throw Error(db::errors::damaged, verdict);
            copy.query("SELECT 1 FROM options, staff, sale LIMIT 1");
        } catch (const Error& error) {
            throw Error(db::errors::damaged,
                        "손상되었거나 이 프로그램의 자료가 아닙니다. (" + error.description() + ')');
        }
    }

    void keepAs(const QString& path, QFile::Permissions permissions) {
        m_file.setPermissions(permissions); // not every drive has them
        if (!m_file.rename(path))
            throw Error::fileAccess(path, m_file.errorString());
        m_file.setAutoRemove(false);
    }

private:
    // Named by its folder, since a backup takes room beside the database as well as in the backup folder.
    Error cannotWrite(const QString& reason) const {
        return {Error::DiskFull,
                QString("파일을 쓸 수 없습니다. 디스크의 남은 공간을 확인하세요: %1 (%2)").arg(m_folder, reason)};
    }

    enum class WrittenOut { Later, AsItGoes };

    qint64 copy(int source, const QString& sourceName, WrittenOut writtenOut, const BlockDone& blockDone) {
        QByteArray block(blockSize, Qt::Uninitialized), held(blockSize, Qt::Uninitialized);
        struct stat status = {}; // a source that cannot be read fails at its first block
        ::fstat(source, &status);
        qint64 at = 0;
        for (qint64 read; (read = ::pread(source, block.data(), blockSize, at)) != 0;
             at += read, blockDone(at, status.st_size)) {
            if (read < 0)
                throw Error::fileAccess(sourceName, qt_error_string());
            if (::pread(m_file.handle(), held.data(), read, at) == read &&
                std::memcmp(block.constData(), held.constData(), read) == 0)
                continue;
            if (::pwrite(m_file.handle(), block.constData(), read, at) != read)
                throw cannotWrite(qt_error_string());
            if (writtenOut == WrittenOut::AsItGoes)
                writeOut(at, read);
        }
        if (::ftruncate(m_file.handle(), at) != 0)
            throw cannotWrite(qt_error_string());
        return at;
    }

    // Starts writing the block out and waits for the one before, so that one block at a time is on its way. Only a
    // pace: a drive that cannot do it is written out whole by the verify's fsync, which also reports a failed write.
    void writeOut(qint64 at, qint64 size) {
        constexpr unsigned waitForIt = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
        if (::sync_file_range(m_file.handle(), at, size, SYNC_FILE_RANGE_WRITE) == 0 && at > 0)
            ::sync_file_range(m_file.handle(), at - blockSize, blockSize, waitForIt);
    }

    QString m_folder;
    QTemporaryFile m_file;
};

QString unusedDatedPath(const QString& stem) {
    const QString dated = stem + sys::now().toString("_yyyyMMdd_HHmmss");
    QString path = dated + ".mdb";
    for (int number = 2; QFile::exists(path); ++number)
        path = dated + QString("_%1.mdb").arg(number);
    return path;
}

// The journal of an interrupted save belongs to its database: left behind, it would be played into the next one. So
// does the log of the blocks written into it.
// Only plain files: what else stands beside it is left alone, and the database itself is not replaced.
void moveWithJournal(const QString& from, const QString& to) {
    if (const QString trouble = sys::notAPlainFile(from); !trouble.isEmpty())
        throw Error::fileAccess(from, trouble);
    if (QFile::exists(from))
        move(from, to);
    for (const auto& beside : {+[](const QString& file) { return file + "-journal"; }, &db::pageLogOf}) {
        if (const QString trouble = sys::notAPlainFile(beside(from)); !trouble.isEmpty())
            db::tellFileTrouble({beside(from), trouble + " 그대로 두었습니다."});
        else if (QFile::exists(beside(from)))
            move(beside(from), beside(to));
    }
}

// What the file is at a moment: the engine's count of other connections' commits, and the file's size and time, which
// also move for a write that was undone since, such as a crashed till's half commit.
struct FileMoment {
    qint64 commits;
    qint64 size;
    timespec written;

    bool operator==(const FileMoment& other) const {
        return commits == other.commits && size == other.size && written.tv_sec == other.written.tv_sec &&
               written.tv_nsec == other.written.tv_nsec;
    }
};

FileMoment momentOf(db::Connection& connection, const QFile& file) {
    const qint64 commits = connection.value("PRAGMA data_version").integer();
    struct stat status = {};
    if (::fstat(file.handle(), &status) != 0)
        throw Error::fileAccess(file.fileName(), qt_error_string());
    return {commits, status.st_size, status.st_mtim};
}

// Passes over the file while the tills work, until one saw nothing written to it or passes run out. The first reads
// the whole file; each later one only the blocks that the log beside it names as written since the one before began,
// which take little time, so that the write lock at last has only the few blocks written during the last pass to copy,
// however large the file or slow its drive, or none. Without the log, or with writes it does not name, such as a
// program's that keeps none, each pass and the last, while the tills wait, compares the whole file.
constexpr int passesWhileTheTillsWork = 4;

// Only the passes while the tills work tell of their blocks, so that their wait does not grow by what that costs.
void copyWhileTheTillsWork(db::Connection& source, const QString& path, Draft& taken, const StageDone& stageDone,
                           const BlockDone& blockDone) {
    // Open until the tills are let go: closing any handle of the file frees the engine's locks on it in this process.
    QFile file(path);
    openToRead(file);
    const db::PageLog log(path);
    const auto told = [](bool tillsWaited, qint64 bytesRead) {
        BackupPasses::current().passDone({.tillsWaited = tillsWaited, .bytesRead = bytesRead});
    };
    // Each look holds the tills for a moment, so that no commit is half done in the file or in its log meanwhile.
    // What the file was at the last look, and where the log then ended, when it named every commit.
    FileMoment before{};
    std::optional<db::PageLogMark> logged;
    const auto lookAfresh = [&] {
        before = momentOf(source, file);
        logged = log.namesEveryCommitOf(file) ? log.end() : std::nullopt;
    };
    {
        const db::Transaction tillsWait(source);
        lookAfresh();
    }
    told(false, taken.fillFrom(file, blockDone));
    stageDone();
    for (int pass = 2;; ++pass) {
        std::optional<QList<quint32>> written; // since the last look, when the log names them all
        qint64 size = 0;
        {
            const db::Transaction tillsWait(source);
            const FileMoment now = momentOf(source, file);
            if (logged && log.namesEveryCommitOf(file))
                written = log.blocksSince(*logged);
            if (written && written->isEmpty() && now != before)
                written.reset(); // a write that the log does not name
            if ((written && written->isEmpty()) || (!written && now == before)) {
                told(true, 0);
                return;
            }
            // By the engine: a share's client may tell the file's size as it was a moment ago.
            size = source.value("PRAGMA page_count").integer() * db::loggedBlockSize;
            if (pass > passesWhileTheTillsWork) {
                told(true, written ? taken.fillBlocks(file, *written, size) : taken.fillFrom(file));
                return;
            }
            if (written)
                before = now;
            else
                lookAfresh(); // for the whole pass that follows
        }
        told(false, written ? taken.fillBlocks(file, *written, size, blockDone) : taken.fillFrom(file, blockDone));
    }
}

} // namespace

const BackupPasses& BackupPasses::current() {
    static BackupPasses none;
    return sys::Override<BackupPasses>::valueOr(none);
}

QString backUpDatabase(const ShopFile& shop, const QString& folder, const StageDone& stageDone,
                       const BlockDone& blockDone) {
    db::Connection source(shop.path, shop.password, db::Access::InUse);
    sys::makeFolder(folder);
    // The tills wait only while a copy beside the file is seen to be whole, so that a slow backup drive never holds
    // them up.
    Draft taken(QFileInfo(shop.path).absolutePath());
    copyWhileTheTillsWork(source, shop.path, taken, stageDone, blockDone);
    stageDone();
    Draft copy(folder);
    copy.fillFrom(taken, blockDone);
    stageDone();
    copy.verify(shop.password);
    stageDone();

    const QString path = unusedDatedPath(folder + "/dbMain");
    copy.keepAs(path, QFile::permissions(shop.path));
    return path;
}

QString restoreDatabase(const ShopFile& shop, const QString& backup, const StageDone& stageDone,
                        const BlockDone& blockDone) {
    const db::UseLock nobodyElse(shop.path, db::UseLock::Kind::Exclusive);
    const QString folder = QFileInfo(shop.path).absolutePath();
    Draft copy(folder);
    copy.fillFrom(backup, blockDone);
    stageDone();
    copy.verify(shop.password);
    stageDone();

    const bool replaces = QFile::exists(shop.path);
    const QFile::Permissions permissions = QFile::permissions(replaces ? shop.path : backup) | QFile::WriteOwner;
    const QString kept = unusedDatedPath(folder + "/dbMain_복구전");
    try {
        moveWithJournal(shop.path, kept);
        copy.keepAs(shop.path, permissions);
    } catch (const Error&) {
        moveWithJournal(kept, shop.path);
        throw;
    }
    return replaces ? kept : QString();
}
