// The log of the blocks that this program's connections write into a database file, kept beside it, so that a backup
// brings its copy up to date by reading those blocks alone rather than comparing the whole file while the tills wait.
#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <array>

#include <optional>

struct sqlite3;
struct sqlite3_file;

namespace db {

// The log is read in blocks of this size: the engine's page, pinned by the cipher settings.
constexpr qint64 loggedBlockSize = 4096;

// Beside the database, named after it: `<file>-pages`.
QString pageLogOf(const QString& databaseFile);

// Makes every connection of this process log what it writes into a main database file. Before the first one opens.
void logWrittenPages();

// Whether the path of a connection's main file was found, before a transaction or the playback of a journal, to name
// another file than the one it holds open. Nothing more is then written through it.
bool foundAnotherFileAtItsPath(sqlite3* connection);

// What a commit leaves in the file, by which the log tells that the last commit is one that it names: the bytes of
// the engine's change counter and what follows it in the header, which every commit of every program changes, the
// cipher or not; and the file's size and times of its last write and last change, read after the commit's sync, which
// every other write moves, such as the undoing of a transaction that spilled into the file, and which the header may
// not show. A copy put back with the file's own times gives it the header, size and write time of a look before; the
// change time no program sets.
struct PageLogStamp {
    std::array<char, 16> header = {};
    qint64 size = 0;
    qint64 writtenSeconds = 0;
    qint64 writtenNanoseconds = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;

    friend bool operator==(const PageLogStamp&, const PageLogStamp&) = default;
};
constexpr qint64 pageLogStampAt = 24;

// The stamp of a main database file that a connection holds open, read through the engine's own open file, under a
// lock of the engine that keeps writers out; none when it is not this layer's, or cannot be read.
std::optional<PageLogStamp> stampOf(sqlite3_file* mainFile);

// Where a reader of the log had come to.
struct PageLogMark {
    quint32 generation; // the log's first record, a new one each time a writer starts it anew
    qint64 end;
    // What the log held just before the end: the stamp of the commit named last there. Each commit's stamp chains its
    // records to those before, so that a log put back from an older copy, or started anew, is not taken for the same
    // once it has grown past the mark again.
    std::optional<PageLogStamp> stamp;
};

// Reads the log of one database file. It follows the path: a log found there to be another file than the one read,
// as when it was removed or replaced, is read in its place, and the one read before, which may still end with the
// file's stamp, no longer.
class PageLog {
public:
    explicit PageLog(const QString& databaseFile);

    // Where the log ends now; none without a log.
    std::optional<PageLogMark> end() const;
    // The blocks logged from the mark to where the log ends now, which becomes the mark. None when the log no longer
    // holds the mark's stamp just before the mark, as when it was started anew, cut or put back since, and so may have
    // lost some.
    std::optional<QList<quint32>> blocksSince(PageLogMark& mark) const;
    // Whether the last commit of the file, which left this stamp, is one that the log names: otherwise a program that
    // keeps no log, a commit cut short or an undone one wrote what the log does not name. With the log still holding a
    // mark's stamp, every commit since that mark is then named.
    bool namesLastCommit(const PageLogStamp& fileStamp) const;

private:
    void open() const;
    bool isAtItsPath() const;

    QString m_path;
    mutable QFile m_file;
};

} // namespace db
