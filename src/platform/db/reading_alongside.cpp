#include "platform/db/reading_alongside.h"

#include "platform/db/between_statements.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace db {
namespace {

// How long the asking thread waits for a slice before the windows may paint: a slow slice leaves them painted too.
constexpr std::chrono::milliseconds waitBetweenPaints{10};

// The statements of one read and their rows, between the asking thread and the readers' threads.
class ReadQueue {
public:
    struct Job {
        int number;
        Sql sql;
    };
    struct Result {
        int number;
        Recordset rows;
        double ms = 0;
        std::exception_ptr error;
    };

    void push(Job job) {
        {
            const std::scoped_lock lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_jobReady.notify_one();
    }

    // Nothing once the queue closes.
    std::optional<Job> nextJob() {
        std::unique_lock lock(m_mutex);
        m_jobReady.wait(lock, [this] { return m_closed || !m_jobs.empty(); });
        if (m_jobs.empty())
            return std::nullopt;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    void finish(Result result) {
        {
            const std::scoped_lock lock(m_mutex);
            m_results.push_back(std::move(result));
        }
        m_resultReady.notify_one();
    }

    // Nothing if none has come by then.
    std::optional<Result> nextResult(std::chrono::milliseconds patience) {
        std::unique_lock lock(m_mutex);
        if (!m_resultReady.wait_for(lock, patience, [this] { return !m_results.empty(); }))
            return std::nullopt;
        Result result = std::move(m_results.front());
        m_results.pop_front();
        return result;
    }

    void close() {
        {
            const std::scoped_lock lock(m_mutex);
            m_closed = true;
            m_jobs.clear();
        }
        m_jobReady.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_jobReady, m_resultReady;
    std::deque<Job> m_jobs;
    std::deque<Result> m_results;
    bool m_closed = false;
};

// One reader's thread: it opens its connection at its first statement and closes it when the queue closes.
void serve(ReadQueue& queue, const std::function<Connection()>& open) {
    std::optional<Connection> connection;
    while (std::optional<ReadQueue::Job> job = queue.nextJob()) {
        ReadQueue::Result result{job->number};
        QElapsedTimer timer;
        try {
            if (!connection)
                connection.emplace(open());
            timer.start(); // the statement's own time sizes the next
            connection->queryInto(job->sql, result.rows);
        } catch (...) {
            result.error = std::current_exception();
        }
        result.ms = timer.isValid() ? double(timer.nsecsElapsed()) / 1e6 : 0;
        queue.finish(std::move(result));
    }
}

} // namespace

void readAlongside(const Readers& readers, Sql second, const std::function<std::optional<Sql>()>& next,
                   const std::function<void(int number, Recordset rows, double ms)>& done) {
    ReadQueue queue;
    std::vector<std::jthread> threads;
    const auto stop = qScopeGuard([&] {
        queue.close();
        threads.clear(); // each ends its statement first
    });
    for (int reader = 0; reader < readers.count; ++reader)
        threads.emplace_back(serve, std::ref(queue), std::cref(readers.open));

    // The statements go out in waves, each once the wave before has ended. While any of this program's connections
    // reads, the engine lets its others in too without a look at the till that waits to commit, so the tills get in
    // only between waves.
    std::vector<Sql> statements{Sql()}; // by number; the first ran on the asking connection
    std::optional<Sql> pending = std::move(second);
    int running = 0;
    bool more = true;
    const auto handOut = [&] {
        if (running > 0)
            return;
        while (more && running < readers.count) {
            std::optional<Sql> sql = pending ? std::exchange(pending, std::nullopt) : next();
            if (!(more = sql.has_value()))
                break;
            statements.push_back(*sql);
            queue.push({int(statements.size()) - 1, std::move(*sql)});
            ++running;
        }
    };
    std::exception_ptr failure;
    handOut();
    while (running > 0) {
        std::optional<ReadQueue::Result> arrived;
        while (!(arrived = queue.nextResult(waitBetweenPaints)))
            betweenStatements(); // the asking connection is idle meanwhile
        ReadQueue::Result result = std::move(*arrived);
        --running;
        if (readers.after)
            readers.after({Timing::Call::Query, statements[result.number], result.error ? -1 : result.rows.size(),
                           result.ms / 1000, bool(result.error)});
        if (result.error || failure) {
            more = false;
            if (!failure)
                failure = result.error;
            continue;
        }
        // The next wave goes out before this one's rows are taken in, which takes the readers' time again.
        handOut();
        done(result.number, std::move(result.rows), result.ms);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace db
