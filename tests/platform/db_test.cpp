#include "platform/db/cipher_key.h"
#include "platform/db/db.h"
#include "platform/db/errors.h"
#include "platform/db/file_trouble.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"
#include "platform/system/files.h"
#include "platform/system/seam.h"
#include "support/app_test.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

// The system's locks on pages of memory, kept here as a ledger in place of the system's own, so that what the engine
// locks is seen whatever the machine lets a process lock: nothing at all under a limit of zero, nor under the
// sanitizers, which make these calls do nothing.
namespace {

std::mutex ledgerInUse;
std::set<std::uintptr_t> lockedPages;

void forEachPage(const void* address, size_t length, const std::function<void(std::uintptr_t)>& each) {
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::uintptr_t page = start / pageSize; page * pageSize < start + length; ++page)
        each(page);
}

qsizetype lockedPageCount() {
    const std::lock_guard hold(ledgerInUse);
    return qsizetype(lockedPages.size());
}

} // namespace

extern "C" int mlock(const void* address, size_t length) noexcept {
    const std::lock_guard hold(ledgerInUse);
    forEachPage(address, length, [](std::uintptr_t page) { lockedPages.insert(page); });
    return 0;
}

extern "C" int munlock(const void* address, size_t length) noexcept {
    const std::lock_guard hold(ledgerInUse);
    forEachPage(address, length, [](std::uintptr_t page) { lockedPages.erase(page); });
    return 0;
}

extern "C" int munlockall() noexcept {
    const std::lock_guard hold(ledgerInUse);
    lockedPages.clear();
    return 0;
}

namespace {

int errorNumberOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

class DatabaseTest : public AppTest {
protected:
    DatabaseTest() { connection.exec("CREATE TABLE item (name TEXT COLLATE NOCASE UNIQUE, amount)"); }

    void add(const QString& name, const db::Value& amount = {}) {
        connection.exec(db::insertSql("item", {{"name", name}, {"amount", amount}}));
    }
    // The bounds of slices a step wide: 0, 1, …, last.
    static QList<db::Value> stepsUpTo(int last) {
        QList<db::Value> bounds;
        for (int bound = 0; bound <= last; ++bound)
            bounds << bound;
        return bounds;
    }
    QString names(const db::Sql& condition = {}) {
        return connection
            .value("SELECT group_concat(name) FROM (SELECT name FROM item" + db::where({condition}) + " ORDER BY name)")
            .text();
    }

