#include "platform/db/connection.h"
#include "platform/db/slices.h"
#include "platform/system/error.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "support/app_test.h"
#include "support/slicing.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// How many connections of this process have the file open.
int timesOpen(const QString& file) {
    const QString wanted = QFileInfo(file).canonicalFilePath();
    const QDir descriptors("/proc/self/fd");
    const QStringList names = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return int(std::ranges::count_if(
        names, [&](const QString& name) { return QFile::symLinkTarget(descriptors.filePath(name)) == wanted; }));
}

class ReadingAlongsideTest : public AppTest {
protected:
    ReadingAlongsideTest() {
        connection.exec("CREATE TABLE item (name, amount)");
        for (int row = 0; row < 20; ++row)
            connection.exec({"INSERT INTO item VALUES (?, ?)", QString::number(row), row});
        for (int bound = 0; bound <= 20; ++bound)
            bounds << bound;
    }

    const QString file = scratchPath("test.mdb");
    db::Connection connection{file, "비밀", db::Access::Create};
    QList<db::Value> bounds;
    db::Slicing threeReaders{.fixedSteps = 1, .readers = 3};
    const sys::Override<db::Slicing> width{threeReaders};
};

// A reader's cache would hold a report's pages for the program's life, so the readers last only as long as the read,
// whether it ends well or fails.
TEST_F(ReadingAlongsideTest, TheReadersCloseWhenTheReadEnds) {
    const int alone = timesOpen(file);
    ASSERT_EQ(alone, 1);
    for (const int failingSlice : {-1, 7}) {
        int mostOpen = 0;
        const auto read = [&] {
            return db::querySliced(connection, bounds, [&](const db::Value& from, const db::Value& to) {
                mostOpen = std::max(mostOpen, timesOpen(file));
                return from == failingSlice
                           ? db::Sql("SELECT price FROM item")
                           : db::Sql("SELECT name FROM item WHERE amount >= ? AND amount < ?", from, to);
            });
        };
        if (failingSlice < 0)
            EXPECT_EQ(read().size(), 20);
        else
            EXPECT_THROW(read(), Error);
        EXPECT_GT(mostOpen, alone) << "the slices were read alongside";
        EXPECT_EQ(timesOpen(file), alone) << failingSlice;
    }
}

// The clock of the main window goes on while a long report reads, also while every reader waits for one slow slice;
// inside a transaction no timer runs, for what it did would be written with the work.
TEST_F(ReadingAlongsideTest, TimersRunWhileTheSlicesAreReadOutsideATransactionOnly) {
    ui::PaintPace always{.everyMs = 0};
    const sys::Override<ui::PaintPace> pace(always);
    // Another PC holds the file from the first slice read alongside, and only the clock lets it go: the read ends only
    // if the timers run while the readers wait.
    db::Connection otherPc{file, "비밀"};
    bool held = false;
    QList<bool> ticks; // whether the reading connection was in a transaction
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        ticks << connection.inTransaction();
        if (std::exchange(held, false))
            otherPc.exec("COMMIT");
    });
    clock.start(0);
    const auto read = [&] {
        return db::querySliced(connection, bounds, [&](const db::Value& from, const db::Value& to) {
            if (from == 1 && !connection.inTransaction() && db::Slicing::current().readers > 1) {
                otherPc.exec("BEGIN EXCLUSIVE");
                held = true;
            }
            return db::Sql("SELECT name FROM item WHERE amount >= ? AND amount < ?", from, to);
        });
    };

    EXPECT_EQ(read().size(), 20);
    EXPECT_FALSE(held);
    EXPECT_FALSE(ticks.isEmpty());
    EXPECT_FALSE(ticks.contains(true));

    ticks.clear(); // a PC of one working core reads every slice on the asking connection
    db::Slicing oneReader{.fixedSteps = 1, .readers = 1};
    readWith(oneReader, read);
    EXPECT_EQ(ticks.size(), 19) << "between each two slices";

    ticks.clear();
    db::Transaction transaction(connection);
    EXPECT_EQ(read().size(), 20);
    EXPECT_TRUE(ticks.isEmpty());
}

} // namespace
