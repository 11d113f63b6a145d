#include "platform/db/connection.h"

#include "platform/db/cipher_key.h"
#include "platform/db/db.h"
#include "platform/db/errors.h"
#include "platform/db/page_log.h"
#include "platform/db/reading_alongside.h"
#include "platform/db/use_lock.h"

#include <QCache>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <sqlite3.h>
#include <sys/mman.h>

#include <chrono>
#include <thread>

namespace db {
namespace {

constexpr int busyTries = 15'000; // about a millisecond apart
constexpr int cachedStatements = 256;
// The engine's write lock keeps no queue, and a connection that writes again at once takes it back before a till that
// waits, which tries about every millisecond, finds it free: three tills that never pause kept a fourth out for
// a third of a second. So a transaction that follows this connection's last one lets the others try first.
constexpr auto turnAfterWriting = std::chrono::microseconds(2'000);

struct Statement {
    Statement() = default;
    Q_DISABLE_COPY_MOVE(Statement)
    ~Statement() { sqlite3_finalize(handle); }

    sqlite3_stmt* handle = nullptr;
};

int openFlags(Access access) {
    switch (access) {
    case Access::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case Access::Create:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    default:
        return SQLITE_OPEN_READWRITE;
    }
}

void requireExisting(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile())
        throw Error(errors::fileMissing, "DB 파일을 찾을 수 없습니다: " + file);
    // The engine would take an empty file for a new database, whatever the password.
    if (info.size() == 0)
        throw engineError(SQLITE_CORRUPT, {});
}

// The engine's own handler pauses ever longer, up to 100 ms, so the till that has waited longest tries least often and
// the others pass it for seconds. The pause varies, so that it cannot keep in step with another till's work.
int waitWhileBusy(void* hook, int earlierTries) {
    if (const auto& waiting = *static_cast<const std::function<void()>*>(hook))
        waiting();
    QThread::usleep(QRandomGenerator::system()->bounded(500, 1'500));
    return earlierTries < busyTries;
}

// The statement that keys a connection to the file. The engine takes the key that it would make of the password
// itself as it stands, with the salt, so that it is made once here and the readers of a sliced read open at once.
// A new file gets a salt of its own; one that is unreadable or too short to hold a salt is left to the engine to
// refuse.
QByteArray keyStatement(const QString& file, const QString& password) {
    // A password that is a key already, with or without its salt, the engine takes as it stands.
    static const QRegularExpression givenKey(QRegularExpression::anchoredPattern("x'([0-9a-f]{64}|[0-9a-f]{96})'"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto asGiven = [&] { return ("PRAGMA key = " + literal(password)).utf8(); };
    if (givenKey.match(password).hasMatch())
        return asGiven();
    QFile source(file);
    QByteArray salt;
    if (source.size() == 0) { // missing, or empty, which the engine takes for new
        salt.resize(cipherSaltBytes);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), cipherSaltBytes / 4);
    } else if (source.open(QIODevice::ReadOnly)) {
        salt = source.read(cipherSaltBytes);
    }
    if (salt.size() < cipherSaltBytes)
        return asGiven();
    return "PRAGMA key = \"x'" + cipherKey(password.toUtf8(), salt).toHex() + salt.toHex() + "'\"";
}

int bindValue(sqlite3_stmt* statement, int position, const Value& value) {
    switch (value.type()) {
    case Value::Type::Integer:
        return sqlite3_bind_int64(statement, position, value.integer64());
    case Value::Type::Real:
        return sqlite3_bind_double(statement, position, value.number());
    case Value::Type::Text: // read up to its first NUL
        return sqlite3_bind_text(statement, position, value.text().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    case Value::Type::EmptyBlob:
        return sqlite3_bind_blob(statement, position, "", 0, SQLITE_STATIC); // a null pointer would bind Null
    default:
        return sqlite3_bind_null(statement, position);
    }
}

// A statement that begins a transaction, or that may not run inside one, or a pragma, which does its work as it is
// compiled: these run as they stand outside a transaction.
bool runsAsItStands(const QByteArray& text) {
    const QByteArray word = text.trimmed().left(6).toUpper();
    return word.startsWith("BEGIN") || word == "VACUUM" || word == "PRAGMA";
}

// The engine locks the pages of its key buffers in memory and leaves some locked once it has freed them. The kernel
// will not give back a freed heap range that holds a locked page, while glibc counts the range as given back: each
// year's report kept another 20 to 60 MB. So a connection undoes the locks once keyed and once closed or refused.
// All of them at once: this engine has no setting against locking, and a reader keying on another thread meanwhile
// only has its key unlocked early, which lies in this program's own memory for the readers anyway.
void undoEngineLocks() {
    munlockall();
}

} // namespace

struct Connection::State {
    State() = default;
    Q_DISABLE_COPY_MOVE(State)
    ~State() {
        letGo();
        key.fill(0);
    }

    // Closes the file and keeps all that opens it again.
    void letGo() {
        statements.clear();
        modeQuery.reset();
        sqlite3_close(handle);
        handle = nullptr;
        undoEngineLocks();
    }

    bool replacedAtItsPath() const { return handle && foundAnotherFileAtItsPath(handle); }

    void check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_DONE)
            return;
        // The extended code tells a file that moved from one opened read-only.
        const int extended = handle ? sqlite3_extended_errcode(handle) : status;
        throw engineError((extended & 0xff) == (status & 0xff) ? extended : status,
                          QString::fromUtf8(sqlite3_errmsg(handle)), file);
    }

    std::unique_ptr<Statement> compile(const QByteArray& text) const {
        auto statement = std::make_unique<Statement>();
        const char* rest = nullptr;
        check(sqlite3_prepare_v2(handle, text.constData(), -1, &statement->handle, &rest));
        if (!statement->handle || !QByteArray(rest).trimmed().isEmpty())
            throw Error(errors::badStatement, "exactly one statement is expected");
        return statement;
    }

    // Only the rollback journal serves several PCs over a share, and a backup copies the file alone, without what a
    // -wal beside it holds. So a file that another program put in WAL mode is put back, which the engine does only
    // while no other connection has it open, and is refused otherwise. A connection in WAL mode holds the file until
    // it closes, so a refused one lets go of it: two tills that each held it would refuse each other for good.
    void keepRollbackJournal() {
        if (journalMode() != "wal")
            return;
        sqlite3_busy_handler(handle, nullptr, nullptr); // another holder answers at once
        sqlite3_exec(handle, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        sqlite3_busy_handler(handle, waitWhileBusy, &waiting);
        if (journalMode() == "delete")
            return;
        letGo();
        throw Error(errors::locked, "다른 프로그램이 DB 파일을 이 프로그램이 쓰지 않는 기록 방식(WAL)으로 열고 "
                                    "있습니다.\r\n" +
                                        file + "\r\n그 프로그램을 모든 컴퓨터에서 닫은 뒤 다시 시도하세요.");
    }

    // Looked at after every statement outside a transaction, so compiled once.
    QByteArray journalMode() {
        if (!modeQuery)
            modeQuery = compile("PRAGMA journal_mode");
        const auto release = qScopeGuard([this] { sqlite3_reset(modeQuery->handle); });
        return sqlite3_step(modeQuery->handle) == SQLITE_ROW
                   ? QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(modeQuery->handle, 0)))
                   : QByteArray();
    }

