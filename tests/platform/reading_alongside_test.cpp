#include "platform/db/connection.h"
#include "platform/db/slices.h"
#include "platform/system/error.h"
#include "platform/system/seam.h"
#include "support/app_test.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace
