#include "reports/sliced_test.h"

#include "platform/system/error.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/trade_lines.h"
#include "support/slicing.h"

namespace {

TEST_F(SlicedReads, LinesOrderedHereAreThoseOfOneStatement) {
    // Customers whose names differ in letter case alone, one without a name and one that is not on file, by turns
    // on each day, and the first once more after the others on one day, so that the order within a day rests on the
    // name, then on the customer's code, then on the document.
    const QString customers[] = {addCustomer("park"), addCustomer("PARK"), addCustomer(""), "999999", kim,
                                 addCustomer("Lee")};
    const QString gone = addProduct("단종", 500, {{"bprice", 300}});
    int turn = 0;
    for (int day = 1; day <= 5; ++day) {
        for (const QString& customer : customers) {
            addSale({{cola, double(++turn)}, {gone, 1}}, {{"dealdate", date(day)},
                                                          {"dealtime", "12:00:00"},
                                                          {"ccode", customer},
                                                          {"scode", turn % 2 ? lee : 99}});
            addPurchase({{gone, double(turn)}}, {{"dealdate", date(day)}, {"ccode", customer}});
        }
    }
    addSale({{cola, 1}}, {{"dealdate", date(3)}, {"dealtime", "12:00:00"}, {"ccode", customers[0]}});
    addPurchase({{bread, 1}}, {{"dealdate", date(3)}, {"ccode", customers[0]}});
    // Documents that reach the file out of their order: a day's first code entered last, and an earlier day after a
    // later one.
    for (const auto& [day, code] : {std::pair(2, "240302010000"), std::pair(1, "")}) {
        db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}, {"ccode", kim}};
        if (*code)
            header.push_back({"code", code});
        addSale({{cola, 7}, {bread, 1}}, header);
        addPurchase({{bread, 2}}, header);
    }
    db::exec({"DELETE FROM product WHERE code = ?", gone}); // its lines stay, without a class or a cost
    // Compared in every field of the windows that list lines.
    const QStringList fields = shown<FrmRPT_sale_date, FrmRPT_sale_ea>(Shown::Fields);
    const ReportFilter periods[] = {{date(1), date(5)}, {date(2), date(4), "09:00", "18:00"}};
    const std::pair<LineOrder, db::Sql (*)(const ReportFilter&, TradeKind)> orders[] = {
        {LineOrder::ByCustomer, linesByCustomerQuery}, {LineOrder::BySlip, linesBySlipQuery}};
    for (const auto& [order, query] : orders) {
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            for (const ReportFilter& period : periods) {
                const OneStatement statement = inOneStatement(db::query(query(period, kind)), fields);
                ASSERT_GT(statement.rows.size(), 20);
                for (const int steps : {1, 2, 100}) {
                    db::Slicing slicing{.fixedSteps = steps};
                    const sys::Override<db::Slicing> width(slicing);
                    EXPECT_TRUE(readAsStated(spelled(tradeLineRows(period, kind, fields, order)), statement))
                        << int(order) << ' ' << int(kind) << " by " << steps;
                }
            }
        }
    }
    // A field that no line has is misspelt, not an empty column: the standard error says so.
    EXPECT_THROW(tradeLineRows(periods[0], TradeKind::Sale, {"tnmae"}, LineOrder::BySlip), Error);
}

TEST_F(SlicedReads, SlipsSummedFromSlicesAreThoseOfOneStatement) {
    // A slip of one line, one of a product no longer on file, and one paid partly by card.
    const QString gone = addProduct("단종", 500, {{"bprice", 300}, {"sprice", 600}});
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const db::Fields header{{"dealdate", date(3)}, {"dealtime", "18:00:00"}, {"ccode", kim}};
        const auto add = [&](const QList<Line>& lines, const db::Fields& fields) {
            kind == TradeKind::Sale ? addSale(lines, fields) : addPurchase(lines, fields);
        };
        add({{bread, 3}}, header);
        add({{gone, 2}, {cola, 1}}, header);
        add({{cola, 4}, {bread, 1}}, {{"dealdate", date(4)}, {"cash_price", 1000}, {"card_price", 6000}});
    }
    db::exec({"DELETE FROM product WHERE code = ?", gone});
    const ReportFilter periods[] = {{date(1), date(5)}, {date(2), date(4), "09:00", "18:00"}, {date(4), date(2)}};
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        for (const ReportFilter& period : periods) {
            const QStringList expected = spelled(readRows(slipsStatement(period, kind)));
            ASSERT_EQ(expected.isEmpty(), period.fromDate > period.toDate);
            for (const int steps : {1, 2, 100})
                EXPECT_EQ(readWith(db::Slicing{.fixedSteps = steps}, [&] { return slipRows(period, kind); }), expected)
                    << int(kind) << ' ' << period.fromDate << " by " << steps;
        }
    }

    // The window shows them in their columns, with a subtotal for each day of several slips and the total last.
    const db::Sql sums = "sum(qty), NULL, sum(cost), sum(tprice), sum(tax), sum(sale), sum(total), NULL, 0";
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const QStringList expected = rowsOf(
            "WITH s AS (" + slipsStatement({"2024-03-01", "2024-03-31"}, kind) +
            ") SELECT kind, day, gcode, code, ccode, tname, NULL, pname, pnorm, pdany, qty, NULL, cost, price, tprice,"
            " paid, tax, sale, total, profit FROM (SELECT 0 AS kind, day AS d, gcode AS g, *, NULL AS profit FROM s"
            " UNION ALL SELECT 1, day, '', NULL, NULL, NULL, NULL, '[소 계]', NULL, NULL, NULL, " +
            sums +
            " FROM s GROUP BY day HAVING count(*) > 1 AND (SELECT count(DISTINCT day) FROM s) > 1"
            " UNION ALL SELECT 2, '9999', '', '[합 계]', NULL, NULL, NULL, NULL, NULL, NULL, NULL, " +
            sums + " FROM s) ORDER BY d, kind, g");
        ASSERT_GT(expected.size(), 30);
        auto& report = openReport<FrmRPT_sale_ea>(kind);
        db::Slicing slicing = eachStep();
        {
            const sys::Override<db::Slicing> width(slicing);
            click(report, "optSUMType_1");
            press(Qt::Key_F5);
        }
        QStringList shown;
        for (int row = 1; row <= report.spList->rowCount(); ++row) {
            QStringList cells{QString::number(int(report.spList->rowKind(row)))};
            for (int column = 1; column <= report.spList->columnCount(); ++column)
                cells << report.spList->text(row, column);
            shown << cells.join('|');
        }
        EXPECT_EQ(shown, expected) << int(kind);
        report.close();
    }
}

} // namespace
