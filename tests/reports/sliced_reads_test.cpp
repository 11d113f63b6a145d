#include "reports/report_test.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/error.h"
#include "platform/system/seam.h"
#include "reports/frame/group_key.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/trade_lines.h"
#include "reports/trade/trade_queries.h"
#include "reports/trade/trade_summary.h"
#include "support/other_pc_work.h"
#include "support/slicing.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

class SlicedReads : public ReportTest {
protected:
    // Three lines a sale, on each of five days at the edges of a day and of the times below, by turns of two
    // customers, staff members, POS numbers and products.
    SlicedReads() {
        int turn = 0;
        for (int day = 1; day <= 5; ++day) {
            for (const char* time : {"00:00:00", "08:59:59", "09:00:00", "18:00:59", "18:01:00", "23:59:59"}) {
                const QString product = ++turn % 2 ? cola : bread;
                addSale({{cola, double(day)}, {product, 0.5}, {cola, 2}},
                        {{"dealdate", date(day)},
                         {"dealtime", time},
                         {"ccode", turn % 3 ? kim : QString("000000")},
                         {"scode", turn % 4 ? 1 : lee},
                         {"posno", turn % 5 ? "01" : "02"}});
                addPurchase({{product, double(turn)}}, {{"dealdate", date(day)}, {"dealtime", time}});
            }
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

    static QStringList spelled(const ReportRows& rows) {
        QStringList spelled;
        for (const ReportRow& row : rows) {
            QStringList cells;
            for (const CellValue& cell : row)
                cells << cell.text();
            spelled << cells.join('|');
        }
        return spelled;
    }

    // Each period read by days in slices of a few widths gives the lines of one statement.
    static void expectSlicesReadAsOne(std::initializer_list<ReportFilter> periods) {
        for (const ReportFilter& period : periods) {
            const QStringList whole = spelled(db::query(lines(period)));
            for (const int steps : {1, 2, 10}) {
                db::Slicing slicing{.fixedSteps = steps};
                const sys::Override<db::Slicing> width(slicing);
                EXPECT_EQ(spelled(queryByDays(period, lines)), whole)
                    << period.fromDate << ' ' << period.fromTime << " - " << period.toDate << ' ' << period.toTime
                    << " by " << steps;
            }
        }
    }

    // The fields of a summary, and its rows as one statement groups them.
    static std::pair<QStringList, QStringList> inOneStatement(const db::Sql& statement) {
        const db::Recordset whole = db::query(statement);
        QStringList fields = whole.columnNames();
        fields.removeAll("cnt");
        QStringList rows;
        for (const db::Row& row : whole) {
            QStringList cells;
            for (const QString& field : fields)
                cells << CellValue(row[field]).text();
            rows << cells.join('|');
        }
        return {fields, rows};
    }

    static std::pair<QStringList, QStringList> inOneStatement(const ReportFilter& period, TradeKind kind,
                                                              const std::vector<TradeKey>& keys) {
        return inOneStatement(tradeSummaryQuery(period, kind, keys));
    }

    // The slips of the by-slip window, a row for each, read a few days at a time.
    static QStringList slipRows(const ReportFilter& period, TradeKind kind) {
        return spelled(
            readRows(queryByDays(period, [kind](const ReportFilter& days) { return slipsQuery(days, kind); })));
    }

    const QString cola = addProduct("콜라", 1000, {{"gcode", addProductClass("음료")}, {"bprice", 700}});
    const QString bread = addProduct("식빵", 2000, {{"bprice", 1500}});
    const QString kim = addCustomer("김민준");
    const int lee = addStaff("이서연");
};

TEST_F(SlicedReads, DaysInSlicesReadWhatThePeriodReadsInOne) {
    expectSlicesReadAsOne({
        {date(1), date(5)},
        {date(1), date(5), "09:00", "18:00"},
        {date(2), date(4), "09:00", ""},
        {date(3), date(3), "09:00", "18:00"},
        {date(4), date(2)},
    });
}

// One statement that groups the lines by the keys and sums them, with a product's cost figures at today's prices.
db::Sql summaryByProductQuery(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys) {
    QList<db::Sql> fields, order;
    db::Sql joins;
    for (const TradeKey key : keys) {
        if (key == TradeKey::Product) {
            fields << "g.name AS gname, t.pcode AS pcode, t.pname AS pname, t.pnorm AS pnorm, t.pdany AS pdany, " +
                          unitCost(kind) + " AS cost";
            order << "g.name, t.pcode, t.pname, t.pnorm, t.pdany";
        } else {
            const KeySql sql = sqlOf(key);
            joins += sql.join;
            fields << sql.fields;
            order << sql.order;
        }
    }
    const db::Sql cost = "sum(t.qty) * " + unitCost(kind);
    fields << cost + " AS costamount, " +
                  (kind == TradeKind::Sale ? "sum(t.tprice) - " + cost : cost + " - sum(t.tprice)") +
                  " AS profit, sum(t.tprice) - sum(t.qty) * ifnull(pr.bprice, 0) AS margin";
    const db::Sql lines = "SELECT p.dealdate AS dealdate, p.posno AS posno, p.scode AS scode, p.ccode AS ccode,"
                          " t.pcode, t.pname, t.pnorm, t.pdany, t.qty, t.price, t.tprice, t.tax, t.sale, t.total" +
                          fromFilteredLines(filter, kind);
    return BuildReportSelect(db::join(fields), {}, db::join(order),
                             " FROM (" + lines + ") AS t" + joins +
                                 " LEFT JOIN product AS pr ON pr.code = t.pcode"
                                 " LEFT JOIN gproduct AS g ON g.code = pr.gcode");
}

TEST_F(SlicedReads, SummariesSummedFromSlicesAreThoseOfOneStatement) {
    // A product renamed on the second and fourth days, so that one code has two names across the slices, and one
    // no longer on file, without a class or a cost.
    for (const char* table : {"sale_detail", "buy_detail"})
        db::exec(db::Sql("UPDATE ") + table +
                 db::Sql(" SET pname = '콜라 1.5L' WHERE pcode = ? AND gcode IN "
                         "(SELECT code FROM sale WHERE dealdate IN (?, ?) UNION ALL "
                         "SELECT code FROM buy WHERE dealdate IN (?, ?))",
                         cola, date(2), date(4), date(2), date(4)));
    db::exec({"DELETE FROM product WHERE code = ?", bread});
    // A class code that the product spells in other letter case, which the engine's equality finds all the same.
    db::exec({"UPDATE gproduct SET code = 'Ab1' WHERE code = (SELECT gcode FROM product WHERE code = ?)", cola});
    db::exec({"UPDATE product SET gcode = 'aB1' WHERE code = ?", cola});
    using enum TradeKey;
    const std::vector<TradeKey> keyLists[] = {
        {Staff},
        {Staff, Date},
        {Staff, Customer},
        {Staff, Pos},
        {Staff, Month},
        {Date, Customer},
        {Date, Pos},
        {Date, StaffName},
        {Customer},
        {CustomerAsStored, Pos},
        {Pos, StaffName},
        {Pos},
        {Pos, Month},
        {Customer, Month},
        {CustomerAsStored, StaffName},
        {Product},
        {Staff, Product},
        {Date, Product},
        {Product, Customer},
        {Pos, Product},
        {Product, StaffName},
        {Product, Month},
    };
    const ReportFilter period{date(1), date(5), "09:00", "18:00"};
    const auto sliced = [&](TradeKind kind, const std::vector<TradeKey>& keys, const QStringList& fields, int steps) {
        db::Slicing slicing{.fixedSteps = steps};
        const sys::Override<db::Slicing> width(slicing);
        return spelled(tradeSummaryRows(period, kind, keys, fields));
    };
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        for (const std::vector<TradeKey>& keys : keyLists) {
            const bool byProduct = std::ranges::count(keys, Product) > 0;
            const auto [fields, expected] = inOneStatement(byProduct ? summaryByProductQuery(period, kind, keys)
                                                                     : tradeSummaryQuery(period, kind, keys));
            ASSERT_GT(expected.size(), byProduct ? 2 : 0);
            for (const int steps : {1, 2, 100})
                EXPECT_EQ(sliced(kind, keys, fields, steps), expected)
                    << int(kind) << ' ' << fields.join(',').toStdString() << " by " << steps;
        }
    }
    // A field that no key or figure fills is misspelt; one of the line lists, whose designs the windows share, stays
    // empty.
    EXPECT_THROW(tradeSummaryRows(period, TradeKind::Sale, {Date}, {"sdate", "stnmae"}), Error);
    EXPECT_EQ(spelled(tradeSummaryRows(period, TradeKind::Sale, {Date}, {"sdate", "paid"})),
              spelled(tradeSummaryRows(period, TradeKind::Sale, {Date}, {"sdate", ""})));
}

TEST_F(SlicedReads, CustomersAndStaffAreNamedAsOneStatementNamesThemOnFileOrNot) {
    using enum TradeKey;
    const std::vector<TradeKey> keyings[] = {{Customer}, {CustomerAsStored, Pos}, {Customer, Month},
                                             {Staff},    {StaffName, Date},       {Staff, Customer}};
    const ReportFilter period{date(1), date(5)};
    const auto expectNamed = [&](const QString& field, const QString& shown) {
        for (const std::vector<TradeKey>& keys : keyings) {
            const auto [fields, expected] = inOneStatement(period, TradeKind::Sale, keys);
            EXPECT_EQ(spelled(tradeSummaryRows(period, TradeKind::Sale, keys, fields)), expected)
                << fields.join(',').toStdString();
            if (fields.contains(field)) {
                EXPECT_TRUE(expected.join('\n').contains(shown)) << fields.join(',').toStdString();
            }
        }
    };
    // A sale without staff, then a customer and a staff member that are not on file.
    addSale({{cola, 3}}, {{"dealdate", date(2)}, {"dealtime", "10:00:00"}, {"scode", 0}});
    expectNamed("scode", "미지정");
    addSale({{cola, 4}}, {{"dealdate", date(3)}, {"dealtime", "10:00:00"}, {"ccode", "999999"}, {"scode", 77}});
    expectNamed("ccode", "999999");
    // A customer whose code a sale spells in small letters, which the engine's join finds all the same.
    addCustomer("최", {{"code", "CH01"}});
    addSale({{cola, 5}}, {{"dealdate", date(4)}, {"dealtime", "10:00:00"}, {"ccode", "ch01"}});
    expectNamed("tname", "최");
}

TEST_F(SlicedReads, LinesOrderedHereAreThoseOfOneStatement) {
    // Customers whose names differ in letter case alone, one without a name and one that is not on file, by turns
    // on each day, so that the order within a day rests on the name, then on the document.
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
    const QStringList fields{"sdate",  "gcode",      "code",    "posno", "staffname", "ccode",  "tname",
                             "gname",  "",           "pname",   "pnorm", "pdany",     "sqty",   "cost",
                             "mprice", "costamount", "stprice", "stax",  "ssale",     "stotal", "profit"};
    const ReportFilter periods[] = {{date(1), date(5)}, {date(2), date(4), "09:00", "18:00"}};
    const std::pair<LineOrder, db::Sql (*)(const ReportFilter&, TradeKind)> orders[] = {
        {LineOrder::ByCustomer, linesByCustomerQuery}, {LineOrder::BySlip, linesBySlipQuery}};
    for (const auto& [order, query] : orders) {
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            for (const ReportFilter& period : periods) {
                const db::Recordset whole = db::query(query(period, kind));
                QStringList expected;
                for (const db::Row& row : whole) {
                    QStringList cells;
                    for (const QString& field : fields)
                        cells << (field.isEmpty() ? QString() : CellValue(row[field]).text());
                    expected << cells.join('|');
                }
                ASSERT_GT(expected.size(), 20);
                for (const int steps : {1, 2, 100}) {
                    db::Slicing slicing{.fixedSteps = steps};
                    const sys::Override<db::Slicing> width(slicing);
                    EXPECT_EQ(spelled(tradeLineRows(period, kind, fields, order)), expected)
                        << int(order) << ' ' << int(kind) << " by " << steps;
                }
            }
        }
    }
    // A field that no line has is misspelt, not an empty column: the standard error says so.
    EXPECT_THROW(tradeLineRows(periods[0], TradeKind::Sale, {"tnmae"}, LineOrder::BySlip), Error);
}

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
        db::exec("UPDATE " + lineTable(kind) + db::Sql(" SET pcode = lower(pcode) WHERE pcode = ?", lettered));
    }
    const QStringList fields{"sdate", "gcode", "code", "gname", "pname", "sqty", "cost", "costamount", "profit"};
    const ReportFilter period{date(1), date(5)};
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        const std::pair<LineOrder, db::Sql (*)(const ReportFilter&, TradeKind)> orders[] = {
            {LineOrder::ByCustomer, linesByCustomerQuery}, {LineOrder::BySlip, linesBySlipQuery}};
        for (const auto& [order, query] : orders) {
            QStringList expected;
            for (const db::Row& row : db::query(query(period, kind))) {
                QStringList cells;
                for (const QString& field : fields)
                    cells << CellValue(row[field]).text();
                expected << cells.join('|');
            }
            const QString figures = kind == TradeKind::Sale ? "|음료|사이다|2|800|1600|" : "|음료|사이다|2|600|1200|";
            ASSERT_EQ(expected.filter(figures).size(), 1) << expected.join('\n');
            EXPECT_EQ(spelled(tradeLineRows(period, kind, fields, order)), expected) << int(kind) << int(order);
        }
    }
}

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

