#include "platform/db/db.h"
#include "platform/db/short_transactions.h"
#include "platform/system/error.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "support/app_test.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

class ShortTransactions : public AppTest {
protected:
    ShortTransactions() {
        g_oConn = db::Connection(scratchPath("test.mdb"), {}, db::Access::Create);
        db::exec("CREATE TABLE item (code INTEGER PRIMARY KEY, done DEFAULT 0)");
        db::exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 10) INSERT INTO item (code) "
                 "SELECT i FROM n");
    }
    ~ShortTransactions() override { g_oConn = db::Connection(); }

    // Marks the codes of each range, and notes the progress after each commit.
    void markRanges(const std::function<void(const db::CodeRange&)>& before = {}) {
        db::forCodeRanges(
            "item", 100,
            [&](const db::CodeRange& range) {
                if (before)
                    before(range);
                db::exec("UPDATE item SET done = done + 1 WHERE " + range.of("code"));
            },
            [&](int done) { progress << done; });
    }

    static QString done() { return db::value("SELECT group_concat(done, '') FROM item").text(); }

    QList<int> progress;
    db::TransactionSize small{.milliseconds = 0, .perStep = 3};
};

TEST_F(ShortTransactions, RangesCoverEveryCodeOnceEachCommittedByItself) {
    markRanges();
    EXPECT_EQ(done(), "1111111111");
    EXPECT_EQ(progress, QList<int>{10}); // quick enough for one transaction

    progress.clear();
    const sys::Override<db::TransactionSize> seam(small);
    markRanges([](const db::CodeRange& range) {
        if (range.after == db::Value(3)) // stored meanwhile below the ranges reached, and above them
            db::exec("INSERT INTO item (code) VALUES (0), (11)");
    });
    EXPECT_EQ(done(), "0" + QString(10, '2') + "1");
    EXPECT_EQ(progress, (QList<int>{3, 6, 9, 11}));
}

// A range that took long is followed by a narrower one, and quick ones widen again up to the caller's number; the
// first is narrow, since nothing tells yet what a range takes.
TEST_F(ShortTransactions, RangesFollowWhatEachTook) {
    db::exec("WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n LIMIT 90) INSERT INTO item (code) "
             "SELECT i FROM n");
    db::TransactionSize timed{.milliseconds = 8, .perStep = 16};
    const sys::Override<db::TransactionSize> seam(timed);
    QList<int> widths;
    db::forCodeRanges("item", 100, [&](const db::CodeRange& range) {
        const int width = db::value("SELECT count(*) FROM item WHERE " + range.of("code")).integer();
        widths << width;
        if (widths.size() == 6)
            QThread::msleep(40); // as a range of a product sold every day, or one over a slow link
    });
    ASSERT_GE(widths.size(), 8);
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), 100);
    EXPECT_LT(widths[0], 16);
    EXPECT_EQ(widths[6], 1);
    EXPECT_EQ(*std::max_element(widths.begin() + 6, widths.end()), 16);
}

// Slow commits, as on a busy disk or over a share, would otherwise be paid for each step.
TEST_F(ShortTransactions, ASlowCommitLeavesEachTransactionSeveralSteps) {
    db::TransactionSize timed{.milliseconds = 20};
    const sys::Override<db::TransactionSize> seam(timed);
    g_oConn.beforeEachStatement([](const db::Sql& sql) {
        if (sql.utf8() == "COMMIT")
            QThread::msleep(30);
    });
    int steps = 0, commits = 0;
    db::inShortTransactions(
        [&] {
            QThread::msleep(2);
            return ++steps < 40 ? db::Step::More : db::Step::Done;
        },
        [&] { ++commits; });
    g_oConn.beforeEachStatement({});
    EXPECT_LT(commits, 20); // 31 with one step each
}

TEST_F(ShortTransactions, AFailureUndoesOnlyItsOwnTransaction) {
    const sys::Override<db::TransactionSize> seam(small);
    EXPECT_THROW(markRanges([](const db::CodeRange& range) {
                     if (range.after == db::Value(6))
                         db::exec("SELECT * FROM nowhere");
                 }),
                 Error);
    EXPECT_EQ(done(), "1111110000");
    EXPECT_EQ(progress, (QList<int>{3, 6}));
    EXPECT_FALSE(db::inTransaction());
}

// The clock of the main window and the bar of the job's window go on; what they do is never written with the work.
TEST_F(ShortTransactions, TimersAndPaintsRunBetweenTheTransactionsOnly) {
    ui::PaintPace always{.everyMs = 0};
    const sys::Override<ui::PaintPace> pace(always);
    const sys::Override<db::TransactionSize> seam(small);
    QList<bool> ticks; // whether a transaction was open
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ticks << db::inTransaction(); });
    clock.start(0);

    markRanges();
    EXPECT_FALSE(ticks.isEmpty());
    EXPECT_FALSE(ticks.contains(true));

    ticks.clear();
    db::Transaction callers;
    markRanges();
    ui::keepPainted(); // as a job that holds one transaction steps its bar
    EXPECT_TRUE(ticks.isEmpty());
}

} // namespace
