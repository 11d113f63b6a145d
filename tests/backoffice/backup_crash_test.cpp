// Tries to break the backup as a busy shop and a careless installer would: writers of this program and writers that
// keep no log beside backups back to back, transactions that spill into the file and are rolled back, writers killed
// in the middle of a transaction or of its commit, whose journals another writer or the backup plays back, and the log
// of written blocks removed, cut, filled with junk or made read-only. Whatever happens, a backup is the file as it
// stood while the tills waited, byte for byte, and holds whole every transaction committed before then.
//
// Seeded: BACKUP_CRASH_SEED gives the seed, which every failure names, and BACKUP_CRASH_ROUNDS and
// BACKUP_CRASH_SECONDS bound the run; scripts/crashtest runs it long.

#include "backoffice/backup/archive.h"
#include "platform/db/page_log.h"
#include "platform/system/files.h"
#include "platform/system/seam.h"
#include "support/shop_test.h"
#include "support/writer_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

using Layer = WriterProcess::Layer;
using Ending = WriterProcess::Ending;
using Outcome = WriterProcess::Outcome;

// A row fills most of a page, so that a transaction's rows lie on pages of their own all over the file.
constexpr int rowBytes = 3000;
// About what the shop holds, some 4.4 MB, which a backup's pass reads in five blocks: the cases below place their steps
// by those.
constexpr int rowsKept = 1000;
constexpr int firstTransactions = 40;

// What a transaction writes. It records itself in crash_txns with the rows it leaves, and a transaction's rows that
// another removes are recorded there as none, so that a copy tells whether it holds each transaction whole.
struct Writes {
    int inserted = 0;
    QList<int> updated; // transactions whose rows get new bytes
    std::optional<int> deleted;
};

QStringList statementsOf(int transaction, const Writes& writes) {
    QStringList statements;
    if (writes.inserted > 0)
        statements << QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO crash_rows SELECT %2, randomblob(%3) FROM n")
                          .arg(writes.inserted)
                          .arg(transaction)
                          .arg(rowBytes);
    if (!writes.updated.isEmpty()) {
        QStringList numbers;
        for (const int updated : writes.updated)
            numbers << QString::number(updated);
        statements << QString("UPDATE crash_rows SET data = randomblob(%1) WHERE txn IN (%2)")
                          .arg(rowBytes)
                          .arg(numbers.join(", "));
    }
    if (writes.deleted)
        statements << QString("DELETE FROM crash_rows WHERE txn = %1").arg(*writes.deleted)
                   << QString("UPDATE crash_txns SET rows = 0 WHERE txn = %1").arg(*writes.deleted);
    statements << QString("INSERT INTO crash_txns VALUES (%1, %2)").arg(transaction).arg(writes.inserted);
    return statements;
}

enum class LogDamage { Removed, Cut, Junk, ReadOnly, Writable };

// Something done beside a backup once it has told `at` blocks copied or passes made, each a moment at which the
// tills work; at 0 before it begins, and what is due after its last moment once it has ended.
struct Step {
    enum class Does { Begin, Finish, Look, Damage };

    Does does;
    int at;
    Layer layer = Layer::Program;
    int transaction = 0; // begun or finished
    Writes writes = {};
    Ending ending = Ending::Commit;
    int nthWrite = 0;
    LogDamage damage = LogDamage::Removed;
    quint32 amount = 0;   // where a cut falls, which junk
    bool skipped = false; // no writer of its kind was left
};

Step begin(int at, Layer layer, int transaction, const Writes& writes, Ending ending, int nthWrite = 0) {
    return {.does = Step::Does::Begin,
            .at = at,
            .layer = layer,
            .transaction = transaction,
            .writes = writes,
            .ending = ending,
            .nthWrite = nthWrite};
}

Step finish(int at, int transaction) {
    return {.does = Step::Does::Finish, .at = at, .transaction = transaction};
}

Step look(int at, Layer layer) {
    return {.does = Step::Does::Look, .at = at, .layer = layer};
}

Step damage(int at, LogDamage damage, quint32 amount) {
    return {.does = Step::Does::Damage, .at = at, .damage = damage, .amount = amount};
}

