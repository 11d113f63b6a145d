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

} // namespace

int perStep(int wanted) {
    return std::min(wanted, size().perStep);
}

void inShortTransactions(const std::function<Step()>& step, const std::function<void()>& afterCommit) {
    qint64 commitMs = 0; // the last one's; a commit that writes many pages waits for the disk for long
    for (Step last = Step::More; last == Step::More;) {
        Transaction transaction;
        QElapsedTimer timer;
        timer.start();
        do
            last = step();
        while (last == Step::More && timer.elapsed() + commitMs < size().milliseconds);
        const qint64 worked = timer.elapsed();
        transaction.commit();
        commitMs = timer.elapsed() - worked;
        if (afterCommit)
            afterCommit();
        if (last == Step::More) {
            betweenStatements(); // not inside a caller's transaction
            QThread::msleep(size().pauseMs);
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
    perRange = perStep(perRange);
    CodeRange range;
    int done = 0;
    inShortTransactions(
        [&] {
            // Codes are found anew in each range, so that none stored meanwhile above it is missed.
            const Sql rest = range.after ? codes + Sql(" WHERE code > ?", *range.after) : codes;
            const std::optional<Row> end = row(rest + Sql(" ORDER BY code LIMIT 1 OFFSET ?", perRange - 1));
            range.last = end ? std::optional((*end)[0]) : std::nullopt;
            done += end ? perRange : value("SELECT count(*) FROM (" + rest + ")").integer();
            work(range);
            if (!end)
                return Step::Done;
            range.after = range.last;
            return Step::More;
        },
        [&] {
            if (progress)
                progress(done);
        });
}

} // namespace db
