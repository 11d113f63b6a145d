#include "reports/report_test.h"

#include "platform/db/slices.h"
#include "platform/system/seam.h"
#include "shop/other_pc.h"

#include <QThread>

namespace {

class SlicedReads : public ReportTest {
protected:
    // Three lines a sale, on each of five days at the edges of a day and of the times below.
    SlicedReads() {
        for (int day = 1; day <= 5; ++day) {
            for (const char* time : {"00:00:00", "08:59:59", "09:00:00", "18:00:59", "18:01:00", "23:59:59"})
                addSale({{cola, double(day)}, {cola}, {cola, 2}}, {{"dealdate", date(day)}, {"dealtime", time}});
        }
    }

    static QString date(int day) { return QString("2024-03-%1").arg(day, 2, 10, QChar('0')); }

    static db::Sql lines(const ReportFilter& filter) {
        return "SELECT p.code, t.code, t.total" + fromFilteredLines(filter, TradeKind::Sale) +
               " ORDER BY p.dealdate, p.code, t.code";
    }

    static QStringList spelled(const db::Recordset& rows) {
        QStringList spelled;
        for (const db::Row& row : rows)
            spelled << row[0].text() + '|' + row[1].text() + '|' + row[2].text();
        return spelled;
    }

    const QString cola = addProduct("콜라", 1000);
};

TEST_F(SlicedReads, DaysInSlicesReadWhatThePeriodReadsInOne) {
    const ReportFilter periods[] = {
        {date(1), date(5)},
        {date(1), date(5), "09:00", "18:00"},
        {date(2), date(4), "09:00", ""},
        {date(3), date(3), "09:00", "18:00"},
        {date(4), date(2)},
    };
    for (const ReportFilter& period : periods) {
        const QStringList whole = spelled(db::query(lines(period)));
        for (const int steps : {1, 2, 10}) {
            db::Slicing slicing{.fixedSteps = steps};
            const sys::Override<db::Slicing> width(slicing);
            EXPECT_EQ(spelled(queryByDays(period, lines)), whole)
                << period.fromDate << ' ' << period.fromTime << " - " << period.toDate << ' ' << period.toTime << " by "
                << steps;
        }
    }
}

TEST_F(SlicedReads, ASaleCommittedBetweenSlicesIsSeenWholeOrNotAtAll) {
    const ReportFilter period{date(1), date(5)};
    const QStringList before = spelled(db::query(lines(period)));
    db::Slicing oneDay{.fixedSteps = 1};
    const sys::Override<db::Slicing> width(oneDay);

    QStringList added;
    const QStringList read = spelled(queryByDays(period, [&](const ReportFilter& days) {
        if (days.fromDate == date(3)) {
            // Another PC sells on a day that has been read and on one that has not.
            shop::OtherPc till("02", [&](shop::Progress& progress) {
                progress.step([&] {
                    for (const int day : {2, 4})
                        addSale({{cola, 9}, {cola, 9}, {cola, 9}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
                });
            });
            while (till.isRunning())
                QThread::msleep(1);
            EXPECT_EQ(till.failure(), "");
            added = rowsOf("SELECT code FROM sale WHERE posno = '02' ORDER BY code");
        }
        return lines(days);
    }));

    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(read.filter(added[0]), QStringList());
    EXPECT_EQ(read.filter(added[1]).size(), 4); // the marker line and three items
    QStringList withoutTheLate = read;
    withoutTheLate.removeIf([&](const QString& line) { return line.startsWith(added[1]); });
    EXPECT_EQ(withoutTheLate, before);
}

} // namespace