const char* nameOf(Layer layer) {
    return layer == Layer::Program ? "program" : "plain";
}

// In the order of each enum.
const char* nameOf(Ending ending) {
    static const char* const names[] = {"to commit", "to roll back", "to be killed", "to die in its commit at write"};
    return names[int(ending)];
}

const char* nameOf(Outcome outcome) {
    static const char* const names[] = {"pending", "committed", "rolled back", "died"};
    return names[int(outcome)];
}

const char* nameOf(LogDamage damage) {
    static const char* const names[] = {"removed", "cut at", "filled with junk", "made read-only",
                                        "made writable again"};
    return names[int(damage)];
}

void damageLog(LogDamage damage, quint32 amount) {
    QFile log(db::pageLogOf(g_sDBFile));
    switch (damage) {
    case LogDamage::Removed:
        log.remove();
        break;
    case LogDamage::Cut:
        log.resize(log.size() * (amount % 1000) / 1000); // not always at a record's edge
        break;
    case LogDamage::Junk:
        // Over the whole log, or after what it holds.
        if (std::mt19937 junk(amount); log.open(QIODevice::ReadWrite)) {
            QByteArray bytes(amount % 2 ? 4 + amount % 61 : std::max<qint64>(log.size(), 64), Qt::Uninitialized);
            for (char& byte : bytes)
                byte = char(junk());
            log.seek(amount % 2 ? log.size() : 0);
            log.write(bytes);
        }
        break;
    case LogDamage::ReadOnly:
        log.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        break;
    case LogDamage::Writable:
        log.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        break;
    }
}

QString differences(const QByteArray& kept, const QByteArray& asOfTheHold) {
    QStringList blocks;
    int differing = 0;
    for (qint64 at = 0; at < std::max(kept.size(), asOfTheHold.size()); at += db::loggedBlockSize) {
        if (kept.mid(at, db::loggedBlockSize) == asOfTheHold.mid(at, db::loggedBlockSize))
            continue;
        if (++differing <= 8)
            blocks << QString::number(at / db::loggedBlockSize);
    }
    return QString("the backup differs from the file as it stood at its hold in %1 blocks (%2 and %3 bytes; blocks %4)")
        .arg(differing)
        .arg(kept.size())
        .arg(asOfTheHold.size())
        .arg(blocks.join(", "));
}

int fromEnvironment(const char* name, int otherwise) {
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : otherwise;
}

class BackupCrash : public ShopTest {
protected:
    BackupCrash() {
        db::exec("CREATE TABLE crash_rows (txn INTEGER NOT NULL, data BLOB NOT NULL)");
        db::exec("CREATE INDEX crash_rows_txn ON crash_rows (txn)");
        db::exec("CREATE TABLE crash_txns (txn INTEGER PRIMARY KEY, rows INTEGER NOT NULL)");
        for (int transaction = 1; transaction <= firstTransactions; ++transaction) {
            const Writes writes{.inserted = rowsKept / firstTransactions};
            db::Transaction adding;
            for (const QString& statement : statementsOf(transaction, writes))
                db::exec(db::Sql::raw(statement));
            adding.commit();
            m_rows[transaction] = writes.inserted;
            m_outcomes[transaction] = Outcome::Committed;
        }
    }

    int newTransaction() { return m_nextTransaction++; }

    std::vector<int> liveTransactions() const {
        std::vector<int> live;
        for (const auto& [transaction, rows] : m_rows)
            live.push_back(transaction);
        return live;
    }