    const QString file = scratchPath("test.mdb");
    const QString password = "it's 비밀";
    db::Connection connection{file, password, db::Access::Create};
};

TEST(Sql, ComposesTextAndValuesAndMasksSecrets) {
    const db::Sql sql =
        "SELECT '?' FROM staff" +
        db::where({db::anyOf({{"id = ?", "O'Neil"}, {}, {"code = ?", 2.5}}), {}, {"passwd = ?", db::secret("1234")}});
    EXPECT_EQ(sql.displayText(),
              "SELECT '?' FROM staff WHERE ((((id = 'O''Neil') OR (code = 2.5))) AND (passwd = '****'))");
    EXPECT_EQ(sql.values().last(), "1234");
    EXPECT_TRUE(db::where({{}, db::allOf({})}).isEmpty());
}

TEST_F(DatabaseTest, KeepsNullZeroAndEmptyApart) {
    const QList<db::Value> values{{}, 0, "", QString(), 1.5, 9'000'000'000, "한글'; --", QDate(2024, 3, 5)};
    for (const db::Value& value : values)
        connection.exec({"INSERT INTO item (amount) VALUES (?)", value});
    QList<db::Value> read;
    for (const db::Row& row : connection.query("SELECT i.amount FROM (SELECT * FROM item) AS i"))
        read << row["AMOUNT"];
    EXPECT_EQ(read, values);
    EXPECT_NE(read[0], read[1]);
    EXPECT_NE(read[0], read[2]);
    EXPECT_EQ(read.last().text(), "2024-03-05");
    EXPECT_EQ(connection.lastInsertId(), values.size());
    EXPECT_EQ(connection.value({"SELECT ?", QString::fromUtf8("ab\0cd", 5)}), "ab");
}

TEST_F(DatabaseTest, CountsChangedRows) {
    add("a");
    add("b");
    EXPECT_EQ(connection.exec("UPDATE item SET amount = 1"), 2);
    EXPECT_EQ(connection.exec("CREATE TABLE other (x)"), 0);
    EXPECT_EQ(connection.exec("DELETE FROM item WHERE amount = 7"), 0);
}

TEST_F(DatabaseTest, PrefixesAndListsAreLiteral) {
    for (const char* name : {"a%", "A%힣", "ab", "b'c"})
        add(name);
    EXPECT_EQ(names(db::startsWith("name", "a%")), "a%,A%힣");
    EXPECT_EQ(names(db::in("name", QStringList{})), "");
    QStringList many(5000, "') OR ('x' = 'x");
    EXPECT_EQ(names(db::in("name", many << "b'c")), "b'c");
}

TEST_F(DatabaseTest, TellsFailuresApart) {
    add("a");
    const std::pair<db::Sql, int> cases[] = {
        {"SELEC 1", db::errors::badStatement},
        {"SELECT 1; DROP TABLE item", db::errors::badStatement},
        {{"SELECT ?, ?", 1}, db::errors::badStatement},
        {"SELECT * FROM nothing_here", db::errors::noSuchTable},
        {"SELECT price FROM item", db::errors::noSuchColumn},
        {"SELECT IIF(1, 2, 3, 4) + LEN(name) FROM item", db::errors::noSuchFunction},
        {"INSERT INTO item (name) VALUES ('A')", db::errors::constraint},
    };
    for (const auto& failing : cases)
        EXPECT_EQ(errorNumberOf([&] { connection.query(failing.first); }), failing.second) << failing.first.text();
    EXPECT_EQ(errorNumberOf([&] { connection.query("SELECT name FROM item")[0]["amount"]; }), db::errors::noSuchField);
    EXPECT_EQ(errorNumberOf([&] { connection.query("SELECT name FROM item")[1]; }), db::errors::noSuchRow);
    EXPECT_EQ(errorNumberOf([] { db::Connection().query("SELECT 1"); }), db::errors::notOpen);
}

TEST_F(DatabaseTest, ASlicedReadIsTheOneStatementReadWhateverTheWidths) {
    for (int row = 0; row < 40; ++row)
        add(QString::number(row), row % 20);
    const auto inSlice = [](const db::Value& from, const db::Value& to) {
        return db::Sql("SELECT name, amount FROM item WHERE amount >= ? AND amount < ? ORDER BY amount, name", from,
                       to);
    };
    const auto spelled = [](const db::Recordset& rows) {
        QStringList spelled;
        for (const db::Row& row : rows)
            spelled << row[0].text() + '|' + row[1].text();
        return spelled;
    };
    const QStringList whole = spelled(connection.query(inSlice(0, 20)));
    const QList<db::Value> bounds = stepsUpTo(20);

    // Slices a step wide, three wide with a short last one, and ever wider ones: 1 + 4 + 16 steps. Several readers
    // finish their slices in any order.
    const std::pair<db::Slicing, int> cases[] = {
        {{.fixedSteps = 1, .readers = 1}, 20}, {{.fixedSteps = 3, .readers = 1}, 7},
        {{.aimMs = 1e9, .readers = 1}, 3},     {{.aimMs = 0, .readers = 1}, 20},
        {{.fixedSteps = 1, .readers = 4}, 20}, {{.fixedSteps = 3, .readers = 3}, 7},
        {{.aimMs = 0, .readers = 2}, 20}};
    for (auto [slicing, statements] : cases) {
        const sys::Override<db::Slicing> width(slicing);
        int run = 0;
        connection.afterEachStatement([&](const db::Timing&) { ++run; });
        EXPECT_EQ(spelled(db::querySliced(connection, bounds, inSlice)), whole) << statements << slicing.readers;
        EXPECT_EQ(run, statements);
        connection.afterEachStatement({}); // `run` ends with this turn
    }

    // A slice that fails fails the read, whichever reader ran it, and the readers go on serving the next.
    db::Slicing threeReaders{.fixedSteps = 1, .readers = 3};
    const sys::Override<db::Slicing> width(threeReaders);
    EXPECT_EQ(errorNumberOf([&] {
                  db::querySliced(connection, bounds, [&](const db::Value& from, const db::Value& to) {
                      return from == 7 ? db::Sql("SELECT price FROM item") : inSlice(from, to);
                  });
              }),
              db::errors::noSuchColumn);
    EXPECT_EQ(spelled(db::querySliced(connection, bounds, inSlice)), whole);
}

TEST_F(DatabaseTest, RowsReadInPiecesAreOrderedAsTheEngineOrdersThem) {
    // Null, then numbers by value, then texts; ties keep the order they were read in.
    const QList<std::pair<const char*, db::Value>> items{{"b", 10},  {"A", "y"}, {"c", 9},  {"d", db::Value()},
                                                         {"E", 2.5}, {"f", "X"}, {"g", 10}, {"h", "10"}};
    for (const auto& [name, amount] : items)
        add(name, amount);
    const auto spelled = [](const auto& rows) {
        QStringList names;
        for (const db::Row& row : rows)
            names << row["name"].text();
        return names.join(',');
    };
    EXPECT_EQ(spelled(db::orderedByFields(connection.query("SELECT name, amount FROM item ORDER BY name DESC"),
                                          {"amount", "name"})),
              spelled(connection.query("SELECT name, amount FROM item ORDER BY amount, name")));

    // Texts that agree beyond their first eight letters, or only without regard to case, or that a folded letter
    // puts on the other side of a sign.
    for (const char* name : {"ProductName-b", "productname-A", "productnamE", "product", "Product name", "ZEBRA",
                             "_under", "apple", "Apple pie",
                             "\xC3\xA9"
                             "clair",
                             "Zeb"})
        add(name, 0);
    EXPECT_EQ(spelled(db::orderedByFields(connection.query("SELECT name FROM item ORDER BY amount DESC"), {"name"})),
              spelled(connection.query("SELECT name FROM item ORDER BY name")));
}

TEST_F(DatabaseTest, ASlicedReadSeesWhatOthersCommitBetweenSlicesOnceOrNotAtAll) {
    for (int row = 0; row < 6; ++row)
        add(QString::number(row), row);
    db::Connection otherPc(file, password);
    db::Slicing oneStep{.fixedSteps = 1, .readers = 1}; // what it writes meets no other slice
    const sys::Override<db::Slicing> width(oneStep);
    const db::Recordset rows =
        db::querySliced(connection, {0, 1, 2, 3, 4, 5, 6}, [&](const db::Value& from, const db::Value& to) {
            if (from == 3) {
                otherPc.exec("INSERT INTO item VALUES ('late', 1), ('early', 4)");
                otherPc.exec("DELETE FROM item WHERE amount = 5");
            }
            return db::Sql("SELECT name FROM item WHERE amount >= ? AND amount < ? ORDER BY name", from, to);
        });
    QStringList names;
    for (const db::Row& row : rows)
        names << row[0].text();
    EXPECT_EQ(names, (QStringList{"0", "1", "2", "3", "4", "early"}));
}

TEST_F(DatabaseTest, ReadersAtOnceSeeEachCommittedPairWholeOrNotAtAll) {
    // Another connection commits pairs of rows while several readers read slices of them.
    std::atomic<bool> writing = true;
    std::jthread writer([&] {
        db::Connection otherPc(file, password);
        for (int pair = 0; writing; ++pair) {
            db::Transaction transaction(otherPc);
            for (const char* half : {"a", "b"})
                otherPc.exec(
                    db::insertSql("item", {{"name", QString("%1%2").arg(pair).arg(half)}, {"amount", pair % 20}}));
            transaction.commit();
        }
    });
    const auto stop = qScopeGuard([&] { writing = false; });
    const QList<db::Value> bounds = stepsUpTo(20);
    db::Slicing threeReaders{.fixedSteps = 1, .readers = 3};
    const sys::Override<db::Slicing> width(threeReaders);
    for (int read = 0; read < 8; ++read) {
        const qint64 committedBefore = connection.value("SELECT count(*) FROM item").integer64();
        const db::Recordset rows = db::querySliced(connection, bounds, [](const db::Value& from, const db::Value& to) {
            return db::Sql("SELECT name FROM item WHERE amount >= ? AND amount < ?", from, to);
        });
        EXPECT_GE(rows.size(), committedBefore);
        QMap<QString, int> halves;
        for (const db::Row& row : rows)
            ++halves[row[0].text().chopped(1)];
        for (auto pair = halves.cbegin(); pair != halves.cend(); ++pair)
            ASSERT_EQ(pair.value(), 2) << pair.key().toStdString();
    }
}

// A locked page that the engine has freed keeps the heap around it from going back to the system.
TEST_F(DatabaseTest, NoPageStaysLockedOnceConnectionsAndReadersOpenReadAndClose) {
    for (int row = 0; row < 20; ++row)
        add(QString::number(row), row);
    const QList<db::Value> bounds = stepsUpTo(20);
    db::Slicing fourReaders{.fixedSteps = 1, .readers = 4};
    const sys::Override<db::Slicing> width(fourReaders);
    for (int read = 0; read < 3; ++read) {
        db::Connection otherPc(file, password);
        EXPECT_EQ(lockedPageCount(), 0) << "keyed, read " << read; // a connection may stay open all day
        EXPECT_EQ(db::querySliced(otherPc, bounds,
                                  [](const db::Value& from, const db::Value& to) {
                                      return db::Sql("SELECT name FROM item WHERE amount >= ? AND amount < ?", from,
                                                     to);
                                  })
                      .size(),
                  20);
        EXPECT_EQ(lockedPageCount(), 0) << "readers closed, read " << read;
    }
    EXPECT_EQ(errorNumberOf([&] { db::Connection(file, "not " + password); }), db::errors::wrongPassword);
    EXPECT_EQ(lockedPageCount(), 0) << "refused";
    connection.close();
    EXPECT_EQ(lockedPageCount(), 0) << "closed";
}

TEST_F(DatabaseTest, RowsAreAppendedOnlyToTheirOwnRecordset) {
    add("a", 1);
    db::Recordset rows = connection.query("SELECT name, amount FROM item");
    const db::Recordset before = rows;
    connection.queryInto("SELECT 'b' AS name, 2 AS amount", rows);
    EXPECT_EQ(before.size(), 1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][0], "b");
    EXPECT_EQ(rows[0]["amount"], 1);
    EXPECT_EQ(errorNumberOf([&] { connection.queryInto("SELECT 'c'", rows); }), db::errors::badStatement);
}

TEST_F(DatabaseTest, InnerTransactionsJoinTheOuter) {
    for (const bool commitOuter : {false, true}) {
        db::Transaction outer(connection);
        for (const QString name : {"kept", "given up"}) {
            db::Transaction inner(connection);
            add(name);
            if (name == "kept")
                inner.commit();
        }
        EXPECT_EQ(names(), "kept");
        if (commitOuter)
            outer.commit();
    }
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(db::Connection(file, password).value("SELECT count(*) FROM item"), 1);
}

TEST_F(DatabaseTest, AFullDiskLeavesNothingOfTheTransaction) {
    connection.exec("PRAGMA max_page_count = 5");
    {
        db::Transaction transaction(connection);
        add("first");
        EXPECT_EQ(errorNumberOf([&] { add("large", QString(100'000, 'x')); }), Error::DiskFull);
        EXPECT_THROW(add("last"), Error);
        EXPECT_THROW(transaction.commit(), Error);
    }
    EXPECT_EQ(names(), "");
    add("later");
}

TEST_F(DatabaseTest, ALockedOrReadOnlyFileRefusesWrites) {
    db::Connection other(file, password);
    connection.exec("PRAGMA busy_timeout = 0");
    {
        const db::Transaction writing(other);
        EXPECT_EQ(errorNumberOf([&] { add("a"); }), db::errors::locked);
        EXPECT_EQ(errorNumberOf([&] { db::Transaction{connection}; }), db::errors::locked);
        EXPECT_FALSE(connection.inTransaction());
    }
    connection = db::Connection(file, password, db::Access::ReadOnly);
    EXPECT_EQ(errorNumberOf([&] { add("a"); }), db::errors::readOnly);
    EXPECT_EQ(names(), "");
}

TEST_F(DatabaseTest, TheFileIsUnreadableWithoutItsPassword) {
    add("plain words");
    const QByteArray bytes = *sys::readFile(file);
    EXPECT_FALSE(bytes.contains("plain words") || bytes.contains("SQLite"));
    for (const char* wrong : {"", "it's"})
        EXPECT_EQ(errorNumberOf([&] { db::Connection(file, wrong); }), db::errors::wrongPassword);
    EXPECT_EQ(sys::readFile(file), bytes);
}

// A connection of the engine itself, given only the password, as a tool or another program has: it keeps no log.
class EngineConnection {
public:
    EngineConnection(const QString& file, const QString& password) {
        sqlite3_open_v2(file.toUtf8().constData(), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
        sqlite3_exec(m_handle, ("PRAGMA key = " + db::literal(password)).utf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(m_handle, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    }
    Q_DISABLE_COPY_MOVE(EngineConnection)
    ~EngineConnection() { sqlite3_close(m_handle); }

    // The last row's first field.
    QString run(const char* statements) {
        QString last;
        const auto keep = [](void* into, int, char** fields, char**) {
            *static_cast<QString*>(into) = QString::fromUtf8(fields[0]);
            return 0;
        };
        return sqlite3_exec(m_handle, statements, keep, &last, nullptr) == SQLITE_OK ? last : "failed";
    }

private:
    sqlite3* m_handle = nullptr;
};

QString engineRun(const QString& file, const QString& password, const char* statements) {
    return EngineConnection(file, password).run(statements);
}

// Another program puts the file in WAL mode, which several PCs over a share must not use and whose -wal a backup of
// the file alone would leave out. While it has the file open, every connection refuses it by its name and writes
// nothing; once it is alone, a connection puts the file back, with all that the -wal held.
TEST_F(DatabaseTest, AFileInWalModeIsPutBackWhenAloneAndRefusedOtherwise) {
    add("a");
    const QString crashed = scratchPath("crashed.mdb");
    const auto refused = [&](const std::function<void()>& work) {
        try {
            work();
        } catch (const Error& error) {
            EXPECT_TRUE(error.description().contains(QFileInfo(file).absoluteFilePath()))
                << error.description().toStdString();
            return error.number() == db::errors::locked;
        }
        return false;
    };
    {
        EngineConnection shell(file, password);
        ASSERT_EQ(shell.run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                            "INSERT INTO item (name) VALUES ('in the wal'); PRAGMA journal_mode"),
                  "wal");
        // As a PC that was switched off left it.
        sys::writeFile(crashed, *sys::readFile(file));
        sys::writeFile(crashed + "-wal", *sys::readFile(file + "-wal"));

        EXPECT_TRUE(refused([&] {
            db::Transaction transaction(connection);
            add("b");
            transaction.commit();
        })) << "a transaction of a connection opened before";
        EXPECT_TRUE(refused([&] { add("c"); })) << "a write on its own";
        EXPECT_TRUE(refused([&] { names(); })) << "a read";
        for (const db::Access access : {db::Access::InUse, db::Access::ReadOnly})
            EXPECT_TRUE(refused([&] { db::Connection(file, password, access); })) << int(access);
    }
    {
        db::Transaction transaction(connection);
        add("b");
        transaction.commit();
    }
    EXPECT_EQ(names(), "a,b,in the wal");
    EXPECT_EQ(engineRun(file, password, "PRAGMA journal_mode"), "delete");

    EXPECT_EQ(db::Connection(crashed, password).value("SELECT group_concat(name) FROM item"), "a,in the wal");
    EXPECT_FALSE(QFile::exists(crashed + "-wal"));
    EXPECT_EQ(engineRun(crashed, password, "PRAGMA journal_mode"), "delete");
}

// Two tills of the program that meet a file put in WAL mode and closed: the first that reads puts it back, so neither
// holds it in WAL mode and keeps the other from doing so, and they wait for each other's locks as before.
TEST_F(DatabaseTest, AFilePutBackFromWalModeServesEveryConnectionAsBefore) {
    add("a");
    ASSERT_EQ(engineRun(file, password, "PRAGMA journal_mode = WAL"), "wal");
    EXPECT_EQ(names(), "a");
    db::Connection otherTill(file, password);
    {
        db::Transaction holding(otherTill);
        otherTill.exec("INSERT INTO item (name) VALUES ('b')");
        const std::jthread commitSoon([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            holding.commit();
        });
        add("c"); // waits for the other's commit
    }
    EXPECT_EQ(names(), "a,b,c");
    EXPECT_EQ(engineRun(file, password, "PRAGMA journal_mode"), "delete");
}

TEST_F(DatabaseTest, TheKeyMadeOfThePasswordIsTheEnginesOwn) {
    QByteArray salt(db::cipherSaltBytes, Qt::Uninitialized);
    std::iota(salt.begin(), salt.end(), char(0));
    EXPECT_EQ(db::cipherKey("qv4219", salt).toHex(),
              "604d54837d82b47e69c571591441fc7007fe78984e7415bc904852c0b7bd543a");

    add("a", 1);
    connection.close();
    EXPECT_EQ(engineRun(file, password, "SELECT name FROM item"), "a");

    // A file that the engine keyed itself is read here, readers and all, and only with its password, which may be
    // the key itself.
    const QList<db::Value> bounds = stepsUpTo(20);
    db::Slicing fourReaders{.fixedSteps = 1, .readers = 4};
    const sys::Override<db::Slicing> width(fourReaders);
    for (const QString& itsPassword : {password, "x'" + QString(64, 'A') + "'"}) {
        const QString other = scratchPath(QString::number(qHash(itsPassword)) + ".mdb");
        engineRun(other, itsPassword,
                  "CREATE TABLE item (name, amount); WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                  "WHERE i < 39) INSERT INTO item SELECT i, i % 20 FROM n");
        connection = db::Connection(other, itsPassword);
        const db::Recordset rows = db::querySliced(connection, bounds, [](const db::Value& from, const db::Value& to) {
            return db::Sql("SELECT name FROM item WHERE amount >= ? AND amount < ?", from, to);
        });
        EXPECT_EQ(rows.size(), 40) << itsPassword.toStdString();
        EXPECT_EQ(errorNumberOf([&] { db::Connection(other, "it's"); }), db::errors::wrongPassword);
    }
}

TEST_F(DatabaseTest, AMissingOrDamagedFileIsNamedAsSuchAndLeftAlone) {
    const QString other = scratchPath("other.mdb");
    const auto read = [&] { db::Connection(other, password).query("SELECT * FROM item"); };
    EXPECT_EQ(errorNumberOf(read), db::errors::fileMissing);
    EXPECT_FALSE(QFile::exists(other));

    add("a");
    const QByteArray bytes = *sys::readFile(file);
    for (const QByteArray& damaged : {QByteArray(), bytes.left(4096), QByteArray(bytes).replace(5000, 4, "XXXX")}) {
        sys::writeFile(other, damaged);
        EXPECT_EQ(errorNumberOf(read), db::errors::damaged) << damaged.size();
        EXPECT_EQ(sys::readFile(other), damaged);
    }
}

} // namespace

// As when the share under a running till drops, or its folder is renamed: the file is told as gone, with its path,
// however the engine meets it, and the connection works on once the file is back.
TEST_F(DatabaseTest, AFileThatGoesAwayIsToldAsGoneAndWorkedInOnceItIsBack) {
    const QString folder = scratchPath("shop"), shop = folder + "/dbMain.mdb";
    sys::makeFolder(folder);
    connection = db::Connection(shop, password, db::Access::Create);
    connection.exec("CREATE TABLE item (name, amount)");
    const auto write = [&](const QString& name) {
        db::Transaction transaction(connection);
        add(name);
        transaction.commit();
    };
    write("before");
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    try {
        write("meanwhile");
        ADD_FAILURE() << "a write to a file that has gone";
    } catch (const Error& error) {
        EXPECT_EQ(error.number(), db::errors::connectionLost);
        EXPECT_TRUE(error.description().startsWith("DB 연결 실패")) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(shop));
    }
    EXPECT_FALSE(connection.inTransaction());
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));
    write("after");
    EXPECT_EQ(names(), "after,before");

    // Whatever the engine meets, a file that is there is told as it was; only a moved one is gone, wherever it is.
    const struct {
        int status;
        QString file;
        int number;
    } cases[] = {
        {SQLITE_IOERR_WRITE, folder + "/gone.mdb", db::errors::connectionLost},
        {SQLITE_CANTOPEN, folder + "/gone.mdb", db::errors::connectionLost},
        {SQLITE_READONLY_DBMOVED, shop, db::errors::connectionLost},
        {SQLITE_IOERR_WRITE, shop, db::errors::general},
        {SQLITE_CANTOPEN, shop, db::errors::general},
        {SQLITE_READONLY, folder + "/gone.mdb", db::errors::readOnly},
        {SQLITE_BUSY_SNAPSHOT, shop, db::errors::locked},
    };
    for (const auto& [status, file, number] : cases)
        EXPECT_EQ(db::engineError(status, "", file).number(), number) << status << ' ' << file.toStdString();
}

// The shop's folder swapped for another shop's under a running till, as when a share is pointed elsewhere or a folder
// is restored by hand: the file that the till holds open takes nothing more, not even the journal that a half-done
// commit of the other left at the same path; the till says so once and works on in the file now at the path.
TEST_F(DatabaseTest, AFileReplacedUnderAConnectionTakesNothingMoreAndTheOneNowThereIsOpened) {
    QStringList told;
    db::onFileTrouble([&](const db::FileTrouble& trouble) { told << trouble.path; });
    const auto hearNoMore = qScopeGuard([] { db::onFileTrouble({}); });
    const QString shop = scratchPath("shop"), theirs = scratchPath("theirs"), file = "/dbMain.mdb";
    for (const QString& folder : {shop, theirs, scratchPath("half done")}) {
        sys::makeFolder(folder);
        db::Connection made(folder + file, password, db::Access::Create);
        made.exec("CREATE TABLE item (name, amount)");
        made.exec({"INSERT INTO item VALUES (?, 0)", QFileInfo(folder).fileName()});
    }
    {
        db::Connection other(theirs + file, password);
        other.exec("PRAGMA cache_size = 10"); // so that its commit writes into the file before its end
        db::Transaction adding(other);
        other.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                   "INSERT INTO item SELECT 'more', randomblob(3000) FROM n");
        // As the other shop's PC left it when it stopped.
        for (const QString& part : {file, file + "-journal"})
            sys::writeFile(scratchPath("half done") + part, *sys::readFile(theirs + part));
    }
    db::Connection till(shop + file, password, db::Access::InUse);
    int waits = 0;
    till.whileWaiting([&] { ++waits; });
    till.exec("INSERT INTO item VALUES ('sold', 1)");
    const QByteArray held = *sys::readFile(shop + file);

    ASSERT_TRUE(QDir().rename(shop, shop + ".away"));
    ASSERT_TRUE(QDir().rename(scratchPath("half done"), shop));
    till.exec("BEGIN"); // as a backup's look reads: not in the other file, where nothing holds its lock
    EXPECT_THROW(till.value("SELECT count(*) FROM item"), Error);
    till.exec("ROLLBACK");
    EXPECT_EQ(till.value("SELECT group_concat(name) FROM item"), "theirs") << "its half-done commit undone";
    {
        db::Connection anotherTill(shop + file, password);
        db::Transaction holding(anotherTill);
        const std::jthread commitSoon([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            holding.commit();
        });
        till.exec("INSERT INTO item VALUES ('later', 1)");
    }
    EXPECT_GT(waits, 0) << "its waits are told as before";
    EXPECT_EQ(sys::readFile(shop + ".away" + file), held);
    EXPECT_EQ(db::Connection(shop + file, password).value("SELECT group_concat(name) FROM item"), "theirs,later");
    EXPECT_EQ(told, QStringList{QFileInfo(shop + file).absoluteFilePath()});
}