    sqlite3_stmt* prepared(const QByteArray& text) {
        // A PRAGMA does its work while it is compiled.
        if (text.startsWith("PRAGMA") || !statements.contains(text))
            statements.insert(text, compile(text).release());
        return statements[text]->handle;
    }

    std::optional<UseLock> use;
    Access access = Access::ReadWrite;
    QString password; // to open the file afresh; none for a reader
    QString file;     // for the readers
    QByteArray key;   // the statement that keys them
    sqlite3* handle = nullptr;
    QCache<QByteArray, Statement> statements{cachedStatements};
    std::unique_ptr<Statement> modeQuery;
    int transactionDepth = 0;
    std::chrono::steady_clock::time_point lastWriteEnded;
    std::function<void(const Sql&)> before;
    std::function<void(const Timing&)> after;
    std::function<void()> waiting;
};

Connection::Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Connection::Connection(const QString& file, const QString& password, Access access)
    : Connection(Key{[&] {
                     if (access != Access::Create)
                         requireExisting(file);
                     return password.isEmpty() ? QByteArray() : keyStatement(file, password);
                 }()},
                 file, access) {
    m_state->password = password;
}

Connection::Connection(const Key& key, const QString& file, Access access) : m_state(std::make_unique<State>()) {
    // The engine's count of its memory takes one lock for every allocation of every connection, which the readers of
    // a sliced read would queue for.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        if (sqlite3_initialize() != SQLITE_OK)
            return false;
        logWrittenPages(); // so that a backup beside the tills copies only what they wrote
        return true;
    }();
    Q_UNUSED(configured);
    if (access == Access::InUse)
        m_state->use.emplace(file, UseLock::Kind::Shared);
    m_state->access = access;
    m_state->file = QFileInfo(file).absoluteFilePath();
    m_state->key = key.statement;
    const QByteArray path = m_state->file.toUtf8();
    m_state->check(
        sqlite3_open_v2(path.constData(), &m_state->handle, openFlags(access) | SQLITE_OPEN_NOMUTEX, nullptr));
    sqlite3_busy_handler(m_state->handle, waitWhileBusy, &m_state->waiting);
    if (!key.statement.isEmpty()) {
        // Not through run(): no statement cache or hook is to keep it.
        m_state->check(sqlite3_exec(m_state->handle, key.statement.constData(), nullptr, nullptr, nullptr));
        // Pinned, so that newer versions of the engine open the same file.
        run("PRAGMA cipher_compatibility = 3");
        run("PRAGMA cipher_page_size = 4096");
    }
    run("SELECT count(*) FROM sqlite_master"); // the first read is what tests the password
    undoEngineLocks();
    m_state->keepRollbackJournal();
    run("PRAGMA synchronous = FULL");
    run("PRAGMA foreign_keys = ON");
    run("PRAGMA cache_size = -65536");
}