    // A round of the shop's work: one to four transactions by writers of one kind or both, each ended as chance
    // has it, a killed writer's journal often played back by another, and the log damaged now and then.
    QList<Step> randomSteps(std::mt19937& random) {
        const auto chance = [&](double probability) { return std::bernoulli_distribution(probability)(random); };
        const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        static const std::vector<std::vector<Layer>> kinds = {
            {Layer::Program}, {Layer::Plain}, {Layer::Program, Layer::Plain}};
        const std::vector<Layer>& layers = kinds[size_t(between(0, 2))];
        const auto anyLayer = [&] { return layers[size_t(between(0, int(layers.size()) - 1))]; };
        const auto anyDamage = [&](int at) {
            return damage(at, LogDamage(between(0, int(LogDamage::Writable))), quint32(random()));
        };
        std::vector<int> live = liveTransactions();
        int liveRows = 0;
        for (const auto& [transaction, rows] : m_rows)
            liveRows += rows;

        QList<Step> steps;
        int at = 0;
        if (chance(0.25))
            steps << anyDamage(at);
        for (int count = between(1, 4); count > 0; --count) {
            // Some change rows in place only, as a change of prices does, which leaves the file's first page as it
            // was: undone, they leave no new stamp.
            const bool inPlace = chance(0.3);
            Writes writes{.inserted = inPlace || chance(0.3) ? 0 : between(1, 120)};
            for (int updated = inPlace || chance(0.6) ? between(1, 3) : 0; updated > 0 && !live.empty(); --updated)
                writes.updated << live[size_t(between(0, int(live.size()) - 1))];
            if (!inPlace && liveRows > rowsKept && !live.empty()) {
                const auto removed = live.begin() + between(0, int(live.size()) - 1);
                writes.deleted = *removed;
                liveRows -= m_rows[*removed];
                live.erase(removed);
            }
            liveRows += writes.inserted;
            static const Ending endings[] = {Ending::Commit, Ending::RollBack, Ending::Killed, Ending::DiesInCommit};
            const Ending ending = endings[std::discrete_distribution({40, 25, 20, 15})(random)];
            const int transaction = newTransaction();
            at += between(0, 3);
            steps << begin(at, anyLayer(), transaction, writes, ending, between(1, 40));
            at += between(0, 2);
            steps << finish(at, transaction);
            if ((ending == Ending::Killed || ending == Ending::DiesInCommit) && chance(0.6))
                steps << look(at += between(0, 1), anyLayer());
            if (chance(0.15))
                steps << anyDamage(at);
        }
        return steps;
    }

    // Takes the steps beside a backup, and gives what was wrong with it; empty when nothing was.
    QString backUpBeside(QList<Step>& steps) {
        readyWriters();
        int told = 0;
        qsizetype next = 0;
        const auto takeDue = [&] {
            for (; next < steps.size() && steps[next].at <= told; ++next)
                take(steps[next]);
        };
        std::optional<QByteArray> asOfTheHold;
        std::set<int> committedBefore;
        BackupPasses passes{.passDone = [&](const BackupPasses::Pass& pass) {
            if (pass.tillsWaited) {
                asOfTheHold = sys::readFile(g_sDBFile);
                committedBefore = committed();
                return;
            }
            ++told;
            takeDue();
        }};
        const sys::Override<BackupPasses> seam(passes);
        takeDue();
        QString backup;
        QStringList problems;
        try {
            backup = backUpDatabase({g_sDBFile, g_sDBPassword}, m_folder, {.partDone = [&](qint64, qint64) {
                                        ++told;
                                        takeDue();
                                    }});
        } catch (const Error& error) {
            problems << "the backup failed: " + error.description();
        }
        told = std::numeric_limits<int>::max();
        takeDue();
        settle();

        if (!backup.isEmpty() && !asOfTheHold)
            problems << "the backup told of no hold";
        if (!backup.isEmpty() && asOfTheHold) {
            const QByteArray kept = sys::readFile(backup).value_or(QByteArray());
            if (kept != *asOfTheHold) {
                const QString held = m_folder + "/as-of-the-hold.mdb";
                sys::writeFile(held, *asOfTheHold);
                problems << differences(kept, *asOfTheHold) + (rowsOf(held) == rowsOf(backup)
                                                                   ? ", though both hold the same rows"
                                                                   : ", and their rows differ");
                for (const QString& problem : problemsOf(held, committedBefore))
                    problems << "the file at the hold: " + problem;
                QFile::remove(held);
            }
            for (const QString& problem : problemsOf(backup, committedBefore))
                problems << "the backup: " + problem;
        }
        QFile::remove(backup);
        for (const auto& [layer, writers] : m_writers)
            for (const auto& writer : writers)
                if (!writer->failure().isEmpty())
                    problems << QString("a %1 writer failed: %2").arg(nameOf(layer), writer->failure());
        believeWhatWasCommitted(steps);
        return problems.join("\n");
    }

    QString describe(const QList<Step>& steps) const {
        QStringList lines;
        for (const Step& step : steps) {
            QString line = QString("  at %1: ").arg(step.at);
            switch (step.does) {
            case Step::Does::Begin: {
                const Writes& writes = step.writes;
                QStringList updated;
                for (const int transaction : writes.updated)
                    updated << QString::number(transaction);
                line += QString("a %1 writer begins %2 (%3 rows in, %4 updated, %5 removed), %6")
                            .arg(nameOf(step.layer))
                            .arg(step.transaction)
                            .arg(writes.inserted)
                            .arg(updated.isEmpty() ? "none" : updated.join(" "))
                            .arg(writes.deleted ? QString::number(*writes.deleted) : "none")
                            .arg(nameOf(step.ending));
                if (step.ending == Ending::DiesInCommit)
                    line += ' ' + QString::number(step.nthWrite);
                break;
            }
            case Step::Does::Finish:
                line += QString("%1 ends: %2")
                            .arg(step.transaction)
                            .arg(m_outcomes.contains(step.transaction) ? nameOf(m_outcomes.at(step.transaction))
                                                                       : "it never began");
                break;
            case Step::Does::Look:
                line += QString("a %1 writer reads").arg(nameOf(step.layer));
                break;
            case Step::Does::Damage:
                line += QString("the log is %1").arg(nameOf(step.damage));
                if (step.damage == LogDamage::Cut)
                    line += QString(" %1‰").arg(step.amount % 1000);
                break;
            }
            if (step.skipped)
                line += " (skipped: no writer of its kind was left)";
            lines << line;
        }
        return lines.join('\n');
    }

private:
    // Two of each kind before a backup begins, so that one killed has another to take its place. None is started
    // while the backup runs: a process started while this one holds a lock on the file would take it for its own.
    void readyWriters() {
        m_beganBy.clear();
        for (const Layer layer : {Layer::Program, Layer::Plain}) {
            auto& writers = m_writers[layer];
            std::erase_if(writers, [](const auto& writer) { return !writer->isAlive(); });
            while (writers.size() < 2)
                writers.push_back(std::make_unique<WriterProcess>(layer, g_sDBFile, g_sDBPassword));
        }
    }

    WriterProcess* aliveWriter(Layer layer) {
        for (const auto& writer : m_writers[layer])
            if (writer->isAlive())
                return writer.get();
        return nullptr;
    }

    void take(Step& step) {
        WriterProcess* writer = nullptr;
        switch (step.does) {
        case Step::Does::Begin:
            if ((writer = aliveWriter(step.layer))) {
                m_beganBy[step.transaction] = writer;
                m_outcomes[step.transaction] = Outcome::Pending;
                writer->begin(statementsOf(step.transaction, step.writes), step.ending, step.nthWrite);
            }
            break;
        case Step::Does::Finish:
            if (const auto began = m_beganBy.find(step.transaction); began != m_beganBy.end())
                m_outcomes[step.transaction] = began->second->finish();
            return;
        case Step::Does::Look:
            if ((writer = aliveWriter(step.layer)))
                writer->look();
            break;
        case Step::Does::Damage:
            damageLog(step.damage, step.amount);
            return;
        }
        step.skipped = writer == nullptr;
    }

    // Every transaction committed as far as is known now.
    std::set<int> committed() {
        std::set<int> done;
        for (auto& [transaction, outcome] : m_outcomes) {
            if (outcome == Outcome::Pending)
                outcome = m_beganBy.at(transaction)->outcome();
            if (outcome == Outcome::Committed)
                done.insert(transaction);
        }
        return done;
    }

    // Every transaction of the round ended and its outcome known.
    void settle() {
        for (const auto& [transaction, writer] : m_beganBy) {
            Outcome& outcome = m_outcomes[transaction];
            if (outcome == Outcome::Pending)
                outcome = writer->finish();
            if (outcome == Outcome::Pending) {
                writer->kill();
                outcome = writer->outcome();
            }
        }
    }

