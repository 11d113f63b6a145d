// The log of the blocks that this program's connections write into a database file, kept beside it, so that a backup
// brings its copy up to date by reading those blocks alone rather than comparing the whole file while the tills wait.
#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <array>

#include <optional>

struct sqlite3;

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

// What a commit leaves in the file's header, by which the log tells that the last commit is one that it names.
using PageLogStamp = std::array<char, 16>;

// Where a reader of the log had come to.
struct PageLogMark {
    quint32 generation; // the log's first record, a new one each time a writer starts it anew
    qint64 end;
};

// Reads the log of one database file, as it was when this was made: a log made later is not followed.
class PageLog {
public:
    explicit PageLog(const QString& databaseFile);

    // Where the log ends now; none without a log.
    std::optional<PageLogMark> end() const;
    // The blocks logged from the mark to where the log ends now, which becomes the mark. None when the log was
    // started anew or cut since, and so may have lost some.
    std::optional<QList<quint32>> blocksSince(PageLogMark& mark) const;
    // Whether the last commit of the file, open beside, is one that the log names: otherwise a program that keeps no
    // log, or a commit cut short, wrote what the log does not name. With the log not started anew since a mark, every
    // commit since it is then named.
    bool namesEveryCommitOf(const QFile& database) const;

private:
    QFile m_file;
};

} // namespace db
