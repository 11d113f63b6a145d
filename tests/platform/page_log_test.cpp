#include "platform/db/committed_look.h"
#include "platform/db/connection.h"
#include "platform/db/file_trouble.h"
#include "platform/db/page_log.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "support/app_test.h"
#include "support/unlogged_commit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

#include <set>

namespace {

class PageLogVfs : public AppTest {
protected:
    PageLogVfs() {
        connection.exec("CREATE TABLE item (data BLOB)");
        connection.exec("PRAGMA cache_size = 10"); // so that a large transaction writes into the file before its end
    }

    void add(int rows) {
        connection.exec({"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO item SELECT randomblob(3000) FROM n",
                         rows});
    }

    // The blocks of the file as it is now that differ from what they were. What lies past its end is cut off by a
    // copy that takes its size.
    std::set<quint32> changedSince(const QByteArray& before, const QString& path) const {
        const QByteArray now = *sys::readFile(path);
        std::set<quint32> changed;
        for (qint64 at = 0; at < now.size(); at += db::loggedBlockSize)
            if (now.mid(at, db::loggedBlockSize) != before.mid(at, db::loggedBlockSize))
                changed.insert(quint32(at / db::loggedBlockSize));
        return changed;
    }

    // What the last commit left in the file, by which the log tells whether it names that commit: as a backup's look
    // reads it.
    db::PageLogStamp stampOf(const QString& path) const {
        db::Connection reader(path, password, db::Access::ReadOnly);
        return db::CommittedLook(reader, db::CommittedLook::Kind::Shared).stamp();
    }

    static std::set<quint32> loggedSince(const QString& path, db::PageLogMark& mark) {
        const std::optional<QList<quint32>> blocks = db::PageLog(path).blocksSince(mark);
        EXPECT_TRUE(blocks.has_value());
        return blocks ? std::set<quint32>(blocks->begin(), blocks->end()) : std::set<quint32>();
    }

    const QString file = scratchPath("test.mdb");
    const QString password = "비밀";
    db::Connection connection{file, password, db::Access::Create};
};

} // namespace

// Every block that a commit or an undone transaction changed is named, whether the engine wrote it at the end or
// before, when its cache ran full.
TEST_F(PageLogVfs, NamesEveryBlockThatACommitOrARollbackChanged) {
    add(1);
    for (const bool commits : {true, false}) {
        SCOPED_TRACE(commits);
        const QByteArray before = *sys::readFile(file);
        db::PageLogMark mark = db::PageLog(file).end().value();
        {
            db::Transaction adding(connection);
            add(200);
            EXPECT_NE(changedSince(before, file), std::set<quint32>()) << "written before the commit";
            if (commits)
                adding.commit();
        }
        const std::set<quint32> changed = changedSince(before, file);
        const std::set<quint32> logged = loggedSince(file, mark);
        EXPECT_NE(changed, std::set<quint32>());
        EXPECT_TRUE(std::includes(logged.begin(), logged.end(), changed.begin(), changed.end()));
        EXPECT_EQ(connection.value("SELECT count(*) FROM item"), 201) << "the first kept, the second undone";
    }
}

// A PC that stopped half way through a commit leaves its journal, which the next connection plays back. What the
// stopped commit wrote the log never named, so the playback starts the log anew, and a reader from before knows it.
TEST_F(PageLogVfs, AnInterruptedCommitStartsTheLogAnew) {
    add(1);
    const QString crashed = scratchPath("crashed.mdb");
    {
        db::Transaction adding(connection);
        add(200);
        sys::writeFile(crashed, *sys::readFile(file));
        sys::writeFile(crashed + "-journal", *sys::readFile(file + "-journal"));
    }
    const QByteArray halfDone = *sys::readFile(crashed);
    sys::writeFile(db::pageLogOf(crashed), *sys::readFile(db::pageLogOf(file)));
    db::PageLogMark mark = db::PageLog(crashed).end().value();

    EXPECT_EQ(db::Connection(crashed, password).value("SELECT count(*) FROM item"), 1);
    EXPECT_NE(changedSince(halfDone, crashed), std::set<quint32>());
    EXPECT_EQ(db::PageLog(crashed).blocksSince(mark), std::nullopt);
}

// A program that keeps no log, as an older one on another PC, commits before or after one that does: the log tells
// that it does not name every commit, or starts anew, so that a backup compares the whole file.
TEST_F(PageLogVfs, ACommitThatTheLogDoesNotNameIsTold) {
    add(1);
    const db::PageLog log(file);
    EXPECT_TRUE(log.namesLastCommit(stampOf(file)));

    commitWithoutTheLog(file, password, "INSERT INTO item VALUES (x'00')");
    EXPECT_FALSE(log.namesLastCommit(stampOf(file))) << "the last commit is not named";

    db::PageLogMark mark = log.end().value();
    add(1);
    EXPECT_TRUE(log.namesLastCommit(stampOf(file)));
    EXPECT_EQ(log.blocksSince(mark), std::nullopt) << "started anew by the next commit that it names";

    mark = log.end().value();
    add(1);
    EXPECT_NE(log.blocksSince(mark), std::nullopt) << "and goes on";
}

