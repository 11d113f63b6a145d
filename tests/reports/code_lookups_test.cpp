/*
 * Checks that records looked up by their codes are the ones the engine's own comparison finds,
 * letter case included. The first test holds the rows of tradeLineRows against the same query run
 * as one statement, for sales and purchases and for both line orders. The second looks up items of
 * a 1,500 row table through recordsOfCodes under four slicings, none of which may change the
 * result.
 */
#include "reports/sliced_test.h"

#include "reports/frame/records_by_code.h"
#include "reports/trade/trade_lines.h"

namespace {

TEST_F(SlicedReads, LinesFindTheirProductsAsTheEnginesJoinsFindThemWhateverTheCaseOfTheirCodes) {
    // Lines under a product's code in small letters, as an outside program may write them: one statement finds the
    // product's class and cost all the same.
    const QString lettered = addProduct("사이다", 1100,
                                        {{"code", "A00100"},
                                         {"bprice", 800},
                                         {"sprice", 600},
                                         {"gcode", rowsOf({"SELECT gcode FROM product WHERE code = ?", cola})[0]}});
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const db::Fields header{{"dealdate", date(2)}, {"dealtime", "12:00:00"}};
        kind == TradeKind::Sale ? addSale({{lettered, 2}, {cola, 1}}, header)
                                : addPurchase({{lettered, 2}, {cola, 1}}, header);
        // Only the line's code turns to small letters while the product keeps A00100, so the two
        // meet only where case is ignored.
        db::exec("UPDATE " + lineTable(kind) + db::Sql(" SET pcode = lower(pcode) WHERE pcode = ?", lettered));
    }
    const QStringList fields{"sdate", "gcode", "code", "gname", "pname", "sqty", "cost", "costamount", "profit"};
    const ReportFilter period{date(1), date(5)};
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const std::pair<LineOrder, db::Sql (*)(const ReportFilter&, TradeKind)> orders[] = {
            {LineOrder::ByCustomer, linesByCustomerQuery}, {LineOrder::BySlip, linesBySlipQuery}};
        for (const auto& [order, query] : orders) {
            const OneStatement statement = inOneStatement(db::query(query(period, kind)), fields);
            // A sale's cost is the product's bprice, 2 x 800 = 1600, and a purchase's is its
            // sprice, 2 x 600 = 1200. The row is required before the comparison, since two reads
            // that both missed the product would also agree.
            const QString figures = kind == TradeKind::Sale ? "|음료|사이다|2|800|1600|" : "|음료|사이다|2|600|1200|";
            ASSERT_EQ(statement.rows.filter(figures).size(), 1) << statement.rows.join('\n').toStdString();
            EXPECT_TRUE(readAsStated(spelled(tradeLineRows(period, kind, fields, order)), statement))
                << int(kind) << int(order);
        }
    }
}

TEST_F(SlicedReads, CodesLookedUpBySeekingOrByRangeFindTheSameRecords) {
    db::exec("CREATE TABLE item (code TEXT PRIMARY KEY COLLATE NOCASE, name TEXT)");
    db::exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
             "INSERT INTO item SELECT printf('c%04d', i), 'item ' || i FROM n");
    // Every third item, one twice, one that is not on file, and every other one spelled in capitals, which the
    // column's order and the engine's equality do not tell apart.
    QStringList codes{"c0003", "none"};
    // Odd items keep the small letter and even ones get the capital: 3 gives c0003 and 6 gives
    // C0006.
    for (int item = 3; item <= 1500; item += 3)
        codes << QString(item % 2 ? "c%1" : "C%1").arg(item, 4, 10, QChar('0'));
    const auto found = [&codes] {
        const RecordsByCode records = recordsOfCodes(
            codes, "code", [](const db::Sql& range) { return "SELECT code, name FROM item WHERE " + range; });
        QStringList names;
        // Names are collected in the order of the codes asked for, so the repeated code gives its
        // name twice and the unknown one an empty text.
        for (const QString& code : codes)
            names << records.field(code, 1).text();
        return names;
    };
    const QStringList expected = [&codes] {
        QStringList names;
        // Worked out from the spelling alone, without the table: C0006 without its letter is item
        // 6.
        for (const QString& code : codes)
            names << (code == "none" ? QString() : "item " + QString::number(code.mid(1).toInt()));
        return names;
    }();
    for (db::Slicing slicing : {db::Slicing{.fixedSteps = 2000, .readers = 1}, db::Slicing{.fixedSteps = 7},
                                db::Slicing{.aimMs = 1e9}, db::Slicing{}}) {
        // The override lives for one turn of the loop, so each slicing is tried by itself.
        const sys::Override<db::Slicing> width(slicing);
        EXPECT_EQ(found(), expected) << slicing.fixedSteps;
    }
}

} // namespace