    // What the copy lacks of what was committed before its hold, or holds that never was.
    QStringList problemsOf(const QString& copy, const std::set<int>& committedBefore) const {
        QStringList problems;
        try {
            db::Connection opened(copy, g_sDBPassword, db::Access::ReadOnly);
            if (const QString verdict = opened.value("PRAGMA integrity_check(1)").text(); verdict != "ok")
                problems << "integrity_check: " + verdict;
            std::set<int> held;
            for (const db::Row& row : opened.query("SELECT t.txn, t.rows, (SELECT count(*) FROM crash_rows r "
                                                   "WHERE r.txn = t.txn) FROM crash_txns t")) {
                const int transaction = row[0].integer();
                held.insert(transaction);
                if (row[1].integer() != row[2].integer())
                    problems << QString("transaction %1 has %2 of its %3 rows")
                                    .arg(transaction)
                                    .arg(row[2].integer())
                                    .arg(row[1].integer());
                const auto known = m_outcomes.find(transaction);
                if (known == m_outcomes.end() || known->second == Outcome::RolledBack)
                    problems << QString("transaction %1 was never committed").arg(transaction);
            }
            for (const int transaction : committedBefore)
                if (!held.contains(transaction))
                    problems << QString("transaction %1, committed before the hold, is missing").arg(transaction);
            if (const int strays = opened
                                       .value("SELECT count(*) FROM crash_rows WHERE txn NOT IN "
                                              "(SELECT txn FROM crash_txns)")
                                       .integer())
                problems << QString("%1 rows of no transaction").arg(strays);
        } catch (const Error& error) {
            problems << "cannot be read: " + error.description();
        }
        return problems;
    }

    // Every row of the writers' tables, as text; nothing when the copy cannot be read.
    static QByteArray rowsOf(const QString& copy) {
        QByteArray rows;
        try {
            db::Connection opened(copy, g_sDBPassword, db::Access::ReadOnly);
            for (const char* statement :
                 {"SELECT txn || ' ' || rows FROM crash_txns ORDER BY txn",
                  "SELECT rowid || ' ' || txn || ' ' || hex(data) FROM crash_rows ORDER BY rowid"})
                for (const db::Row& row : opened.query(statement))
                    rows += row[0].text().toLatin1() + '\n';
        } catch (const Error&) {
        }
        return rows;
    }

    // A transaction that died may have committed, and its rows are then there to be updated or removed.
    void believeWhatWasCommitted(const QList<Step>& steps) {
        for (const Step& step : steps) {
            if (step.does != Step::Does::Begin || step.skipped)
                continue;
            const Outcome outcome = m_outcomes.at(step.transaction);
            if (outcome == Outcome::RolledBack)
                continue;
            if (step.writes.inserted > 0)
                m_rows[step.transaction] = step.writes.inserted;
            if (outcome == Outcome::Committed && step.writes.deleted)
                m_rows.erase(*step.writes.deleted);
        }
    }

    const QString m_folder = scratchPath("backups");
    std::map<Layer, std::vector<std::unique_ptr<WriterProcess>>> m_writers;
    std::map<int, WriterProcess*> m_beganBy; // in this round
    std::map<int, Outcome> m_outcomes;
    std::map<int, int> m_rows; // of each transaction that holds some, or may
    int m_nextTransaction = firstTransactions + 1;
};

} // namespace

// A writer spills a transaction into the file while the backup's first pass reads it, and undoes it: rolled back by a
// program that keeps no log, or killed and its journal played back by one; a till of this program commits in the same
// pass. The backup holds nothing that the pass read of the undone transaction, and the pages as they were put back,
// which differ in their bytes from those before, since the cipher writes every copy afresh.
TEST_F(BackupCrash, AWriteUndoneWhileTheFirstPassReadsLeavesTheBackupAsTheFile) {
    const struct {
        Layer spills;
        Ending ending;
        std::optional<Layer> playsBack;
    } cases[] = {
        {Layer::Plain, Ending::RollBack, {}},
        {Layer::Program, Ending::Killed, Layer::Plain},
        {Layer::Plain, Ending::Killed, Layer::Plain},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(each.spills) << ' ' << nameOf(each.ending));
        const int undone = newTransaction(), sale = newTransaction();
        const std::vector<int> everyOne = liveTransactions();
        QList<Step> steps = {
            begin(1, each.spills, undone, {.updated = QList<int>(everyOne.begin(), everyOne.end())}, each.ending),
            finish(3, undone)};
        if (each.playsBack)
            steps << look(3, *each.playsBack);
        steps << begin(3, Layer::Program, sale, {.inserted = 1}, Ending::Commit) << finish(3, sale);
        EXPECT_EQ(backUpBeside(steps).toStdString(), "") << describe(steps).toStdString();
    }
}

