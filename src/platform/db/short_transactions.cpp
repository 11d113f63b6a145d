#include "platform/db/short_transactions.h"

#include "platform/db/between_statements.h"
#include "platform/db/db.h"
#include "platform/system/seam.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace db {

namespace {

const TransactionSize& size() {
    static TransactionSize usual;
    return sys::Override<TransactionSize>::valueOr(usual);
}

// How many codes the next range takes, after one of `count` took `ms`: about half a transaction's time each, and
// the caller's number at most. Without time for a transaction, as tests set it, every range is the caller's.
int nextRangeCount(int count, int most, qint64 ms) {
    const qint64 budget = size().milliseconds / 2;
    if (budget <= 0)
        return most;
    if (ms > budget)
        return std::max(1, int(count * budget / ms));
    return ms * 2 < budget ? std::min(most, count * 2) : count;
}

} // namespace

int perStep(int wanted) {
    return std::min(wanted, size().perStep);
}

void inShortTransactions(const std::function<Step()>& step, const std::function<void()>& afterCommit) {
    qint64 commitMs = 0; // the last one's; a commit that writes many pages waits for the disk for long
    QElapsedTimer sinceRest;
    sinceRest.start();
    for (Step last = Step::More; last == Step::More;) {
        // The commit takes its time from the work, but where it waits for a busy disk, work cut to one step would pay
        // a slow commit for each: the work goes on for a quarter of the last commit at least. No more, since over a
        // slow link the commit grows with the pages that the work wrote.
        const qint64 workMs = std::max(size().milliseconds - commitMs, std::min(size().milliseconds / 2, commitMs / 4));
        Transaction transaction;
        QElapsedTimer timer;
        timer.start();
        do
            last = step();
        while (last == Step::More && timer.elapsed() < workMs);
        const qint64 worked = timer.elapsed();
        transaction.commit();
        commitMs = timer.elapsed() - worked;
        if (afterCommit)
            afterCommit();
        if (last == Step::More) {
            betweenStatements(); // not inside a caller's transaction
            const bool rest = sinceRest.elapsed() >= size().restAfterMs;
            if (rest)
                sinceRest.restart();
            QThread::msleep(rest ? size().restMs : size().pauseMs);
        }
    }
}

Sql CodeRange::of(const char* column) const {
    const Sql name = Sql::raw(column);
    const Sql condition =
        allOf({after ? name + Sql(" > ?", *after) : Sql(), last ? name + Sql(" <= ?", *last) : Sql()});
    return condition.isEmpty() ? Sql("1") : condition;
}

void forCodeRanges(const char* table, int perRange, const std::function<void(const CodeRange&)>& work,
                   const std::function<void(int)>& progress) {
    const Sql codes = "SELECT code FROM " + Sql::raw(table);
    const int most = perStep(perRange);
    // The work of a range differs from one to the next, as a product sold every day has many more lines than most,
    // and grows where the file lies over a slow link: so the ranges start narrow and follow what each one took.
    int count = size().milliseconds > 0 ? std::max(1, most / 8) : most;
    CodeRange range;
    int done = 0;
    inShortTransactions(
        [&] {
            QElapsedTimer timer;
            timer.start();
            // Codes are found anew in each range, so that none stored meanwhile above it is missed.
            const Sql rest = range.after ? codes + Sql(" WHERE code > ?", *range.after) : codes;
            const std::optional<Row> end = row(rest + Sql(" ORDER BY code LIMIT 1 OFFSET ?", count - 1));
            range.last = end ? std::optional((*end)[0]) : std::nullopt;
            done += end ? count : value("SELECT count(*) FROM (" + rest + ")").integer();
            work(range);
            if (!end)
                return Step::Done;
            range.after = range.last;
            count = nextRangeCount(count, most, timer.elapsed());
            return Step::More;
        },
        [&] {
            if (progress)
                progress(done);
        });
}

} // namespace db
