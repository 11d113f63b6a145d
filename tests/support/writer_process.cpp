#include "support/writer_process.h"

#include "platform/db/connection.h"
#include "platform/system/error.h"
#include "support/unlogged_commit.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <new>
#include <optional>

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int cachePages = 10;
// A writer that is told nothing holds its transaction no longer than this, well within everybody's patience for a
// lock, so that no order of events can stall the test.
constexpr auto holdingAtMost = std::chrono::milliseconds(250);
// How long the test waits for an order to be carried out; a writer that waits for a lock meanwhile goes on by itself.
constexpr auto answeringWithin = std::chrono::milliseconds(1000);

void aMoment() {
    ::usleep(200);
}

// The writes of the engine's file system, journal and file alike, are counted down once armed; the last one is never
// made. The program's log is written past them, as it is by its own calls.
std::atomic<int> writesBeforeDying = 0;
sqlite3_syscall_ptr engineWrite = nullptr, enginePwrite = nullptr, enginePwrite64 = nullptr;

void beforeAWrite() {
    if (writesBeforeDying > 0 && --writesBeforeDying == 0)
        ::raise(SIGKILL);
}

ssize_t countedWrite(int handle, const void* data, size_t size) {
    beforeAWrite();
    return reinterpret_cast<decltype(&::write)>(engineWrite)(handle, data, size);
}

ssize_t countedPwrite(int handle, const void* data, size_t size, off_t at) {
    beforeAWrite();
    return reinterpret_cast<decltype(&::pwrite)>(enginePwrite)(handle, data, size, at);
}

ssize_t countedPwrite64(int handle, const void* data, size_t size, off64_t at) {
    beforeAWrite();
    return reinterpret_cast<decltype(&::pwrite64)>(enginePwrite64)(handle, data, size, at);
}

void countWrites() {
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    const struct {
        const char* name;
        sqlite3_syscall_ptr& original;
        sqlite3_syscall_ptr counted;
    } calls[] = {
        {"write", engineWrite, reinterpret_cast<sqlite3_syscall_ptr>(&countedWrite)},
        {"pwrite", enginePwrite, reinterpret_cast<sqlite3_syscall_ptr>(&countedPwrite)},
        {"pwrite64", enginePwrite64, reinterpret_cast<sqlite3_syscall_ptr>(&countedPwrite64)},
    };
    for (const auto& call : calls) {
        call.original = system->xGetSystemCall(system, call.name);
        if (call.original)
            system->xSetSystemCall(system, call.name, call.counted);
    }
}

// As a till's user, whom the modes of the files bind as they do not bind root: a log made read-only is one to it.
void boundByFileModes() {
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    data[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, data);
}

class Session {
public:
    virtual ~Session() = default;
    virtual void run(const QByteArray& statement) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollBack() = 0;
};

class ThroughTheProgram : public Session {
public:
    ThroughTheProgram(const QString& file, const QString& password) : m_connection(file, password) {
        m_connection.exec(db::Sql::raw(QString("PRAGMA cache_size = %1").arg(cachePages)));
    }
    void run(const QByteArray& statement) override { m_connection.exec(db::Sql::raw(QString::fromUtf8(statement))); }
    void begin() override { m_transaction.emplace(m_connection); }
    void commit() override {
        m_transaction->commit();
        m_transaction.reset();
    }
    void rollBack() override { m_transaction.reset(); }

private:
    db::Connection m_connection;
    std::optional<db::Transaction> m_transaction;
};

