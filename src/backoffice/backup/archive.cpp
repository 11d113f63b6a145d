#include "backoffice/backup/archive.h"

#include "platform/db/committed_look.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/file_trouble.h"
#include "platform/db/page_log.h"
#include "platform/db/use_lock.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 runSize = 1 << 20; // one read or write of a copy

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

// A short write sets no errno: the rest is written, which tells the reason, and a drive that takes nothing more is
// full.
bool writeWhole(int handle, const char* bytes, qint64 size, qint64 at) {
    while (size > 0) {
        const ssize_t written = ::pwrite(handle, bytes, size_t(size), at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes += written;
        size -= written;
        at += written;
    }
    return true;
}

// Whether a write goes out to the drive as it is made, so that no till's commit to the same disk or link waits behind
// hundreds of MB; or later, with the verify's sync, when the tills wait and not for the drive.
enum class WrittenOut { AsItGoes, Later };
// Blocks that the log names have changed, and reading them back first would only cross a link once more.
enum class Compared { First, Not };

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

    // Puts the bytes in place. Compared first, they are not written where the draft holds them already, so that a
    // later pass over the whole file writes only the blocks in which the two differ.
    void put(const char* bytes, qint64 size, qint64 at, WrittenOut writtenOut, Compared compared = Compared::First) {
        if (compared == Compared::First) {
            m_held.resize(size);
            if (::pread(m_file.handle(), m_held.data(), size_t(size), at) == size &&
                std::memcmp(bytes, m_held.constData(), size_t(size)) == 0)
                return;
        }
        if (!writeWhole(m_file.handle(), bytes, size, at))
            throw cannotWrite();
        if (writtenOut == WrittenOut::AsItGoes)
            writeOut(size);
    }
    void cut(qint64 size) {
        if (::ftruncate(m_file.handle(), size) != 0)
            throw cannotWrite();
    }

    // Every page is read back, which the cipher also checks against its signature.
    void verify(const QString& password) {
        if (!sys::syncToDisk(m_file.handle()))
            throw cannotWrite();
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
    // Named by its folder, since a restore takes room beside the database and a backup in the backup folder. The
    // reason is the last call's, which set errno.
    Error cannotWrite() const {
        return {Error::DiskFull, QString("파일을 쓸 수 없습니다. 디스크의 남은 공간을 확인하세요: %1 (%2)")
                                     .arg(m_folder, qt_error_string(errno))};
    }

    // Starts writing out what was written, and once a few MB are on their way waits for them, so that no more than
    // that is ever waiting to be written. Only a pace: a drive that cannot do it is written out whole by the verify's
    // sync, which also reports a failed write.
    void writeOut(qint64 size) {
        constexpr qint64 onItsWay = 4 << 20;
        constexpr unsigned waitForIt = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
        m_notWaitedFor += size;
        if (m_notWaitedFor < onItsWay) {
            ::sync_file_range(m_file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
            return;
        }
        ::sync_file_range(m_file.handle(), 0, 0, waitForIt);
        m_notWaitedFor = 0;
    }

    QString m_folder;
    QTemporaryFile m_file;
    QByteArray m_held;
    qint64 m_notWaitedFor = 0;
};

// Copies a file that nobody writes, such as a backup to be restored.
void copyInto(Draft& draft, const QString& path, const JobProgress& progress) {
    QFile source(path);
    openToRead(source);
    const qint64 size = source.size();
    QByteArray run(runSize, Qt::Uninitialized);
    qint64 at = 0;
    for (qint64 read; (read = ::pread(source.handle(), run.data(), runSize, at)) != 0; at += read) {
        if (read < 0)
            throw Error::fileAccess(path, qt_error_string(errno));
        draft.put(run.constData(), read, at, WrittenOut::AsItGoes);
        progress.partDone(at + read, size);
    }
    draft.cut(at);
}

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

// Neighbouring blocks are read in one, so that a share is asked as seldom as it can be.
struct Run {
    qint64 at;
    qint64 size;
};

QList<Run> runsOf(QList<quint32> blocks) {
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    QList<Run> runs;
    for (const quint32 block : blocks) {
        const qint64 at = block * db::loggedBlockSize;
        if (!runs.isEmpty() && runs.last().at + runs.last().size == at && runs.last().size < runSize)
            runs.last().size += db::loggedBlockSize;
        else
            runs << Run{at, db::loggedBlockSize};
    }
    return runs;
}

struct ReadRun {
    qint64 at;
    QByteArray bytes;
};

// What the file is at a look. Any write of any program moves the stamp; the log names the blocks of this program's.
struct Moment {
    db::PageLogStamp stamp;
    std::optional<db::PageLogMark> logged; // where the log ended, when it named the last commit
    qint64 size;
};

// The passes over the file while the tills work, until a look that holds them finds nothing changed or passes run
// out. The first reads the whole file; each later one only the blocks that the log beside it names as written since
// the look before, so that the last look has only the few blocks written during the last pass to read, however large
// the file or slow its link, or none. Without the log to go by, such as after a program's commit that keeps none, a
// pass compares the whole file; so does the last look only when such a program commits at every look.
//
// Every block is read in a look of the engine (db::CommittedLook), a range of blocks at a time while the tills work,
// so that no pass reads a block that is not committed; and every block that changes between two looks is in the log
// or changes the stamp, so that what a look finds unchanged the copy already holds.
class Passes {
public:
    Passes(db::Connection& source, const QString& path, Draft& draft, const JobProgress& progress)
        : m_source(source), m_log(path), m_draft(draft), m_progress(progress) {
        source.whileWaiting([this] { waiting(); });
    }
    ~Passes() { m_source.whileWaiting({}); }
    Q_DISABLE_COPY_MOVE(Passes)

    void run() {
        Moment base = [&] {
            const db::CommittedLook look(m_source, Kind::Shared);
            return momentAt(look);
        }();
        told(false, wholePass([&](qint64 done, qint64 whole) { m_progress.partDone(done, whole); }));
        m_progress.stageDone();
        for (int pass = 2, restarts = 0;; ++pass) {
            const auto partDone = [&, slot = std::min(pass, lastPass) - 2](qint64 done, qint64 whole) {
                m_progress.partDone(slot * whole + std::min(done, whole), (lastPass - 1) * whole);
            };
            std::optional<QList<quint32>> written;
            std::optional<QList<ReadRun>> readWhileTheTillsWaited; // written to the drive once they are let go
            {
                const db::CommittedLook tillsWait(m_source, Kind::Held);
                const Moment now = momentAt(tillsWait);
                written = changedBetween(base, now);
                if (written && written->isEmpty()) {
                    told(true, 0);
                    return;
                }
                base = now;
                if (pass >= lastPass) {
                    if (written) {
                        readWhileTheTillsWaited = readRuns(tillsWait, runsOf(*written));
                        told(true, bytesIn(*readWhileTheTillsWaited));
                    } else if (!now.logged || restarts++ >= passesAfterARestart) {
                        m_progress.noted(Note::TillsWaitForAWholeCompare);
                        told(true, wholePass(partDone, &tillsWait));
                        m_progress.noted(Note::None);
                        return;
                    }
                    // Otherwise the log was started anew: the tills go while the file is compared, and the next look
                    // has the log to go by.
                }
            }
            if (readWhileTheTillsWaited)
                return putRuns(*readWhileTheTillsWaited, base.size, WrittenOut::AsItGoes);
            told(false, written ? blocksPass(runsOf(*written), partDone) : wholePass(partDone));
        }
    }

private:
    using Kind = db::CommittedLook::Kind;
    using Note = JobProgress::Note;
    using PartDone = std::function<void(qint64 done, qint64 whole)>;

    // Read in one look while the tills work: a till that commits meanwhile waits for one range at most.
    static constexpr qint64 rangeSize = 2 << 20;
    // The first pass, those after while the tills work, and the last look, which holds them.
    static constexpr int lastPass = 5;
    static constexpr int passesAfterARestart = 4;

    static void told(bool tillsWaited, qint64 bytesRead) {
        BackupPasses::current().passDone({.tillsWaited = tillsWaited, .bytesRead = bytesRead});
    }

    static qint64 bytesIn(const QList<ReadRun>& runs) {
        return std::accumulate(runs.begin(), runs.end(), qint64(0),
                               [](qint64 sum, const ReadRun& run) { return sum + run.bytes.size(); });
    }

    // Told by the engine each time it pauses for another program's lock.
    void waiting() {
        if (!m_waitingSince.isValid())
            m_waitingSince.start();
        else if (m_waitingSince.elapsed() > 500 && !m_toldWaiting) {
            m_toldWaiting = true;
            m_progress.noted(Note::WaitingForAnotherProgram);
        }
        ui::keepPainted();
    }

    void lookTaken() {
        m_waitingSince.invalidate();
        if (std::exchange(m_toldWaiting, false))
            m_progress.noted(Note::None);
    }

    Moment momentAt(const db::CommittedLook& look) {
        lookTaken();
        const db::PageLogStamp stamp = look.stamp();
        return {stamp, m_log.namesLastCommit(stamp) ? m_log.end() : std::nullopt, look.size()};
    }

    // The blocks that changed between two looks; none when that cannot be told without comparing the whole file.
    std::optional<QList<quint32>> changedBetween(const Moment& before, const Moment& now) const {
        if (now.stamp == before.stamp && now.size == before.size)
            return QList<quint32>();
        if (!before.logged || !now.logged)
            return std::nullopt;
        db::PageLogMark mark = *before.logged;
        std::optional<QList<quint32>> written = m_log.blocksSince(mark);
        // A commit that only cut the file names no block, yet changed it.
        if (written && written->isEmpty())
            return std::nullopt;
        return written;
    }

    // Compares the whole file, in ranges that each take a look of their own, or in the one given, which the tills wait
    // for, and so is not written out until the verify. Gives the bytes read.
    qint64 wholePass(const PartDone& partDone, const db::CommittedLook* held = nullptr) {
        QByteArray range(rangeSize, Qt::Uninitialized);
        qint64 at = 0, size = 0;
        for (;;) {
            qint64 read = 0;
            {
                std::optional<db::CommittedLook> own;
                const db::CommittedLook& look = held ? *held : own.emplace(m_source, Kind::Shared);
                if (!held)
                    lookTaken();
                size = look.size();
                read = std::clamp(size - at, qint64(0), rangeSize);
                look.read(range.data(), read, at);
            }
            if (read == 0)
                break;
            m_draft.put(range.constData(), read, at, held ? WrittenOut::Later : WrittenOut::AsItGoes);
            at += read;
            partDone(at, size);
        }
        m_draft.cut(size);
        return at;
    }

    // Reads the runs in looks of their own, a range at a time. Gives the bytes read.
    qint64 blocksPass(const QList<Run>& runs, const PartDone& partDone) {
        const qint64 whole = std::accumulate(runs.begin(), runs.end(), qint64(0),
                                             [](qint64 sum, const Run& run) { return sum + run.size; });
        qint64 done = 0, size = 0;
        for (qsizetype first = 0, next = 0; first < runs.size(); first = next) {
            QList<ReadRun> read;
            {
                const db::CommittedLook look(m_source, Kind::Shared);
                lookTaken();
                size = look.size();
                qint64 inRange = 0;
                for (next = first; next < runs.size() && inRange < rangeSize; inRange += runs[next++].size) {
                }
                read = readRuns(look, runs.mid(first, next - first));
            }
            putRuns(read, size, WrittenOut::AsItGoes);
            for (qsizetype run = first; run < next; ++run)
                done += runs[run].size;
            partDone(done, whole);
        }
        return done;
    }

    static QList<ReadRun> readRuns(const db::CommittedLook& look, const QList<Run>& runs) {
        QList<ReadRun> read;
        for (const Run& run : runs) {
            const qint64 size = std::clamp(look.size() - run.at, qint64(0), run.size);
            if (size == 0)
                continue;
            read << ReadRun{run.at, QByteArray(size, Qt::Uninitialized)};
            look.read(read.last().bytes.data(), size, run.at);
        }
        return read;
    }

    void putRuns(const QList<ReadRun>& runs, qint64 size, WrittenOut writtenOut) {
        for (const ReadRun& run : runs)
            m_draft.put(run.bytes.constData(), run.bytes.size(), run.at, writtenOut, Compared::Not);
        m_draft.cut(size);
    }

    db::Connection& m_source;
    const db::PageLog m_log;
    Draft& m_draft;
    const JobProgress& m_progress;
    QElapsedTimer m_waitingSince;
    bool m_toldWaiting = false;
};

} // namespace

const BackupPasses& BackupPasses::current() {
    static BackupPasses none;
    return sys::Override<BackupPasses>::valueOr(none);
}

QString backUpDatabase(const ShopFile& shop, const QString& folder, const JobProgress& progress) {
    db::Connection source(shop.path, shop.password, db::Access::InUse);
    sys::makeFolder(folder);
    // In the folder where the backup ends, so that the file crosses a link once.
    Draft copy(folder);
    Passes(source, shop.path, copy, progress).run();
    progress.stageDone();
    copy.verify(shop.password);
    progress.stageDone();

    const QString path = unusedDatedPath(folder + "/dbMain");
    copy.keepAs(path, QFile::permissions(shop.path));
    return path;
}

QString restoreDatabase(const ShopFile& shop, const QString& backup, const JobProgress& progress) {
    const db::UseLock nobodyElse(shop.path, db::UseLock::Kind::Exclusive);
    const QString folder = QFileInfo(shop.path).absolutePath();
    Draft copy(folder);
    copyInto(copy, backup, progress);
    progress.stageDone();
    copy.verify(shop.password);
    progress.stageDone();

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
