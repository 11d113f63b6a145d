#include "reports/sliced_test.h"

#include "reports/trade/trade_summary.h"
#include "support/slicing.h"

namespace {

TEST_F(SlicedReads, DaysInSlicesReadWhatThePeriodReadsInOne) {
    expectSlicesReadAsOne({
        {date(1), date(5)},
        {date(1), date(5), "09:00", "18:00"},
        {date(2), date(4), "09:00", ""},
        {date(3), date(3), "09:00", "18:00"},
        {date(4), date(2)},
    });
}

TEST_F(SlicedReads, DateTextsBetweenTwoDaysAreReadOnceAsOneStatementReadsThem) {
    // As an outside program or an import may store them: a day that February has not, sorting between its last day
    // and March's first, days followed by a space, sorting between that day and the next, and the last day of all.
    for (const char* stored : {"2024-02-30", "2024-03-02 ", "2024-03-05 ", "9999-12-31"}) {
        addSale({{cola, 3}, {bread, 1}}, {{"dealdate", stored}, {"dealtime", "12:00:00"}, {"ccode", kim}});
        addPurchase({{bread, 2}}, {{"dealdate", stored}, {"dealtime", "12:00:00"}});
    }
    expectSlicesReadAsOne({
        {"2024-02-28", date(5)},
        {"2024-02-29", date(2)},
        {date(2), date(3)},
        {date(2), date(2)},
        {"2024-02-28", date(4), "09:00", "18:00"},
        {date(2), date(5), "12:00", "06:00"},
        {"9999-12-30", "9999-12-31"},
    });
    // Those that read by days through the reports' own statements.
    const ReportFilter period{"2024-02-29", date(4)};
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const QStringList slips = spelled(readRows(slipsStatement(period, kind)));
        for (const std::vector<TradeKey>& keys :
             {std::vector{TradeKey::Date}, std::vector{TradeKey::Customer, TradeKey::Month}}) {
            const OneStatement statement = inOneStatement(period, kind, keys);
            for (const int steps : {1, 2}) {
                const db::Slicing slicing{.fixedSteps = steps};
                EXPECT_TRUE(readAsStated(
                    spelled(readWith(slicing, [&] { return tradeSummaryRows(period, kind, keys, statement.fields); })),
                    statement))
                    << int(kind) << ' ' << statement.stated.join(',').toStdString() << " by " << steps;
                EXPECT_EQ(readWith(slicing, [&] { return slipRows(period, kind); }), slips) << int(kind);
            }
        }
    }
}

TEST_F(SlicedManagementReports, AListOfAllDatesIsThatOfTheDaysWithDocuments) {
    for (const ReportFilter& unbounded :
         {ReportFilter{"0000-01-01", "9999-12-31"}, ReportFilter{"0000-01-01", "9999-12-31", "12:00", "06:00"}}) {
        const auto all = listReports(unbounded);
        const auto bounded = listReports({date(0), date(5)});
        for (int report = 0; report < all.size(); ++report)
            EXPECT_EQ(readBy(1, all[report].second), readBy(1000, bounded[report].second))
                << qPrintable(all[report].first);
    }
    // In the same slices, so that the tills get in between them.
    const auto gapsIn = [](const ReportFilter& period) {
        int gaps = 0;
        db::Slicing counted{.fixedSteps = 1, .betweenSlices = [&gaps] { ++gaps; }};
        const sys::Override<db::Slicing> width(counted);
        tradeListRows(period, TradeKind::Sale, ListGrouping::Document);
        return gaps;
    };
    EXPECT_EQ(gapsIn({"0000-01-01", "9999-12-31"}), gapsIn({date(0), date(5)}));
}

TEST_F(SlicedManagementReports, DateTextsBetweenTwoDaysAreReadAsOneStatementReadsThem) {
    // As an outside program or an import may store them: a day that February has not, and days followed by a space,
    // each sorting between a day and the next; the last is the latest date of all.
    for (const char* stored : {"2024-02-29 ", "2024-02-30", "2024-03-04 "}) {
        const db::Fields header{{"dealdate", stored}, {"dealtime", "12:00:00"}, {"posno", "01"}};
        addSale({{cola, 4}, {cider, 1}}, header);
        addPurchase({{cider, 3}}, header);
    }
    const ReportFilter periods[] = {
        {date(0), date(5)}, {date(1), date(3)}, {date(1), date(1)}, {date(0), date(5), "12:00", "06:00"}};
    for (const ReportFilter& period : periods) {
        for (const auto& [name, read] : reports(period)) {
            const QStringList whole = readBy(1000, read);
            for (const int steps : {1, 2})
                EXPECT_EQ(readBy(steps, read), whole) << qPrintable(name) << ' ' << period.fromDate << " by " << steps;
        }
    }
    // A list of all dates reads to the end of the latest day, as one statement of all dates would; also when the
    // latest text of all is a date spelled with '/' or '.', which sort above every "2024-…".
    const auto all = listReports({"0000-01-01", "9999-12-31"});
    const auto bounded = listReports({date(0), date(6)});
    for (int report = 0; report < all.size(); ++report)
        EXPECT_EQ(readBy(1, all[report].second), readBy(1000, bounded[report].second)) << qPrintable(all[report].first);
    for (const char* stored : {"2024/03/04", "2024.03.05"}) {
        const db::Fields header{{"dealdate", stored}, {"dealtime", "12:00:00"}, {"posno", "01"}};
        addSale({{cola, 4}, {cider, 1}}, header);
        addPurchase({{cider, 3}}, header);
    }
    const auto allSpellings = listReports({"0000-01-01", "9999-12-31"});
    const auto toTheYearsEnd = listReports({date(0), "2025-01-01"});
    for (int report = 0; report < allSpellings.size(); ++report)
        EXPECT_EQ(readBy(1, allSpellings[report].second), readBy(1000, toTheYearsEnd[report].second))
            << qPrintable(allSpellings[report].first);
}

} // namespace
