// One open database file, and transactions on it. Every failure is thrown as an Error (see errors.h).
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3_file;

namespace db {

enum class Access {
    ReadWrite,
    ReadOnly,
    Create,
    InUse, // as ReadWrite, and no backup is restored over the file while it is open
};

// What a statement did, for the slow log.
struct Timing {
    enum class Call { Query, Exec, Value };

    Call call;
    const Sql& sql;
    Value result; // the row count, the rows changed or the value
    double seconds;
    bool failed;
};

class Connection {
public:
    Connection(); // closed
    // An empty password means a file that is not encrypted. Only Access::Create makes a missing file.
    explicit Connection(const QString& file, const QString& password = {}, Access access = Access::ReadWrite);
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    bool isOpen() const { return m_state != nullptr; }
    void close();
    bool inTransaction() const;

    Recordset query(const Sql& sql);
    // Appends the rows to those of `rows`, which must have the same columns or none.
    void queryInto(const Sql& sql, Recordset& rows);
    Value value(const Sql& sql); // the first field of the first row; Null without a row
    int exec(const Sql& sql);    // the number of rows changed
    qint64 lastInsertId() const;

    // Runs statements on connections of its own that read the same file beside this one, up to `readers` at once, each
    // in a thread of its own; the first runs here. With one reader, inside a transaction, whose work the others would
    // not see, or with a hook before each statement, which then meets no statement half run, it runs them all here one
    // after the other. `next` gives the statements in turn, nothing when there are no more, and `done` takes each
    // one's rows, by the number of its statement from 0, with the milliseconds it took. Both are called on this
    // thread, as are this connection's hooks, so that each statement can be sized by those before it. The readers
    // open with the key that this connection made, which is quick, and close before it returns, so that their caches
    // do not outlast the read.
    void queryAlongside(int readers, const std::function<std::optional<Sql>()>& next,
                        const std::function<void(int number, Recordset rows, double ms)>& done);

    // Both last until the connection is closed. What they throw reaches the caller of the statement.
    void beforeEachStatement(std::function<void(const Sql&)> hook);
    void afterEachStatement(std::function<void(const Timing&)> hook);
    // Told each time a statement pauses for another connection's lock, so that a long job can say that it waits and
    // keep its window painted. It must not throw.
    void whileWaiting(std::function<void()> hook);

    // The engine's own open database file, through which a backup reads its blocks (committed_look.h).
    sqlite3_file* engineFile() const;

private:
    friend class Transaction;
    struct State;
    struct Key {
        QByteArray statement; // none for a file that is not encrypted
    };

    Connection(const Key& key, const QString& file, Access access);

    State& state() const;
    // Runs the work again on the file now at the path when the one held open was found replaced there before it, and
    // opens the file again first when it was let go; outside a transaction, it then looks at the journal mode.
    Value onTheFileAtItsPath(const std::function<Value()>& work);
    void openAfresh();
    Recordset run(const Sql& sql);
    int run(const Sql& sql, Recordset& rows); // the rows changed
    int step(const Sql& sql, Recordset& rows);
    Value timed(Timing::Call call, const Sql& sql, const std::function<Value()>& work);

    std::unique_ptr<State> m_state;
};

// Rolls back unless committed. It takes the write lock at once, so a code read inside it is still free when stored.
// An inner transaction joins the outer one: its work lasts only if the outer commits, and giving it up undoes only
// its own part. Never keep one open across a prompt, a print job or a card exchange.
class Transaction {
public:
    Transaction(); // on the shop database
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    friend class Connection;
    enum class Turn { Taken, NotTaken };
    Transaction(Connection& connection, Turn turn);

    Connection& m_connection;
    const bool m_outermost;
    const Turn m_turn;
    bool m_committed = false;
};

} // namespace db
