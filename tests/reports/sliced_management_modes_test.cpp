/*
 * Checks the management reports in two ways: rows read in narrow slices must equal those of a very
 * wide one, and must equal those of a single SQL statement written here for the same mode. The
 * statement builders start from linesOf, which gives one row per document line with the header's
 * fields repeated on it. Each builder then groups and orders those rows, and has to list its
 * columns in the order of the report function it is paired with, because rows are compared as
 * joined text, position by position. The last test repeats the comparison for the list with
 * documents whose staff, office, customer or product is not on file.
 */
#include "reports/sliced_test.h"

namespace {

TEST_F(SlicedManagementReports, EveryModeReadInSlicesGivesWhatOneStatementGives) {
    // The second period narrows the time of day to a single minute and the third starts just after
    // it, so the time limits are tested along with the cuts between days.
    const ReportFilter periods[] = {
        {date(0), date(5)},
        {date(1), date(4), "12:00", "12:00"},
        {date(2), date(3), "12:01", "23:58"},
    };
    for (const ReportFilter& period : periods) {
        for (const auto& [name, read] : reports(period)) {
            // A width of 1000 steps stands for the undivided read. The check that it has rows
            // keeps two empty results from passing as equal.
            const QStringList whole = readBy(1000, read);
            EXPECT_FALSE(whole.isEmpty()) << qPrintable(name);
            for (const int steps : {1, 2, 4})
                EXPECT_EQ(readBy(steps, read), whole)
                    << qPrintable(name) << " from " << period.fromDate << " by " << steps;
        }
    }
}

// The lines of the period, with their documents' fields, as "t".
db::Sql linesOf(const ReportFilter& filter, TradeKind kind, const db::Sql& more = {}) {
    // A header amount appears once per line here, so summing it directly multiplies it: cash of
    // 500 on a document of three lines sums to 1500. Callers count it on the marker line, take
    // max, or divide by the number of lines. The argument more goes inside the subquery, where p
    // and t are the tables themselves; conditions added after it must use the aliases, such as
    // t.line for t.code.
    return " FROM (SELECT p.code AS doc, p.dealdate AS day, p.dealtime AS time, p.ccode AS ccode, p.scode AS scode,"
           " p.posno AS posno, p.ocode AS ocode, p.cash_price AS cash, p.card_price AS card, p.sale AS discount,"
           " p.mpoint_m AS points, p.coupon AS coupon, t.code AS line, t.pcode AS pcode, t.pname AS pname,"
           " t.pnorm AS pnorm, t.pdany AS pdany, t.qty AS qty, t.price AS price, t.tprice AS tprice, t.tax AS tax,"
           " t.sale AS sale, t.total AS total" +
           fromFilteredLines(filter, kind, more) + ") AS t";
}

// Left joins, so that a line whose product is gone stays in the result with null product and group
// columns.
const db::Sql products = " LEFT JOIN product AS pr ON pr.code = t.pcode LEFT JOIN gproduct AS g ON g.code = pr.gcode";
const db::Sql isMarker = "t.line = '0000'";

// Each figure of the profit report as one statement groups and orders it: by line, or by group, product, its
// texts and unit price; then the rate, which the grid works out, and what tells the groups apart.
db::Sql profitStatement(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    // Adding the tax first lets the cost be subtracted without brackets. With a tprice of 1000,
    // tax of 100 and two units costing 300 each, the profit is 500, or 400 without VAT.
    const db::Sql amount = withoutVat ? "t.tprice" : "t.tprice + t.tax";
    // A product no longer on file costs 0, so its whole amount counts as profit instead of the
    // profit becoming null.
    const db::Sql cost = "ifnull(pr.bprice, 0)";
    const db::Sql from = linesOf(filter, TradeKind::Sale, isItemLine) + products +
                         " LEFT JOIN customer AS c ON c.code = t.ccode LEFT JOIN staff AS s ON s.code = t.scode";
    // Detail returns here, one row per line and nothing summed, which is why the first entry of
    // groups below is empty.
    if (kind == ProfitKind::Detail) {
        return "SELECT t.day, g.name, t.pcode, t.pname, t.pnorm, t.pdany, t.qty, " + cost + ", t.qty * " + cost +
               ", t.price, " + amount + ", " + amount + " - t.qty * " + cost + ", '', t.day" + from +
               " ORDER BY t.day, t.doc, t.line";
    }
    // The unit price is part of the grouping, so a product sold at 1000 and at 900 gives two rows.
    const db::Sql product = "t.pcode, g.name, t.pname, t.pnorm, t.pdany, t.price";
    const db::Sql texts = "g.name, t.pname, t.pnorm, t.pdany, t.price";
    // Each group shown, and what tells it apart from the next one.
    const struct {
        // Entries are picked by the value of ProfitKind, so their order must follow the enum. The
        // customer entry groups by c.code, not t.ccode: lines of all customers not on file share
        // one null group, and min(t.ccode) gives it a definite code, '' when the codes are '' and
        // '999998'.
        db::Sql shown, code, groupBy, orderBy;
    } groups[] = {
        {},
        {"''", "''", product, "g.name, t.pcode, t.pname, t.pnorm, t.pdany, t.price"},
        {"ifnull(nullif(c.tname, ''), '일반고객')", "min(t.ccode)", "c.code, c.cname, c.tname, " + product,
         "c.cname, c.tname, c.code, t.pcode, " + texts},
        {"t.posno", "t.posno", "t.posno, " + product, "t.posno, t.pcode, " + texts},
        {"s.name", "s.name", "s.name, " + product, "s.name, " + texts + ", t.pcode"},
    };
    const auto& group = groups[int(kind)];
    return "SELECT " + group.shown + ", g.name, t.pcode, t.pname, t.pnorm, t.pdany, sum(t.qty), " + cost +
           ", sum(t.qty) * " + cost + ", t.price, sum(" + amount + "), sum(" + amount + ") - sum(t.qty) * " + cost +
           ", '', " + group.code + from + " GROUP BY " + group.groupBy + " ORDER BY " + group.orderBy;
}

// The list, with the header's payments counted on its marker line, or once a document, whatever of it is no longer on
// file.
db::Sql listStatement(const ReportFilter& filter, TradeKind kind, ListGrouping grouping) {
    const db::Sql from = linesOf(filter, kind) +
                         " LEFT JOIN customer AS c ON c.code = t.ccode LEFT JOIN office AS o ON o.code = t.ocode"
                         " LEFT JOIN staff AS s ON s.code = t.scode";
    // Depends on whether the customer is on file, not on the name. Grouping by t.ccode still keeps
    // two unknown codes apart, as two rows with the same label.
    const db::Sql customer = "CASE WHEN c.code IS NULL THEN '일반고객' ELSE c.cname END";
    // Code 0 gets the label for no staff member; any other code that is not on file shows a null
    // name.
    const db::Sql staff = "CASE t.scode WHEN 0 THEN '미지정' ELSE s.name END";
    const db::Sql lineSums = ", sum(t.qty), sum(t.tprice), sum(t.tax), sum(t.tprice + t.tax)";
    const db::Sql paid = "(t.discount + t.cash + t.card + t.points + t.coupon)";
    db::Sql payments;
    // Header amounts are taken from the marker line and the other lines add 0, so cash of 500 on a
    // marker and two items counts as 500. A document without a marker line would add nothing to
    // these columns.
    for (const db::Sql& amount :
         {db::Sql("t.cash"), db::Sql("t.card"), db::Sql("t.discount"), db::Sql("t.points"), paid})
        payments += ", sum(CASE WHEN " + isMarker + " THEN " + amount + " ELSE 0 END)";
    // What remains unpaid: the lines' amounts with tax, less everything the header counts as paid,
    // the discount included.
    payments += ", sum(t.tprice + t.tax) - sum(CASE WHEN " + isMarker + " THEN " + paid + " ELSE 0 END)";
    const db::Sql items = "sum(CASE WHEN " + isMarker + " THEN 0 ELSE 1 END)";
    // The keys serve for both grouping and ordering, and the columns after the shown one are the
    // same for each caller.
    const auto grouped = [&](const db::Sql& shown, const db::Sql& keys) {
        return "SELECT " + shown + ", " + items + lineSums + payments + from + " GROUP BY " + keys + " ORDER BY " +
               keys;
    };
    switch (grouping) {
    case ListGrouping::All:
        break;
    // Within one document the header amount is equal on each row, so the sum divided by the row
    // count gives it back exactly: 1500 / 3 = 500. This does not depend on a marker line.
    case ListGrouping::Document: {
        db::Sql once;
        for (const db::Sql& amount :
             {db::Sql("t.cash"), db::Sql("t.card"), db::Sql("t.discount"), db::Sql("t.points"), paid})
            once += ", sum(" + amount + ") / count(t.line)";
        return "SELECT t.doc, t.day, t.time, o.tname, " + staff + ", t.posno, " + customer + ", max(t.pname), " +
               items + lineSums + once + ", sum(t.tprice + t.tax) - sum(" + paid + ") / count(t.line)" + from +
               " GROUP BY t.doc, t.day, t.time, o.tname, s.name, t.posno, c.cname ORDER BY t.doc";
    }
    // Payments belong to a document and not to a product, so these rows have no payment columns.
    // The name is a grouping key, so one code sold under two names gives two rows.
    case ListGrouping::Product:
        return "SELECT t.pname, count(t.line)" + lineSums + from +
               " WHERE t.pcode <> '000000' GROUP BY t.pcode, t.pname ORDER BY t.pcode, t.pname";
    case ListGrouping::Customer:
        return grouped(customer, "t.ccode, c.cname");
    case ListGrouping::Pos:
        return grouped("t.posno", "t.posno");
    case ListGrouping::Staff:
        return grouped(staff, "t.scode, s.name");
    case ListGrouping::Office:
        return grouped("o.tname", "t.ocode, o.tname");
    }
    // Reached for All. With no GROUP BY this yields one row even when the period has no lines; its
    // first column counts documents by their marker lines.
    return "SELECT sum(CASE WHEN " + isMarker + " THEN 1 ELSE 0 END)" + lineSums + payments + from;
}

// A row for each group with a cell for each month. A document's discount and payments count once; its amount and
// quantity are those of its lines.
db::Sql monthlyStatement(const ReportFilter& filter, TradeKind kind, const MonthlyChoices& choices) {
    const db::Sql value = choices.measure == MonthlyChoices::Quantity ? "t.qty" : "t.total";
    db::Sql months;
    // A CASE without ELSE gives null, so a group with nothing in a month has an empty cell and not
    // 0. The month must be spelled as the first seven characters of a day, such as 2024-03.
    for (const QString& month : monthsOf(filter))
        months += db::Sql(", sum(CASE WHEN d.month = ? THEN d.value END)", month);
    const db::Sql figures = ", sum(d.discount), sum(d.value), sum(d.value) - sum(d.discount)" + months;
    // Here the discount is the line's own, not the header's. Grouping by code alone keeps a
    // renamed product in one row, under the greatest of its names.
    if (choices.grouping == MonthlyChoices::Product) {
        return "SELECT d.pcode, max(d.pname) AS name, max(d.pnorm) AS norm" + figures +
               " FROM (SELECT t.pcode, t.pname, t.pnorm, t.sale AS discount, " + value +
               " AS value, substr(t.day, 1, 7) AS month" + linesOf(filter, kind) +
               ") AS d GROUP BY d.pcode ORDER BY name, norm, d.pcode";
    }
    // Cash and card repeat on each line, so max takes them once: 3000 on two lines stays 3000,
    // where sum would give 6000. Amount and quantity are the lines' own and are summed.
    const db::Sql documentValue = choices.measure == MonthlyChoices::Cash   ? db::Sql("max(t.cash)")
                                  : choices.measure == MonthlyChoices::Card ? db::Sql("max(t.card)")
                                                                            : "sum(" + value + ")";
    // The inner grouping leaves one row per document, which is what lets figures sum the discount
    // without repeating it. Staff code 0 becomes null, so that it falls in the group labelled as
    // unassigned.
    const db::Sql documents = " FROM (SELECT t.doc, nullif(t.scode, 0) AS scode, t.ccode, t.posno, max(t.discount) AS "
                              "discount, " +
                              documentValue + " AS value, substr(t.day, 1, 7) AS month" + linesOf(filter, kind) +
                              " GROUP BY t.doc) AS d";
    // Picked by the value of the grouping. The empty entry holds the place of Product, which has
    // returned above. The first entry groups by a constant, giving one total row.
    const struct {
        db::Sql code, name, order;
    } groups[] = {
        {"''", "'합계'", "1"},
        {"d.scode", "CASE WHEN d.scode IS NULL THEN '미지정' ELSE s.name END", "s.name, d.scode"},
        {"d.ccode", "c.tname", "c.tname, d.ccode"},
        {},
        {"d.posno", "CASE d.posno WHEN '' THEN '미지정' ELSE '' END", "d.posno"},
    };
    const auto& group = groups[choices.grouping];
    return "SELECT " + group.code + ", " + group.name + ", ''" + figures + documents +
           " LEFT JOIN staff AS s ON s.code = d.scode LEFT JOIN customer AS c ON c.code = d.ccode GROUP BY " +
           group.code + " ORDER BY " + group.order;
}

// Purchases and sales side by side, of the lines of listed products.
db::Sql totalsStatement(const ReportFilter& filter, TotalsKind kind) {
    // Each side fills its own columns and leaves the other's null, so a day with purchases alone
    // has null sales sums, not 0. UNION ALL matters: two identical lines on one day must both
    // count. The inner join to product drops lines whose product is not on file.
    const db::Sql sides =
        " FROM (SELECT t.day, t.pcode, t.qty AS bqty, t.total AS btotal, NULL AS sqty, NULL AS stotal" +
        linesOf(filter, TradeKind::Purchase) + " UNION ALL SELECT t.day, t.pcode, NULL, NULL, t.qty, t.total" +
        linesOf(filter, TradeKind::Sale) +
        ") AS t JOIN product AS pr ON pr.code = t.pcode LEFT JOIN gproduct AS g ON g.code = pr.gcode";
    const db::Sql sums = ", sum(t.bqty), sum(t.btotal), sum(t.sqty), sum(t.stotal)";
    // The blank texts keep eleven columns in each kind, so a figure stands in the same place
    // whichever is asked for.
    switch (kind) {
    case TotalsKind::Whole:
        break;
    case TotalsKind::ByDay:
        return "SELECT t.day, '', '', '', '', ''" + sums + ", ''" + sides + " GROUP BY t.day ORDER BY t.day";
    case TotalsKind::ByProduct:
        return "SELECT '', g.name, pr.code, pr.pname, pr.pnorm, pr.pdany" + sums + ", pr.gcode" + sides +
               " GROUP BY pr.code ORDER BY g.name, pr.gcode, pr.code, pr.pname, pr.pnorm, pr.pdany";
    }
    return "SELECT '', '', '', '', '', ''" + sums + ", ''" + sides;
}

// The graph's key, label and total of each group.
db::Sql graphStatement(const ReportFilter& filter, TradeKind kind, GraphKey key, GraphData data) {
    const db::Sql measure = data == GraphData::Quantity ? "sum(t.qty)" : "sum(t.tprice + t.tax)";
    // The engine numbers weekdays from '0' for Sunday; Saturday, '6', falls to the ELSE.
    // 2024-03-01 gives '5' and so 금요일.
    const db::Sql weekday = "CASE strftime('%w', t.day) WHEN '0' THEN '일' WHEN '1' THEN '월' WHEN '2' THEN '화'"
                            " WHEN '3' THEN '수' WHEN '4' THEN '목' WHEN '5' THEN '금' ELSE '토' END || '요일'";
    // Picked by the value of GraphKey; labels holds two columns, the key and the label. The
    // customer and staff entries use inner joins, unlike the list, so lines whose customer or
    // staff member is not on file are left out of those graphs.
    const struct {
        db::Sql labels, join, groupBy, orderBy;
    } groups[] = {
        {"substr(t.day, 1, 7), substr(t.day, 9, 2) || ' (' || " + weekday + " || ')'", {}, "t.day", "t.day"},
        {"substr(t.day, 1, 4), substr(t.day, 6, 2)", {}, "substr(t.day, 1, 7)", "substr(t.day, 1, 7)"},
        {"substr(t.day, 1, 4), ''", {}, "substr(t.day, 1, 4)", "substr(t.day, 1, 4)"},
        {"'매월', substr(t.day, 9, 2)", {}, "substr(t.day, 9, 2)", "substr(t.day, 9, 2)"},
        {"'매주', " + weekday, {}, "strftime('%w', t.day)", "strftime('%w', t.day)"},
        {"t.ccode, c.tname", " JOIN customer AS c ON c.code = t.ccode", "t.ccode, c.tname", "c.tname, t.ccode"},
        {"t.pcode, t.pname || CASE t.pnorm WHEN '' THEN '' ELSE '(' || t.pnorm || ')' END",
         {},
         "t.pcode, t.pname, t.pnorm",
         "t.pname, t.pnorm, t.pcode"},
        {"t.scode, s.name", " JOIN staff AS s ON s.code = t.scode", "t.scode, s.name", "s.name, t.scode"},
    };
    const auto& group = groups[int(key)];
    return "SELECT " + group.labels + ", " + measure + linesOf(filter, kind, isItemLine) + group.join + " GROUP BY " +
           group.groupBy + " ORDER BY " + group.orderBy;
}

// Texts that the engine holds equal whatever their case, and figures summed in another order, compare alike.
QStringList comparable(const ReportRows& rows) {
    // The rows are not sorted, so their order is compared too. Six decimals absorb the rounding
    // differences of sums added in another order.
    QStringList spelled;
    for (const ReportRow& row : rows) {
        QStringList cells;
        for (const CellValue& cell : row)
            cells << (cell.isNumber() ? QString::number(cell.number(), 'f', 6) : cell.text().toCaseFolded());
        spelled << cells.join('|');
    }
    return spelled;
}

TEST_F(SlicedManagementReports, EveryModeSumsAndOrdersAsOneStatementDoes) {
    const ReportFilter periods[] = {{date(0), date(5)}, {date(1), date(4), "12:00", "12:00"}};
    for (const ReportFilter& period : periods) {
        // The readers run after the loops that build them have ended, so they capture the loop
        // variables by value.
        QList<std::tuple<QString, Read, db::Sql>> modes;
        // The loops over enums run from 0 to the last name given, so a value added after it would
        // not be tested until the bound is moved.
        for (int kind = 0; kind <= int(ProfitKind::Staff); ++kind) {
            for (const bool withoutVat : {false, true}) {
                modes << std::tuple{QString("profit %1 %2").arg(kind).arg(withoutVat),
                                    [=] { return profitRows(period, ProfitKind(kind), withoutVat); },
                                    profitStatement(period, ProfitKind(kind), withoutVat)};
            }
        }
        for (const TotalsKind kind : {TotalsKind::Whole, TotalsKind::ByDay, TotalsKind::ByProduct}) {
            modes << std::tuple{QString("totals %1").arg(int(kind)), [=] { return periodTotalRows(period, kind); },
                                totalsStatement(period, kind)};
        }
        for (const TradeKind side : {TradeKind::Sale, TradeKind::Purchase}) {
            for (int grouping = 0; grouping <= int(ListGrouping::Office); ++grouping) {
                modes << std::tuple{QString("list %1 %2").arg(int(side)).arg(grouping),
                                    [=] { return tradeListRows(period, side, ListGrouping(grouping)); },
                                    listStatement(period, side, ListGrouping(grouping))};
            }
            for (int grouping = 0; grouping <= MonthlyChoices::Pos; ++grouping) {
                for (int measure = 0; measure <= MonthlyChoices::Quantity; ++measure) {
                    const MonthlyChoices choices{.grouping = MonthlyChoices::Grouping(grouping),
                                                 .measure = MonthlyChoices::Measure(measure)};
                    if (grouping == MonthlyChoices::Product &&
                        (measure == MonthlyChoices::Cash || measure == MonthlyChoices::Card))
                        continue; // a document's, which no product has
                    modes << std::tuple{QString("monthly %1 %2 %3").arg(int(side)).arg(grouping).arg(measure),
                                        [=] { return monthlyRows(period, side, choices); },
                                        monthlyStatement(period, side, choices)};
                }
            }
            for (int key = 0; key <= int(GraphKey::Staff); ++key) {
                for (const GraphData data : {GraphData::Quantity, GraphData::Amount}) {
                    modes << std::tuple{QString("graph %1 %2 %3").arg(int(side)).arg(key).arg(int(data)),
                                        [=] { return tradeGraphRows(period, side, GraphKey(key), data); },
                                        graphStatement(period, side, GraphKey(key), data)};
                }
            }
        }
        for (const auto& [name, read, statement] : modes) {
            // Read before the slice width is overridden; the override below lasts for one pass of
            // the loop.
            const QStringList expected = comparable(readRows(statement));
            ASSERT_FALSE(expected.isEmpty()) << qPrintable(name);
            for (const int steps : {1, 2}) {
                db::Slicing slicing{.fixedSteps = steps};
                const sys::Override<db::Slicing> width(slicing);
                EXPECT_EQ(comparable(read()), expected)
                    << qPrintable(name) << " from " << period.fromDate << " by " << steps;
            }
        }
    }
}

// As imports and older data leave them: no staff member, one who is gone, an office that is gone, no customer, one
// who is gone, and a product that is gone.
TEST_F(SlicedManagementReports, EveryGroupingOfTheListCountsDocumentsOfWhatIsNotOnFile) {
    const QString gum = addProduct("껌", 500);
    // Each header lacks one thing, so a row that goes wrong points to its cause. The codes '' and
    // '999998' must stay two rows when grouped by customer.
    const db::Fields notOnFile[] = {
        {{"scode", 0}}, {{"scode", 77}}, {{"ocode", 9}}, {{"ccode", ""}}, {{"ccode", "999998"}}};
    // Taken by copy because the shared date, time and cash are appended to it.
    for (db::Fields header : notOnFile) {
        header << db::Field{"dealdate", date(2)} << db::Field{"dealtime", "12:00:00"} << db::Field{"cash_price", 500};
        addSale({{gum, 3}, {cola, 1}}, header);
        addPurchase({{gum, 2}}, header);
    }
    // Deleted after the documents are entered, so their lines remain and refer to a product that
    // is gone.
    db::exec({"DELETE FROM product WHERE code = ?", gum});
    const ReportFilter period{date(0), date(5)};
    for (const TradeKind side : {TradeKind::Sale, TradeKind::Purchase}) {
        for (int grouping = 0; grouping <= int(ListGrouping::Office); ++grouping) {
            EXPECT_EQ(comparable(tradeListRows(period, side, ListGrouping(grouping))),
                      comparable(readRows(listStatement(period, side, ListGrouping(grouping)))))
                << int(side) << ' ' << grouping;
        }
    }
}

} // namespace