// A program that keeps no log undoes a transaction that spilled into the file: the pages it puts back are written
// afresh by the cipher, and the header stays as it was. The time of the write tells it, to a reader and to the next
// writer, which starts the log anew.
TEST_F(PageLogVfs, AnUndoneWriteThatTheLogDoesNotNameIsTold) {
    add(50);
    const db::PageLog log(file);
    db::PageLogMark mark = log.end().value();
    const QByteArray before = *sys::readFile(file);
    sqlite3* plain = openWithoutTheLog(file, password);
    for (const char* statement : {"PRAGMA cache_size = 10", "BEGIN", "UPDATE item SET data = randomblob(3000)"})
        EXPECT_EQ(sqlite3_exec(plain, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(plain);
    EXPECT_NE(changedSince(before, file), std::set<quint32>()) << "spilled";
    EXPECT_EQ(sqlite3_exec(plain, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(plain);
    ASSERT_NE(changedSince(before, file), std::set<quint32>()) << "the same content in new bytes";
    EXPECT_EQ(sys::readFile(file)->mid(db::pageLogStampAt, 16), before.mid(db::pageLogStampAt, 16));

    EXPECT_FALSE(log.namesLastCommit(stampOf(file)));
    add(1);
    EXPECT_TRUE(log.namesLastCommit(stampOf(file)));
    EXPECT_EQ(log.blocksSince(mark), std::nullopt) << "started anew";
}

// A log removed or replaced at its path while a reader holds it, which may still end with the file's stamp, is read no
// longer: the reader follows the log that the writers keep at the path at once.
TEST_F(PageLogVfs, AReaderFollowsTheLogAtItsPath) {
    add(1);
    const db::PageLog log(file);
    ASSERT_TRUE(log.namesLastCommit(stampOf(file)));
    const QString path = db::pageLogOf(file);
    ASSERT_TRUE(QFile::copy(path, path + ".copy"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + ".copy", path));

    EXPECT_TRUE(log.namesLastCommit(stampOf(file))) << "the one at the path";
    db::PageLogMark mark = log.end().value();
    add(1);
    EXPECT_NE(log.blocksSince(mark), std::nullopt);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(log.namesLastCommit(stampOf(file))) << "none at the path, though the one read names the commit";
    add(1);
    EXPECT_TRUE(log.namesLastCommit(stampOf(file))) << "the one that the commit made anew";
    EXPECT_EQ(log.blocksSince(mark), std::nullopt);
}

// A log kept by an older version of this program, whose commits end with the header's bytes alone, or with the file's
// size and time of its last write after them, never names the file's last commit, even where those are the file's;
// the next writer starts it anew.
TEST_F(PageLogVfs, ALogOfAnotherLayoutIsNotTrusted) {
    for (const bool withSizeAndTime : {false, true}) {
        SCOPED_TRACE(withSizeAndTime);
        add(1);
        QByteArray older(4, '\x07');
        older += QByteArray::fromHex("05000000") + QByteArray(3, '\xFF') + (withSizeAndTime ? '\xFE' : '\xFF');
        older += sys::readFile(file)->mid(db::pageLogStampAt, 16);
        if (withSizeAndTime) {
            struct stat status = {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
            for (const qint64 value :
                 {qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)}) {
                char bytes[sizeof(value)];
                qToLittleEndian(value, bytes);
                older += QByteArray(bytes, sizeof(bytes));
            }
        }
        sys::writeFile(db::pageLogOf(file), older);
        const db::PageLog log(file);
        EXPECT_FALSE(log.namesLastCommit(stampOf(file)));
        add(1);
        EXPECT_TRUE(log.namesLastCommit(stampOf(file)));
        EXPECT_NE(log.end()->generation, 0x07070707u);
    }
}

// A writer that cannot append cuts the log, and the next starts it anew: a reader from before has lost what was
// written meanwhile, however long the new log grows.
TEST_F(PageLogVfs, AReaderFindsALogThatWasStartedAnew) {
    add(1);
    const db::PageLog log(file);
    db::PageLogMark mark = log.end().value();
    QFile(db::pageLogOf(file)).resize(0);
    for (int commit = 0; log.end().value_or(db::PageLogMark{}).end <= mark.end; ++commit) {
        ASSERT_LT(commit, 1000);
        add(1);
    }
    EXPECT_EQ(log.blocksSince(mark), std::nullopt);

    EXPECT_EQ(db::PageLog(scratchPath("none.mdb")).end(), std::nullopt);
}

// An older copy of the file and its log, put back by hand over both with their times, grows past a reader's mark
// again: the reader tells it from the log that it read. The put-back moved the file's change time, so the next writer
// starts the log anew; where a drive's coarse times could hide that, each commit's stamp chains the log.
TEST_F(PageLogVfs, ALogPutBackFromAnOlderCopyIsToldFromTheOneItGrewFrom) {
    add(1);
    const QByteArray olderFile = *sys::readFile(file), olderLog = *sys::readFile(db::pageLogOf(file));
    struct stat older = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &older), 0);
    add(1);
    add(1);
    const db::PageLog log(file);
    db::PageLogMark mark = log.end().value();
    for (const auto& [path, bytes] : {std::pair{file, olderFile}, {db::pageLogOf(file), olderLog}}) {
        QFile over(path); // in place, as a copy over a file writes it
        ASSERT_TRUE(over.open(QIODevice::WriteOnly));
        over.write(bytes);
    }
    const timespec times[] = {older.st_atim, older.st_mtim}; // as a copy that keeps them
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    for (int commit = 0; log.end().value().end <= mark.end; ++commit) {
        ASSERT_LT(commit, 1000);
        add(1);
    }
    EXPECT_NE(log.end()->generation, mark.generation);
    EXPECT_EQ(log.blocksSince(mark), std::nullopt);
}

// A log that this user cannot open, as one made by another user of the shop's folder, never fails a commit: the
// backups then compare the whole file.
TEST_F(PageLogVfs, ACommitGoesOnWhereTheLogCannotBeKept) {
    const QString other = scratchPath("other.mdb");
    QDir().mkpath(db::pageLogOf(other)); // where no file can be opened
    db::Connection connection(other, password, db::Access::Create);
    connection.exec("CREATE TABLE item (n)");
    connection.exec("INSERT INTO item VALUES (1)");
    EXPECT_EQ(connection.value("SELECT count(*) FROM item"), 1);
    EXPECT_FALSE(db::PageLog(other).namesLastCommit(stampOf(other)));
}

// Whoever may write the shop's folder may put a link or a pipe where the log, the lock file or the journal belongs, to
// have every till cut or write the file it names. Nothing it names is touched or made, nothing waits on it, and each
// is left as it stands and told once with its path. Without its log the file is saved all the same, and the log's
// reader refuses it, so a backup compares the whole file; without its journal nothing is saved.
TEST_F(PageLogVfs, NoFileBesideTheDatabaseIsFollowedWrittenOrWaitedOn) {
    QStringList told;
    db::onFileTrouble([&](const db::FileTrouble& trouble) { told << trouble.path; });
    const auto hearNoMore = qScopeGuard([] { db::onFileTrouble({}); });
    const QString victim = scratchPath("victim"), nowhere = scratchPath("nowhere");
    sys::writeFile(victim, QByteArray(5000, 'v'));
    ASSERT_TRUE(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
    const QFile::Permissions permissions = QFile::permissions(victim);
    const std::pair<const char*, std::function<void(const QString&)>> kinds[] = {
        {"a link", [&](const QString& at) { ASSERT_TRUE(QFile::link(victim, at)); }},
        {"a link to nothing", [&](const QString& at) { ASSERT_TRUE(QFile::link(nowhere, at)); }},
        {"a pipe", [](const QString& at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); }}};
    for (const auto& [kind, putAt] : kinds) {
        SCOPED_TRACE(kind);
        told.clear();
        const QString folder = scratchPath(QString::number(qHash(QString(kind))));
        const QString shop = folder + "/dbMain.mdb";
        sys::makeFolder(folder);
        db::Connection(shop, password, db::Access::Create).exec("CREATE TABLE item (n)");
        const QStringList beside{shop + ".lock", db::pageLogOf(shop)};
        for (const QString& path : beside) {
            QFile::remove(path);
            putAt(path);
        }
        {
            db::Connection till(shop, password, db::Access::InUse);
            for (int commit = 0; commit < 2; ++commit)
                till.exec("INSERT INTO item VALUES (1)");
            EXPECT_EQ(till.value("SELECT count(*) FROM item"), 2);
        }
        EXPECT_EQ(told, beside) << "each once";
        EXPECT_EQ(db::PageLog(shop).end(), std::nullopt);

        told.clear();
        putAt(shop + "-journal");
        EXPECT_THROW(db::Connection(shop, password).exec("INSERT INTO item VALUES (1)"), Error);
        EXPECT_EQ(told, QStringList{shop + "-journal"});
        for (const QString& path : beside + QStringList{shop + "-journal"})
            EXPECT_FALSE(sys::notAPlainFile(path).isEmpty()) << "left as it stands: " << path.toStdString();
    }
    EXPECT_EQ(sys::readFile(victim), QByteArray(5000, 'v'));
    EXPECT_EQ(QFile::permissions(victim), permissions);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}