void Connection::close() {
    m_state.reset();
}

bool Connection::inTransaction() const {
    return m_state && m_state->transactionDepth > 0;
}

Recordset Connection::query(const Sql& sql) {
    Recordset rows;
    queryInto(sql, rows);
    return rows;
}

void Connection::queryInto(const Sql& sql, Recordset& rows) {
    timed(Timing::Call::Query, sql, [&] {
        const int before = rows.size();
        run(sql, rows);
        return rows.size() - before;
    });
}

Value Connection::value(const Sql& sql) {
    return timed(Timing::Call::Value, sql, [&] {
        const Recordset rows = run(sql);
        return rows.isEmpty() ? Value() : rows[0][0];
    });
}

int Connection::exec(const Sql& sql) {
    const auto work = [&] {
        Recordset rows;
        return run(sql, rows);
    };
    return timed(Timing::Call::Exec, sql, work).integer();
}

qint64 Connection::lastInsertId() const {
    return state().handle ? sqlite3_last_insert_rowid(state().handle) : 0;
}

void Connection::queryAlongside(int readers, const std::function<std::optional<Sql>()>& next,
                                const std::function<void(int number, Recordset rows, double ms)>& done) {
    const bool alone = readers <= 1 || inTransaction() || state().before || !sqlite3_threadsafe();
    // The first runs here all the same: most reads are one statement.
    std::optional<Sql> pending = next();
    for (int number = 0; pending; ++number) {
        QElapsedTimer timer;
        timer.start();
        Recordset rows;
        queryInto(*pending, rows);
        done(number, std::move(rows), double(timer.nsecsElapsed()) / 1e6);
        pending = next();
        if (!alone)
            break;
    }
    if (!pending)
        return;
    // Taken after the first statement, which may have opened the file afresh.
    const State& open = state();
    const auto openReader = [&open] {
        Connection reader(Key{open.key}, open.file, Access::ReadWrite);
        // A reader meets each page once a report, and another PC's commit empties its cache anyway.
        reader.run("PRAGMA cache_size = -16384");
        return reader;
    };
    readAlongside({.count = readers, .open = openReader, .after = open.after}, std::move(*pending), next, done);
}

void Connection::beforeEachStatement(std::function<void(const Sql&)> hook) {
    state().before = std::move(hook);
}

void Connection::afterEachStatement(std::function<void(const Timing&)> hook) {
    state().after = std::move(hook);
}

void Connection::whileWaiting(std::function<void()> hook) {
    state().waiting = std::move(hook);
}

sqlite3_file* Connection::engineFile() const {
    if (!state().handle)
        throw Error(errors::notOpen, "DB가 열려 있지 않습니다.");
    sqlite3_file* file = nullptr;
    state().check(sqlite3_file_control(state().handle, "main", SQLITE_FCNTL_FILE_POINTER, &file));
    return file;
}

Connection::State& Connection::state() const {
    if (!m_state)
        throw Error(errors::notOpen, "DB가 열려 있지 않습니다.");
    return *m_state;
}

Recordset Connection::run(const Sql& sql) {
    Recordset rows;
    run(sql, rows);
    return rows;
}

int Connection::run(const Sql& sql, Recordset& rows) {
    State& open = state();
    if (open.before)
        open.before(sql);
    const bool inAnyTransaction = !sqlite3_get_autocommit(open.handle);
    // On a full or failing disk the engine rolls back by itself; what follows must not be stored piecemeal.
    if (open.transactionDepth > 0 && !inAnyTransaction)
        throw Error(errors::general, "앞서 발생한 오류로 저장이 취소되었습니다.");
    // A write on its own is a transaction of its own, so that the journal mode is looked at before it as before any
    // other: it would otherwise go into a -wal that another program made since.
    if (open.transactionDepth == 0 && !inAnyTransaction && !runsAsItStands(sql.utf8()) &&
        !sqlite3_stmt_readonly(open.prepared(sql.utf8()))) {
        Transaction alone(*this, Transaction::Turn::NotTaken);
        const int changed = step(sql, rows);
        alone.commit();
        return changed;
    }
    return step(sql, rows);
}

