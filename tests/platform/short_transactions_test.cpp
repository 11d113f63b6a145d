#include "platform/db/db.h"
#include "platform/db/short_transactions.h"
#include "platform/system/error.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "support/app_test.h"

#include <QTimer>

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
