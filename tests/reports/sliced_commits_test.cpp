#include "reports/sliced_test.h"

#include "reports/trade/trade_lines.h"
#include "reports/trade/trade_summary.h"
#include "support/other_pc_work.h"
#include "support/slicing.h"

#include <functional>
#include <utility>

namespace {

TEST_F(SlicedReads, ASaleCommittedBetweenSlicesIsSeenWholeOrNotAtAll) {
    const ReportFilter period{date(1), date(5)};
    const QStringList before = spelled(db::query(lines(period)));
    db::Slicing oneDay{.fixedSteps = 1, .readers = 1}; // another PC starts while no other slice is under way
    const sys::Override<db::Slicing> width(oneDay);

    QStringList added;
    const QStringList read = spelled(queryByDays(period, [&](const ReportFilter& days) {
        if (days.fromDate == date(3)) {
            // Another PC sells on a day that has been read and on one that has not.
            onOtherPc("09", [&] {
                for (const int day : {2, 4})
                    addSale({{cola, 9}, {cola, 9}, {cola, 9}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
            });
            added = rowsOf("SELECT code FROM sale WHERE posno = '09' ORDER BY code");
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

TEST_F(SlicedReads, TheReportsSeeASaleOrPurchaseCommittedBetweenSlicesWholeOrNotAtAll) {
    const QString milk = addProduct("우유", 1500, {{"bprice", 1000}});
    const ReportFilter period{date(1), date(5)};
    const QStringList summaryFields{"sdate", "pcode", "pname", "sqty", "stprice", "stotal", "costamount", "profit"};
    const QStringList lineFields{"sdate", "gcode", "code", "pname", "sqty", "stotal", "profit"};
    const auto sumOf = [](const QStringList& rows, int cell) {
        double sum = 0;
        for (const QString& row : rows)
            sum += row.section('|', cell, cell).toDouble();
        return sum;
    };
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const auto summary = [&] {
            return spelled(tradeSummaryRows(period, kind, {TradeKey::Date, TradeKey::Product}, summaryFields));
        };
        const auto lines = [&](LineOrder order) { return spelled(tradeLineRows(period, kind, lineFields, order)); };
        // Each read, and the cell of its quantity.
        const std::pair<std::function<QStringList()>, int> reads[] = {
            {summary, 3},
            {[&] { return lines(LineOrder::ByCustomer); }, 4},
            {[&] { return lines(LineOrder::BySlip); }, 4},
            {[&] { return slipRows(period, kind); }, 8},
        };
        for (int read = 0; read < 4; ++read) {
            // After the first day is read, another PC sells or buys three lines of milk on that day and on a day
            // still to come.
            bool added = false;
            db::Slicing slicing = eachStep();
            slicing.betweenSlices = [&] {
                if (!std::exchange(added, true)) {
                    onOtherPc("09", [&] {
                        for (const int day : {1, 4}) {
                            const QList<Line> milks{{milk, 2}, {milk, 3}, {milk, 4}};
                            const db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}};
                            kind == TradeKind::Sale ? addSale(milks, header) : addPurchase(milks, header);
                        }
                    });
                }
            };
            const QStringList seen = readWith(slicing, reads[read].first);
            const QStringList documents =
                rowsOf("SELECT code FROM " + headerTable(kind) + " WHERE posno = '09' ORDER BY dealdate");
            ASSERT_EQ(documents.size(), 2);
            const QStringList milkSeen = seen.filter("우유");
            EXPECT_EQ(milkSeen.filter(date(1)), QStringList()) << int(kind) << ' ' << read;
            EXPECT_EQ(sumOf(milkSeen.filter(date(4)), reads[read].second), 9) << int(kind) << ' ' << read;
            // Without the document of the day read already, one statement now gives what was seen.
            db::exec("DELETE FROM " + lineTable(kind) + db::Sql(" WHERE gcode = ?", documents[0]));
            db::exec("DELETE FROM " + headerTable(kind) + db::Sql(" WHERE code = ?", documents[0]));
            EXPECT_EQ(seen, readWith(oneSlice(), reads[read].first)) << int(kind) << ' ' << read;
            if (read == 1) {
                // The summary read while the other PC sells sums what the lines read the same way show.
                const QStringList summed = readWith(oneSlice(), summary);
                EXPECT_EQ(sumOf(summed, 5), sumOf(seen, 5));
                EXPECT_EQ(sumOf(summed, 3), sumOf(seen, 4));
            }
            db::exec("DELETE FROM " + lineTable(kind) + db::Sql(" WHERE gcode = ?", documents[1]));
            db::exec("DELETE FROM " + headerTable(kind) + db::Sql(" WHERE code = ?", documents[1]));
        }
    }
}

TEST_F(SlicedManagementReports, ASaleOrPurchaseCommittedBetweenSlicesCountsWholeOrNotAtAll) {
    const ReportFilter period{date(0), date(5)};
    for (const auto& [name, read] : reports(period)) {
        // The sides that the report shows.
        QList<TradeKind> sides;
        if (!name.contains("purchases"))
            sides << TradeKind::Sale;
        if (name.contains("purchases") || name.startsWith("totals"))
            sides << TradeKind::Purchase;
        for (const TradeKind side : sides) {
            const QString what = name + (side == TradeKind::Sale ? " with a sale" : " with a purchase");
            const QStringList before = readBy(1000, read);
            // Another PC sells or buys on a day that has been read and on one that has not, while the third day is
            // read.
            int slices = 0;
            QString added;
            g_oConn.beforeEachStatement([&](const db::Sql& sql) {
                if (!sql.text().contains("dealdate") || ++slices != 3 || !added.isEmpty())
                    return;
                onOtherPc("03", [&] {
                    for (const int day : {1, 4}) {
                        const QList<Line> lines{{cola, 7}, {cider, double(day)}};
                        const db::Fields header{{"dealdate", date(day)},
                                                {"dealtime", "12:00:00"},
                                                {"cash_price", 500},
                                                {"card_price", 500}};
                        side == TradeKind::Sale ? addSale(lines, header) : addPurchase(lines, header);
                    }
                });
                added =
                    rowsOf("SELECT code FROM " + headerTable(side) + " WHERE posno = '03' ORDER BY dealdate").value(0);
            });
            const QStringList during = readBy(1, read);
            g_oConn.beforeEachStatement({});
            ASSERT_FALSE(added.isEmpty()) << qPrintable(what);

            // The early document was not seen at all; the late one is seen whole, as a second read of the same
            // report shows.
            const QStringList after = readBy(1000, read);
            EXPECT_NE(after, before) << qPrintable(what);
            db::exec("DELETE FROM " + lineTable(side) + db::Sql(" WHERE gcode = ?", added));
            db::exec("DELETE FROM " + headerTable(side) + db::Sql(" WHERE code = ?", added));
            EXPECT_EQ(during, readBy(1000, read)) << qPrintable(what);
            db::exec("DELETE FROM " + lineTable(side) + " WHERE gcode IN (SELECT code FROM " + headerTable(side) +
                     " WHERE posno = '03')");
            db::exec("DELETE FROM " + headerTable(side) + " WHERE posno = '03'");
        }
    }
}

} // namespace