int Connection::step(const Sql& sql, Recordset& rows) {
    State& open = state();
    sqlite3_stmt* statement = open.prepared(sql.utf8());
    const auto release = qScopeGuard([statement] { sqlite3_reset(statement); });
    if (sqlite3_bind_parameter_count(statement) != sql.values().size())
        throw Error(errors::badStatement, "the values do not match the statement's placeholders");
    int position = 0;
    for (const Value& value : sql.values())
        open.check(bindValue(statement, ++position, value));

    // The engine's count of changed rows goes stale after a statement that changes none, such as CREATE.
    const int changesBefore = sqlite3_total_changes(open.handle);
    int status = SQLITE_OK;
    Recordset::fetch(statement, status, rows);
    open.check(status);
    return sqlite3_total_changes(open.handle) == changesBefore ? 0 : sqlite3_changes(open.handle);
}

Value Connection::timed(Timing::Call call, const Sql& sql, const std::function<Value()>& work) {
    QElapsedTimer timer;
    timer.start();
    const auto report = [&](const Value& result, bool failed) {
        if (m_state && m_state->after)
            m_state->after({call, sql, result, static_cast<double>(timer.elapsed()) / 1000, failed});
    };
    Value result;
    try {
        result = onTheFileAtItsPath(work);
    } catch (const Error&) {
        report(call == Timing::Call::Query ? -1 : 0, true);
        throw;
    }
    report(result, false);
    return result;
}

Value Connection::onTheFileAtItsPath(const std::function<Value()>& work) {
    if (!state().handle) // let go when it was last found in WAL mode
        openAfresh();
    Value result;
    try {
        result = work();
    } catch (const Error&) {
        // Met before the work began. A transaction holds the file's locks, and one that a statement began, as a
        // backup's look does, would go on in another file without them. A reader has no password to open another
        // file with.
        if (!m_state || m_state->transactionDepth > 0 || !m_state->replacedAtItsPath() ||
            !sqlite3_get_autocommit(m_state->handle) || (m_state->password.isEmpty() && !m_state->key.isEmpty()))
            throw;
        openAfresh();
        result = work();
    }
    // A read outside a transaction finds the file as another program may have put it since.
    if (m_state->transactionDepth == 0 && sqlite3_get_autocommit(m_state->handle))
        m_state->keepRollbackJournal();
    return result;
}

// As when the shop's folder was swapped under a running till: the file held open takes nothing more, and the one now at
// the path is opened as a start would open it. So is a file that was let go.
void Connection::openAfresh() {
    State& held = state();
    // A reader has only the key, which fits the file that it was let go of.
    Connection fresh = held.password.isEmpty() && !held.key.isEmpty()
                           ? Connection(Key{held.key}, held.file, held.access)
                           : Connection(held.file, held.password, held.access);
    fresh.m_state->password = held.password;
    fresh.m_state->before = std::move(held.before);
    fresh.m_state->after = std::move(held.after);
    fresh.m_state->waiting = std::move(held.waiting);
    fresh.m_state->lastWriteEnded = held.lastWriteEnded;
    m_state = std::move(fresh.m_state);
}

Transaction::Transaction() : Transaction(g_oConn) {}

Transaction::Transaction(Connection& connection) : Transaction(connection, Turn::Taken) {}

Transaction::Transaction(Connection& connection, Turn turn)
    : m_connection(connection), m_outermost(!connection.inTransaction()), m_turn(turn) {
    if (m_outermost) {
        if (m_turn == Turn::Taken)
            std::this_thread::sleep_until(m_connection.state().lastWriteEnded + turnAfterWriting);
        m_connection.onTheFileAtItsPath([this] {
            m_connection.run("BEGIN IMMEDIATE");
            if (Connection::State& open = m_connection.state(); open.journalMode() == "wal") {
                // Put in WAL mode by another program since the last transaction.
                sqlite3_exec(open.handle, "ROLLBACK", nullptr, nullptr, nullptr);
                open.keepRollbackJournal();
                m_connection.run("BEGIN IMMEDIATE");
            }
            return Value();
        });
    } else {
        m_connection.run("SAVEPOINT nested");
    }
    ++m_connection.state().transactionDepth;
}

Transaction::~Transaction() {
    if (m_committed || !m_connection.isOpen())
        return;
    Connection::State& open = *m_connection.m_state;
    --open.transactionDepth;
    // This fails only when the engine has rolled back already.
    sqlite3_exec(open.handle, m_outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr,
                 nullptr);
    if (m_outermost && m_turn == Turn::Taken)
        open.lastWriteEnded = std::chrono::steady_clock::now();
}

void Transaction::commit() {
    m_connection.run(m_outermost ? "COMMIT" : "RELEASE nested");
    --m_connection.state().transactionDepth;
    m_committed = true;
    if (m_outermost && m_turn == Turn::Taken)
        m_connection.state().lastWriteEnded = std::chrono::steady_clock::now();
}

} // namespace db