// One row for each slip as one statement groups the item lines: its first line's texts with the number of the
// others, its sums, the cost of its lines at today's prices and its payment.
db::Sql slipsStatement(const ReportFilter& filter, TradeKind kind) {
    const db::Sql price = kind == TradeKind::Sale ? "pr.bprice" : "pr.sprice";
    return "SELECT t.dealdate AS day, t.gcode AS gcode, min(t.code) AS code, min(t.ccode) AS ccode,"
           " ifnull(nullif(min(c.tname), ''), '일반고객') AS tname,"
           " min(t.pname) || CASE WHEN count(*) > 1 THEN ' 외 ' || (count(*) - 1) || '건' ELSE '' END AS pname,"
           " min(t.pnorm) AS pnorm, min(t.pdany) AS pdany, sum(t.qty) AS qty, min(t.price) AS price,"
           " sum(t.qty * ifnull(" +
           price +
           ", 0)) AS cost, sum(t.tprice) AS tprice, sum(t.tax) AS tax, sum(t.sale) AS sale,"
           " sum(t.total) - sum(t.sale) AS total, min(t.paid) AS paid"
           " FROM (SELECT p.dealdate, p.ccode, " +
           (kind == TradeKind::Sale ? "p.card_price" : "p.cash_price") +
           " AS paid, t.gcode, t.code, t.pcode, t.pname, t.pnorm, t.pdany, t.qty, t.price, t.tprice, t.tax, t.sale,"
           " t.total" +
           fromFilteredLines(filter, kind, isItemLine) +
           ") AS t LEFT JOIN customer AS c ON c.code = t.ccode LEFT JOIN product AS pr ON pr.code = t.pcode"
           " GROUP BY t.dealdate, t.gcode ORDER BY t.dealdate, t.gcode";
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

// A key's value that repeats the record before is found without a search, so runs, returns to an earlier value and
// values that differ in letter case or in where one field ends must all keep their own places.
TEST_F(SlicedReads, AKeyGivesEachDifferentValueOnePlaceWhereverItRecurs) {
    const db::Recordset records = db::query("SELECT 'a', 'x' UNION ALL SELECT 'a', 'x' UNION ALL SELECT 'b', 'x' "
                                            "UNION ALL SELECT 'a', 'x' UNION ALL SELECT 'a', 'y' UNION ALL SELECT 'A', "
                                            "'x' UNION ALL SELECT 'ax', '' UNION ALL SELECT 'a', 'x'");
    const GroupKey both(records, 0, 2);
    std::vector<int> places;
    for (int record = 0; record < records.size(); ++record)
        places.push_back(both.placeOf(record));
    EXPECT_EQ(places, (std::vector<int>{0, 0, 1, 0, 2, 3, 4, 0}));
    EXPECT_EQ(both.codes(), (QStringList{"a", "b", "a", "A", "ax"}));

    const GroupKey second(records, 1, 1);
    places.clear();
    for (int record = 0; record < records.size(); ++record)
        places.push_back(second.placeOf(record));
    EXPECT_EQ(places, (std::vector<int>{0, 0, 0, 0, 1, 0, 2, 0}));

    // Enough records to be read in parts: values that recur across the parts' edges, and some first seen late.
    const db::Recordset many =
        db::query("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                  "SELECT char(97 + i % 7), CASE WHEN i < 150 THEN 'x' ELSE 'y' || i % 3 END "
                  "FROM n ORDER BY i");
    QHash<QString, int> seen;
    std::vector<int> expected;
    QStringList firstCodes;
    for (const db::Row& row : many) {
        auto known = seen.constFind(row[0].text() + '|' + row[1].text());
        if (known == seen.cend()) {
            known = seen.insert(row[0].text() + '|' + row[1].text(), int(seen.size()));
            firstCodes << row[0].text();
        }
        expected.push_back(*known);
    }
    const GroupKey inParts(many, 0, 2);
    places.clear();
    for (int record = 0; record < many.size(); ++record)
        places.push_back(inParts.placeOf(record));
    EXPECT_EQ(places, expected);
    EXPECT_EQ(inParts.codes(), firstCodes);
}

// A key's codes find their records as the engine's join finds them: whatever the case of their letters, and a Null
// none, not even a record coded "" or Null. Its cells are found by their fields' names.
TEST_F(SlicedReads, AKeyLooksItsCodesUpAsTheEnginesJoinDoes) {
    db::exec("CREATE TABLE item (code TEXT COLLATE NOCASE, name TEXT)");
    db::exec("INSERT INTO item VALUES ('', 'blank'), ('a1', 'one'), (NULL, 'none')");
    const db::Sql codes = "SELECT 1 AS n, NULL AS code UNION ALL SELECT 2, '' UNION ALL SELECT 3, 'A1' UNION ALL "
                          "SELECT 4, 'x' UNION ALL SELECT 5, NULL";
    QStringList expected;
    for (const db::Row& row :
         db::query("SELECT r.n, i.name FROM (" + codes + ") AS r LEFT JOIN item AS i ON i.code = r.code ORDER BY r.n"))
        expected << (row[1].isNull() ? "-" : row[1].text());
    ASSERT_EQ(expected, (QStringList{"-", "blank", "one", "-", "-"}));

    const db::Recordset records = db::query(codes);
    GroupKey key(records, 1, 1);
    key.lookUp(recordsOfCodes(key.codeBytes(), "code",
                              [](const db::Sql& range) { return "SELECT code, name FROM item WHERE " + range; }));
    QStringList found;
    for (int record = 0; record < records.size(); ++record) {
        const CellValue& name = key.valueOf(record)[key.cellOf("name")];
        found << (name.isNull() ? "-" : name.text());
    }
    EXPECT_EQ(found, expected);
    // A cell is found by its name exactly as our tables spell it, and of two the last, which the look-up added. A name
    // that no cell has is a slip of ours, which the standard error names.
    EXPECT_EQ(key.cellNames(), (QStringList{"code", "code", "name"}));
    EXPECT_EQ(key.cellOf("code"), 1);
    for (const char* misspelt : {"nmae", "Name"}) {
        try {
            key.cellOf(misspelt);
            ADD_FAILURE() << misspelt;
        } catch (const Error& error) {
            EXPECT_TRUE(error.description().endsWith(misspelt)) << error.description().toStdString();
        }
    }

    // No codes read no records, but know their fields all the same.
    EXPECT_EQ(recordsOfCodes(QStringList(), "code",
                             [](const db::Sql& range) { return "SELECT code, name FROM item WHERE " + range; })
                  .fieldNames(),
              (QStringList{"code", "name"}));
}

TEST_F(SlicedReads, CodesLookedUpBySeekingOrByRangeFindTheSameRecords) {
    db::exec("CREATE TABLE item (code TEXT PRIMARY KEY COLLATE NOCASE, name TEXT)");
    db::exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
             "INSERT INTO item SELECT printf('c%04d', i), 'item ' || i FROM n");
    // Every third item, one twice, one that is not on file, and every other one spelled in capitals, which the
    // column's order and the engine's equality do not tell apart.
    QStringList codes{"c0003", "none"};
    for (int item = 3; item <= 1500; item += 3)
        codes << QString(item % 2 ? "c%1" : "C%1").arg(item, 4, 10, QChar('0'));
    const auto found = [&codes] {
        const RecordsByCode records = recordsOfCodes(
            codes, "code", [](const db::Sql& range) { return "SELECT code, name FROM item WHERE " + range; });
        QStringList names;
        for (const QString& code : codes)
            names << records.field(code, 1).text();
        return names;
    };
    const QStringList expected = [&codes] {
        QStringList names;
        for (const QString& code : codes)
            names << (code == "none" ? QString() : "item " + QString::number(code.mid(1).toInt()));
        return names;
    }();
    for (db::Slicing slicing : {db::Slicing{.fixedSteps = 2000, .readers = 1}, db::Slicing{.fixedSteps = 7},
                                db::Slicing{.aimMs = 1e9}, db::Slicing{}}) {
        const sys::Override<db::Slicing> width(slicing);
        EXPECT_EQ(found(), expected) << slicing.fixedSteps;
    }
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
            const auto [fields, expected] = inOneStatement(period, kind, keys);
            for (const int steps : {1, 2}) {
                const db::Slicing slicing{.fixedSteps = steps};
                EXPECT_EQ(spelled(readWith(slicing, [&] { return tradeSummaryRows(period, kind, keys, fields); })),
                          expected)
                    << int(kind) << ' ' << fields.join(',').toStdString() << " by " << steps;
                EXPECT_EQ(readWith(slicing, [&] { return slipRows(period, kind); }), slips) << int(kind);
            }
        }
    }
}

} // namespace