// A writer killed after its transaction took pages from the free list and spilled into them, once the first pass had
// read them; a till of this program, or the backup, plays its journal back. The engine keeps no copy of a free page
// in the journal, so those pages keep what the killed writer wrote: the file changed where no commit and no playback
// wrote, and the backup holds those pages as they are.
TEST_F(BackupCrash, FreePagesThatAKilledTransactionWroteAreInTheBackupAsTheyAre) {
    const struct {
        Layer spills;
        std::optional<Layer> playsBack; // else the backup's next look
    } cases[] = {{Layer::Plain, Layer::Program}, {Layer::Program, Layer::Program}, {Layer::Plain, {}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(each.spills) << ' ' << (each.playsBack ? "till" : "backup"));
        const int freeing = newTransaction(), killed = newTransaction(), sale = newTransaction();
        QList<Step> steps = {begin(0, Layer::Program, freeing, {.deleted = liveTransactions().front()}, Ending::Commit),
                             finish(0, freeing),
                             begin(5, each.spills, killed, {.inserted = rowsKept / firstTransactions}, Ending::Killed),
                             finish(5, killed)};
        if (each.playsBack)
            steps << begin(5, *each.playsBack, sale, {.inserted = 1}, Ending::Commit) << finish(5, sale);
        EXPECT_EQ(backUpBeside(steps).toStdString(), "") << describe(steps).toStdString();
    }
}

// The log is removed while the backup reads the one it opened: a till commits before, and rolls back a transaction that
// spilled after, which writes the pages that it put back anew, through the cipher, into a log made afresh at the path.
// The log that the backup holds still ends with the file's stamp, yet no longer names every change.
TEST_F(BackupCrash, ABackupSeesWhatIsWrittenAfterItsLogWasRemoved) {
    const int sale = newTransaction(), undone = newTransaction();
    const std::vector<int> everyOne = liveTransactions();
    QList<Step> steps = {
        begin(5, Layer::Program, sale, {.inserted = 1}, Ending::Commit), finish(5, sale),
        damage(5, LogDamage::Removed, 0),
        begin(5, Layer::Program, undone, {.updated = QList<int>(everyOne.begin(), everyOne.end())}, Ending::RollBack),
        finish(5, undone)};
    EXPECT_EQ(backUpBeside(steps).toStdString(), "") << describe(steps).toStdString();
}

TEST_F(BackupCrash, EveryBackupIsTheFileAsItStoodAtItsHold) {
    bool given = false;
    quint32 seed = qEnvironmentVariable("BACKUP_CRASH_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::system()->generate();
    const int rounds = fromEnvironment("BACKUP_CRASH_ROUNDS", 20);
    const int seconds = fromEnvironment("BACKUP_CRASH_SECONDS", 60);
    SCOPED_TRACE(testing::Message() << "BACKUP_CRASH_SEED=" << seed);
    std::mt19937 random(seed);
    QElapsedTimer running;
    running.start();
    int round = 1;
    for (; round <= rounds && running.elapsed() < seconds * 1000; ++round) {
        QList<Step> steps = randomSteps(random);
        if (const QString problems = backUpBeside(steps); !problems.isEmpty()) {
            ADD_FAILURE() << "round " << round << ":\n"
                          << problems.toStdString() << "\nwith\n"
                          << describe(steps).toStdString();
            return;
        }
    }
    // So that a long run tells how far it came.
    std::fprintf(stderr, "%d rounds passed, BACKUP_CRASH_SEED=%u\n", round - 1, seed);
}