class ThroughTheEngine : public Session {
public:
    ThroughTheEngine(const QString& file, const QString& password) : m_handle(openWithoutTheLog(file, password)) {
        sqlite3_busy_timeout(m_handle, 15'000);
        run(QByteArray("PRAGMA cache_size = ") + QByteArray::number(cachePages));
    }
    ~ThroughTheEngine() override { sqlite3_close(m_handle); }
    void run(const QByteArray& statement) override {
        if (sqlite3_exec(m_handle, statement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Error(Error::Internal, QString::fromUtf8(sqlite3_errmsg(m_handle)));
    }
    void begin() override { run("BEGIN IMMEDIATE"); }
    void commit() override { run("COMMIT"); }
    void rollBack() override { sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    sqlite3* m_handle;
};

} // namespace

struct WriterProcess::Shared {
    std::atomic<int> given = 0; // orders, the last of which is described here
    std::atomic<int> taken = 0; // carried out
    Order order = Order::Look;
    Ending ending = Ending::Commit;
    int nthWrite = 0;
    char statementTexts[16 * 1024] = {}; // each ended by a NUL
    std::atomic<Outcome> outcome = Outcome::Committed;
    char failure[1024] = {};
};

WriterProcess::WriterProcess(Layer layer, const QString& file, const QString& password) : m_layer(layer) {
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_shared = new (memory) Shared;
    m_process = ::fork();
    if (m_process < 0)
        throw Error(Error::Internal, qt_error_string());
    if (m_process == 0)
        serve(file, password);
}

WriterProcess::~WriterProcess() {
    kill();
    ::munmap(m_shared, sizeof(Shared));
}

namespace {

void waitForOrder(const std::atomic<int>& given, int number, Clock::time_point until) {
    while (given < number && Clock::now() < until)
        aMoment();
}

} // namespace

// Each order is carried out in turn. A transaction's statements are the order to begin; what comes next can only be
// its finish, which it waits for a moment.
void WriterProcess::serve(const QString& file, const QString& password) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    boundByFileModes();
    countWrites();
    Shared& shared = *m_shared;
    std::unique_ptr<Session> session; // opened for the first order, which so plays back the journal it finds
    const auto note = [&](const std::exception& error) {
        writesBeforeDying = 0;
        if (!shared.failure[0])
            qstrncpy(shared.failure, error.what(), sizeof shared.failure);
    };
    const auto transaction = [&](int number) {
        try {
            session->begin();
            for (const char* statement = shared.statementTexts; *statement; statement += qstrlen(statement) + 1)
                session->run(statement);
        } catch (const std::exception& error) {
            note(error);
            session->rollBack();
            shared.outcome = Outcome::RolledBack;
            return false;
        }
        shared.taken = number;
        waitForOrder(shared.given, number + 1, Clock::now() + holdingAtMost);
        const bool told = shared.given > number;
        try {
            switch (shared.ending) {
            case Ending::Killed:
                ::raise(SIGKILL);
                break;
            case Ending::RollBack:
                session->rollBack();
                shared.outcome = Outcome::RolledBack;
                break;
            case Ending::DiesInCommit:
                writesBeforeDying = shared.nthWrite;
                [[fallthrough]];
            case Ending::Commit:
                session->commit();
                writesBeforeDying = 0;
                shared.outcome = Outcome::Committed;
                break;
            }
        } catch (const std::exception& error) {
            note(error);
            session->rollBack();
            shared.outcome = Outcome::RolledBack;
        }
        return told;
    };
    for (int number = 1;; shared.taken = number++) {
        waitForOrder(shared.given, number, Clock::time_point::max());
        try {
            if (!session && m_layer == Layer::Program)
                session = std::make_unique<ThroughTheProgram>(file, password);
            else if (!session)
                session = std::make_unique<ThroughTheEngine>(file, password);
            if (shared.order == Order::Look)
                session->run("SELECT count(*) FROM sqlite_master");
            else if (shared.order == Order::Begin && transaction(number))
                ++number; // its finish
        } catch (const std::exception& error) {
            note(error);
            if (shared.order == Order::Begin)
                shared.outcome = Outcome::RolledBack;
        }
    }
}

bool WriterProcess::begin(const QStringList& statements, Ending ending, int nthWrite) {
    if (!waitUntilTaken(m_given)) // the last transaction's ending is read as it was given
        return false;
    m_shared->ending = ending;
    m_shared->nthWrite = nthWrite;
    QByteArray texts;
    for (const QString& statement : statements)
        texts += statement.toUtf8() + '\0';
    if (texts.size() >= qsizetype(sizeof m_shared->statementTexts))
        throw Error(Error::Overflow, "too many statements for one transaction");
    std::memcpy(m_shared->statementTexts, texts.constData(), size_t(texts.size()) + 1);
    m_shared->outcome = Outcome::Pending;
    return give(Order::Begin);
}

WriterProcess::Outcome WriterProcess::finish() {
    if (m_shared->ending == Ending::Killed)
        kill();
    else if (outcome() == Outcome::Pending)
        give(Order::Finish);
    return outcome();
}

WriterProcess::Outcome WriterProcess::outcome() {
    const Outcome known = m_shared->outcome;
    return known == Outcome::Pending && !isAlive() ? Outcome::Died : known;
}

bool WriterProcess::look() {
    return give(Order::Look);
}

bool WriterProcess::isAlive() {
    reap(WNOHANG);
    return m_process != 0;
}

void WriterProcess::kill() {
    if (!isAlive())
        return;
    ::kill(m_process, SIGKILL);
    reap(0);
}

QString WriterProcess::failure() const {
    return QString::fromUtf8(m_shared->failure);
}

bool WriterProcess::give(Order order) {
    // One at a time, so that each is read as it was given.
    if (!waitUntilTaken(m_given))
        return false;
    m_shared->order = order;
    m_shared->given = ++m_given;
    return waitUntilTaken(m_given);
}

bool WriterProcess::waitUntilTaken(int order) {
    const Clock::time_point until = Clock::now() + answeringWithin;
    while (m_shared->taken < order && isAlive() && Clock::now() < until)
        aMoment();
    return m_shared->taken >= order;
}

void WriterProcess::reap(int options) {
    if (int status = 0; m_process != 0 && ::waitpid(m_process, &status, options) == m_process)
        m_process = 0;
}
