/*
 * Checks that reports read from the database in slices of a few days show the same rows as when
 * read in one go. The fixture stores sales and purchases around a month's end, and readBy runs a
 * report under a chosen slice width, so that narrow reads can be compared with one of 1000 steps.
 * A second measure comes from the statement builders, which write each report as a single SQL
 * statement with its own grouping and order. The later tests change the data first, or between two
 * slices: commits from another PC, odd date texts, and products or customers that are gone. A
 * sliced read then has to match what one statement gives over the data that should count.
 */
#include "reports/report_test.h"

#include "platform/db/slices.h"
#include "platform/system/seam.h"
#include "reports/graphs/trade_graph_query.h"
#include "reports/management/monthly_query.h"
#include "reports/management/period_totals_query.h"
#include "reports/management/profit_query.h"
#include "reports/management/trade_list_query.h"
#include "support/other_pc_work.h"

namespace {

using Read = std::function<ReportRows()>;

// The rows are spread so that one customer, staff member or product has figures on several days. A
// sliced read must therefore merge partial sums and put the groups in order across slices, not
// just append one slice's rows to another's.
class SlicedManagementReports : public ReportTest {
protected:
    // Sales and purchases of several customers, staff members and POS on the days around two months' edge, at the
    // first and last moments of a day. Two customers' names and two staff members' differ in letter case alone, and
    // a product's lines spell its name in either case, as the engine's case-blind texts group them all the same. A
    // product of no class and one of a class named "", and a customer named "" and one no longer on file, are sold on
    // two days: the engine orders the Null of a name found nowhere before "".
    SlicedManagementReports() {
        // The turn picks from five customers and three staff members. As 5 and 3 share no factor,
        // the 18 turns bring every pairing at least once. The first sale, of turn 1, takes the
        // second entry of each list.
        const QString customers[] = {addCustomer("가나상회"), addCustomer("다라상회"), "000000", addCustomer("abc마트"),
                                     addCustomer("ABC마트")};
        const int staff[] = {addStaff("kim"), addStaff("lee"), addStaff("kim2", {{"name", "KIM"}})};
        int turn = 0;
        for (int day = 0; day < 6; ++day) {
            for (const char* time : {"00:00:00", "12:00:00", "23:59:59"}) {
                ++turn;
                // The discount grows with the day, from 0 on day 0 to 50 on day 5, so a document's
                // discount counted twice or put on the wrong day changes the totals.
                const db::Fields header{{"dealdate", date(day)},          {"dealtime", time},
                                        {"ccode", customers[turn % 5]},   {"scode", staff[turn % 3]},
                                        {"posno", day % 2 ? "01" : "02"}, {"sale", double(day * 10)}};
                // Day 0 opens with turn 1 and "PEPSI", day 1 with turn 4 and "Pepsi". Slices of
                // one day thus meet a different spelling first, though both belong to one group.
                const Line spelled{pepsi, 2, {}, {{"pname", turn % 2 ? "PEPSI" : "Pepsi"}}};
                addSale({{cola, double(day + 1)}, {cider, 2}, {cola, 1, 900}, spelled}, header);
                // These purchases fall on days 0, 2 and 4, and the loop below adds some on days 1
                // and 4. Days 3 and 5 keep sales alone, so a slice can find one side empty.
                if (day % 2 == 0)
                    addPurchase({{cola, 5}, {cider, double(day + 3)}, spelled}, header);
            }
        }
        // The first of these has a row in the customer table whose name is "", the second has no
        // row there. A left join gives "" for one and Null for the other, and the two must not
        // merge or change places.
        for (const QString& customer : {addCustomer(""), QString("999999")}) {
            for (const int day : {1, 4}) {
                const db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}, {"ccode", customer}};
                addSale({{namedBlank, 3}, {unclassed, 1}}, header);
                addPurchase({{unclassed, 2}}, header);
            }
        }
    }

    // From the 28th of February of a leap year to the 4th of March.
    static QString date(int day) { return QDate(2024, 2, 28).addDays(day).toString(Qt::ISODate); }

    // Seventeen significant digits tell any two different doubles apart, so the comparison is
    // exact down to the last bit of a sum. Each row becomes one string, which makes the order of
    // rows count as well.
    static QStringList spelled(const ReportRows& rows) {
        QStringList spelled;
        for (const ReportRow& row : rows) {
            QStringList cells;
            for (const CellValue& cell : row)
                cells << (cell.isNumber() ? QString::number(cell.number(), 'g', 17) : cell.text());
            spelled << cells.join('|');
        }
        return spelled;
    }

    // The width holds only while the override lives, so the report must run inside this function
    // and not merely be prepared here. A width of 1000 exceeds the days of each bounded period
    // read with it, the longest being the 308 days from date(0) to 2025-01-01, and so stands for a
    // read in one piece.
    static QStringList readBy(int steps, const Read& read) {
        db::Slicing slicing{.fixedSteps = steps};
        const sys::Override<db::Slicing> width(slicing);
        return spelled(read());
    }

    // Every mode of every report that reads by days, over these periods.
    static QList<std::pair<QString, Read>> reports(const ReportFilter& filter) {
        // The lambdas capture by value, the filter included, so the list stays usable after the
        // caller's filter is gone. The loops run from 0 to a named last enumerator: a mode added
        // after that one would go untested until the bound is moved.
        QList<std::pair<QString, Read>> reports;
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            // The test of commits between slices searches the names for "purchases" to learn which
            // side a report shows, so this word is more than a label.
            const QString side = kind == TradeKind::Sale ? "sales" : "purchases";
            for (int grouping = 0; grouping <= int(ListGrouping::Office); ++grouping) {
                reports << std::pair{QString("list %1 %2").arg(side).arg(grouping),
                                     [=] { return tradeListRows(filter, kind, ListGrouping(grouping)); }};
            }
            for (int grouping = 0; grouping <= MonthlyChoices::Pos; ++grouping) {
                for (int measure = 0; measure <= MonthlyChoices::Quantity; ++measure) {
                    const MonthlyChoices choices{.grouping = MonthlyChoices::Grouping(grouping),
                                                 .measure = MonthlyChoices::Measure(measure)};
                    reports << std::pair{QString("monthly %1 %2 %3").arg(side).arg(grouping).arg(measure),
                                         [=] { return monthlyRows(filter, kind, choices); }};
                }
            }
            for (int key = 0; key <= int(GraphKey::Staff); ++key) {
                for (const GraphData data : {GraphData::Quantity, GraphData::Amount}) {
                    reports << std::pair{QString("graph %1 %2 %3").arg(side).arg(key).arg(int(data)),
                                         [=] { return tradeGraphRows(filter, kind, GraphKey(key), data); }};
                }
            }
        }
        // Profit is read from sales alone and the totals show both sides at once, so neither
        // belongs in the loop over the kinds of trade.
        for (int kind = 0; kind <= int(ProfitKind::Staff); ++kind) {
            for (const bool withoutVat : {false, true}) {
                reports << std::pair{QString("profit %1 %2").arg(kind).arg(withoutVat),
                                     [=] { return profitRows(filter, ProfitKind(kind), withoutVat); }};
            }
        }
        for (const TotalsKind kind : {TotalsKind::Whole, TotalsKind::ByDay, TotalsKind::ByProduct})
            reports << std::pair{QString("totals %1").arg(int(kind)), [=] { return periodTotalRows(filter, kind); }};
        return reports;
    }

    // Member initializers run before the constructor's body and in the order of declaration. That
    // is why the body can already sell these products, and why the order of these lines decides
    // the order in which the products are added.
    const QString cola = addProduct("콜라", 1000, {{"gcode", addProductClass("음료")}, {"bprice", 700}});
    const QString cider = addProduct("사이다", 1250, {{"bprice", 800}});
    const QString pepsi = addProduct("Pepsi", 1100, {{"gcode", addProductClass("탄산")}, {"pnorm", "500ml"}});
    // The lower code, so that an order that took Null for "" would put it first.
    const QString namedBlank = addProduct("생수", 500, {{"gcode", addProductClass("")}});
    // No class matches the code "", so the left join yields a Null class name. That sorts before
    // the "" of the product above, although this product was added later.
    const QString unclassed = addProduct("얼음", 300, {{"gcode", ""}});
};

// Compares the sliced reads with the same code read in one slice, so it shows that slicing changes
// nothing, not that the figures are right. The comparison with hand-written statements further
// down covers that.
TEST_F(SlicedManagementReports, EveryModeReadInSlicesGivesWhatOneStatementGives) {
    const ReportFilter periods[] = {
        {date(0), date(5)},
        {date(1), date(4), "12:00", "12:00"},
        {date(2), date(3), "12:01", "23:58"},
    };
    for (const ReportFilter& period : periods) {
        for (const auto& [name, read] : reports(period)) {
            // The whole read is also checked for being non-empty, as two empty lists would compare
            // equal and prove nothing. Of the widths below, 1 and 2 divide the first period's six
            // days evenly and 4 does not.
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
    // Wraps the filtered lines in a derived table, so that callers can append joins, WHERE or
    // GROUP BY and use plain column names. Header fields repeat on each line of a document, so a
    // caller must not simply sum them. The header's sale comes out as "discount" and the line's
    // own as "sale".
    return " FROM (SELECT p.code AS doc, p.dealdate AS day, p.dealtime AS time, p.ccode AS ccode, p.scode AS scode,"
           " p.posno AS posno, p.ocode AS ocode, p.cash_price AS cash, p.card_price AS card, p.sale AS discount,"
           " p.mpoint_m AS points, p.coupon AS coupon, t.code AS line, t.pcode AS pcode, t.pname AS pname,"
           " t.pnorm AS pnorm, t.pdany AS pdany, t.qty AS qty, t.price AS price, t.tprice AS tprice, t.tax AS tax,"
           " t.sale AS sale, t.total AS total" +
           fromFilteredLines(filter, kind, more) + ") AS t";
}

// Left joins keep a line whose product or class is not found, with Null in their columns. The list
// and the totals use inner joins on product instead, which drop such lines.
const db::Sql products = " LEFT JOIN product AS pr ON pr.code = t.pcode LEFT JOIN gproduct AS g ON g.code = pr.gcode";
// The line numbered '0000' stands for its document as a whole: counting these lines counts
// documents, and header payments added only there are added once.
const db::Sql isMarker = "t.line = '0000'";

// Each figure of the profit report as one statement groups and orders it: by line, or by group, product, its
// texts and unit price.
db::Sql profitStatement(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    const db::Sql amount = withoutVat ? "t.tprice" : "t.tprice + t.tax";
    // A product that is gone has no purchase price; without the ifnull its cost would be Null and
    // turn the profit of the row into Null too.
    const db::Sql cost = "ifnull(pr.bprice, 0)";
    const db::Sql from = linesOf(filter, TradeKind::Sale, isItemLine) + products +
                         " LEFT JOIN customer AS c ON c.code = t.ccode LEFT JOIN staff AS s ON s.code = t.scode";
    if (kind == ProfitKind::Detail) {
        return "SELECT t.day, g.name, t.pcode, t.pname, t.pnorm, t.pdany, t.qty, " + cost + ", t.qty * " + cost +
               ", t.price, " + amount + ", " + amount + " - t.qty * " + cost + from + " ORDER BY t.day, t.doc, t.line";
    }
    // The unit price is part of the key, so one product sold at two prices gives two rows. The
    // cost needs no place in it, since it depends on the product code alone.
    const db::Sql product = "t.pcode, g.name, t.pname, t.pnorm, t.pdany, t.price";
    const db::Sql texts = "g.name, t.pname, t.pnorm, t.pdany, t.price";
    // Indexed by ProfitKind, so the entries must keep the order of its values; the empty first one
    // is Detail, which has returned above. Customers are grouped by code, which keeps namesakes
    // apart, while a name that is blank or not found is shown as '일반고객'. Staff are grouped by name
    // only, so "kim" and "KIM" share their rows. The staff entry also orders by product code last,
    // where the customer and POS entries put it before the texts.
    const struct {
        db::Sql shown, groupBy, orderBy;
    } groups[] = {
        {},
        {"''", product, "g.name, t.pcode, t.pname, t.pnorm, t.pdany, t.price"},
        {"ifnull(nullif(c.tname, ''), '일반고객')", "c.code, c.cname, c.tname, " + product,
         "c.cname, c.tname, t.pcode, " + texts + ", c.code"},
        {"t.posno", "t.posno, " + product, "t.posno, t.pcode, " + texts},
        {"s.name", "s.name, " + product, "s.name, " + texts + ", t.pcode"},
    };
    const auto& group = groups[int(kind)];
    return "SELECT " + group.shown + ", g.name, t.pcode, t.pname, t.pnorm, t.pdany, sum(t.qty), " + cost +
           ", sum(t.qty) * " + cost + ", t.price, sum(" + amount + "), sum(" + amount + ") - sum(t.qty) * " + cost +
           from + " GROUP BY " + group.groupBy + " ORDER BY " + group.orderBy;
}

// The list, with the header's payments counted on its marker line, or once a document.
db::Sql listStatement(const ReportFilter& filter, TradeKind kind, ListGrouping grouping) {
    // Inner joins: a line drops out when its product, customer, office or staff member is not on
    // file. The sales to customer "999999" are thus missing from the list, while the profit
    // report's left joins keep them.
    const db::Sql from = linesOf(filter, kind) +
                         " JOIN product AS pr ON pr.code = t.pcode JOIN customer AS c ON c.code = t.ccode"
                         " JOIN office AS o ON o.code = t.ocode JOIN staff AS s ON s.code = t.scode";
    const db::Sql lineSums = ", sum(t.qty), sum(t.tprice), sum(t.tax), sum(t.tprice + t.tax)";
    const db::Sql paid = "(t.discount + t.cash + t.card + t.points + t.coupon)";
    // The columns are cash, card, discount, points, their sum with the coupon, and last what the
    // lines come to less that sum. The order has to match the cells of the report, since rows are
    // compared as joined text.
    db::Sql payments;
    // Taken at the marker line only. For a document of a marker and four other lines with a
    // discount of 30, this adds 30, where a plain sum over its lines would add 150.
    for (const db::Sql& amount :
         {db::Sql("t.cash"), db::Sql("t.card"), db::Sql("t.discount"), db::Sql("t.points"), paid})
        payments += ", sum(CASE WHEN " + isMarker + " THEN " + amount + " ELSE 0 END)";
    payments += ", sum(t.tprice + t.tax) - sum(CASE WHEN " + isMarker + " THEN " + paid + " ELSE 0 END)";
    const db::Sql items = "sum(CASE WHEN " + isMarker + " THEN 0 ELSE 1 END)";
    // Groups and orders by the same keys, code before name, so two customers or staff members of
    // equal name keep separate rows. It refers to the locals above and is called only within this
    // function.
    const auto grouped = [&](const db::Sql& shown, const db::Sql& keys) {
        return "SELECT " + shown + ", " + items + lineSums + payments + from + " GROUP BY " + keys + " ORDER BY " +
               keys;
    };
    switch (grouping) {
    case ListGrouping::All:
        break;
    // Each line repeats the header's amounts, so their sum divided by the number of lines gives
    // the amount back: five lines with a discount of 30 sum to 150, and 150 / 5 is 30. This does
    // not depend on the document having a marker line.
    case ListGrouping::Document: {
        db::Sql once;
        for (const db::Sql& amount :
             {db::Sql("t.cash"), db::Sql("t.card"), db::Sql("t.discount"), db::Sql("t.points"), paid})
            once += ", sum(" + amount + ") / count(t.line)";
        return "SELECT t.doc, t.day, t.time, o.tname, s.name, t.posno, c.cname, max(t.pname), " + items + lineSums +
               once + ", sum(t.tprice + t.tax) - sum(" + paid + ") / count(t.line)" + from +
               " GROUP BY t.doc, t.day, t.time, o.tname, s.name, t.posno, c.cname ORDER BY t.doc";
    }
    // Payments belong to a document and cannot be split among its products, so this grouping has
    // the line sums alone. The code '000000' is left out before the lines are counted.
    case ListGrouping::Product:
        return "SELECT t.pname, count(t.line)" + lineSums + from +
               " WHERE t.pcode <> '000000' GROUP BY t.pcode, t.pname ORDER BY t.pcode, t.pname";
    case ListGrouping::Customer:
        return grouped("c.cname", "t.ccode, c.cname");
    case ListGrouping::Pos:
        return grouped("t.posno", "t.posno");
    case ListGrouping::Staff:
        return grouped("s.name", "t.scode, s.name");
    case ListGrouping::Office:
        return grouped("o.tname", "t.ocode, o.tname");
    }
    // Without GROUP BY an aggregate gives exactly one row, even when no line matches. The first
    // cell counts marker lines, and so documents.
    return "SELECT sum(CASE WHEN " + isMarker + " THEN 1 ELSE 0 END)" + lineSums + payments + from;
}

// A row for each group with a cell for each month. A document's discount and payments count once; its amount and
// quantity are those of its lines.
db::Sql monthlyStatement(const ReportFilter& filter, TradeKind kind, const MonthlyChoices& choices) {
    // The choice matters for amount and quantity. For cash and card the value is replaced per
    // document further down, as those come from the header.
    const db::Sql value = choices.measure == MonthlyChoices::Quantity ? "t.qty" : "t.total";
    db::Sql months;
    // One column for each month of the period, with the month bound as a value; it must have the
    // form of substr(t.day, 1, 7), such as 2024-02. The CASE has no ELSE, so a group with nothing
    // in a month gets Null there rather than 0.
    for (const QString& month : monthsOf(filter))
        months += db::Sql(", sum(CASE WHEN d.month = ? THEN d.value END)", month);
    const db::Sql figures = ", sum(d.discount), sum(d.value), sum(d.value) - sum(d.discount)" + months;
    // A product's discount is the line's own, as the header's cannot be assigned to one product.
    // Lines of one code may carry different names, so max picks one for display and for the order.
    if (choices.grouping == MonthlyChoices::Product) {
        return "SELECT d.pcode, max(d.pname) AS name, max(d.pnorm) AS norm" + figures +
               " FROM (SELECT t.pcode, t.pname, t.pnorm, t.sale AS discount, " + value +
               " AS value, substr(t.day, 1, 7) AS month" + linesOf(filter, kind) +
               ") AS d GROUP BY d.pcode ORDER BY name, norm, d.pcode";
    }
    // Within one document each line repeats the same cash and card, so max takes the amount once,
    // where sum would multiply it by the number of lines.
    const db::Sql documentValue = choices.measure == MonthlyChoices::Cash   ? db::Sql("max(t.cash)")
                                  : choices.measure == MonthlyChoices::Card ? db::Sql("max(t.card)")
                                                                            : "sum(" + value + ")";
    // The lines are first reduced to one row a document, and only then are documents summed by
    // group. The three sales of day 1, at a discount of 10 each, come to 30 however many lines
    // they have. Staff code 0 becomes Null, so that those documents form the group shown as '미지정'.
    const db::Sql documents = " FROM (SELECT t.doc, nullif(t.scode, 0) AS scode, t.ccode, t.posno, max(t.discount) AS "
                              "discount, " +
                              documentValue + " AS value, substr(t.day, 1, 7) AS month" + linesOf(filter, kind) +
                              " GROUP BY t.doc) AS d";
    // Indexed by the grouping; the empty fourth entry is Product, which has returned above. The
    // first groups by a constant, which gives one row for all documents but no row when there are
    // none. Staff and customers are grouped by code and ordered by name, with the code deciding
    // between equal names.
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
    // Each side fills its own two columns and leaves Null in the other's, so a day or product
    // without purchases has a Null purchase sum, not 0. It must be UNION ALL: a plain UNION would
    // merge equal lines, such as the same cola line in the three sales of one day. The inner join
    // on product drops the lines of products that are gone.
    const db::Sql sides =
        " FROM (SELECT t.day, t.pcode, t.qty AS bqty, t.total AS btotal, NULL AS sqty, NULL AS stotal" +
        linesOf(filter, TradeKind::Purchase) + " UNION ALL SELECT t.day, t.pcode, NULL, NULL, t.qty, t.total" +
        linesOf(filter, TradeKind::Sale) +
        ") AS t JOIN product AS pr ON pr.code = t.pcode LEFT JOIN gproduct AS g ON g.code = pr.gcode";
    const db::Sql sums = ", sum(t.bqty), sum(t.btotal), sum(t.sqty), sum(t.stotal)";
    switch (kind) {
    case TotalsKind::Whole:
        break;
    case TotalsKind::ByDay:
        return "SELECT t.day, '', '', '', '', ''" + sums + sides + " GROUP BY t.day ORDER BY t.day";
    // Code and texts come from the product table and not from the lines, so lines that spell a
    // name differently still give one row.
    case TotalsKind::ByProduct:
        return "SELECT '', g.name, pr.code, pr.pname, pr.pnorm, pr.pdany" + sums + sides +
               " GROUP BY pr.code ORDER BY g.name, pr.code, pr.pname, pr.pnorm, pr.pdany";
    }
    return "SELECT '', '', '', '', '', ''" + sums + sides;
}

// The graph's key, label and total of each group.
db::Sql graphStatement(const ReportFilter& filter, TradeKind kind, GraphKey key, GraphData data) {
    const db::Sql measure = data == GraphData::Quantity ? "sum(t.qty)" : "sum(t.tprice + t.tax)";
    // strftime's %w counts from 0 for Sunday, and 6 falls to the ELSE. For 2024-02-28, a
    // Wednesday, it gives '3', so the label becomes '수요일'.
    const db::Sql weekday = "CASE strftime('%w', t.day) WHEN '0' THEN '일' WHEN '1' THEN '월' WHEN '2' THEN '화'"
                            " WHEN '3' THEN '수' WHEN '4' THEN '목' WHEN '5' THEN '금' ELSE '토' END || '요일'";
    // Indexed by GraphKey, so the entries must keep the order of its values. The fourth gathers
    // the same day of every month and the fifth the same weekday of every week, so their groups
    // draw on days far apart, and thus on different slices. Customers and staff are joined with an
    // inner join: sales to a customer not on file are missing from that graph but count in those
    // by date.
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
    QStringList spelled;
    for (const ReportRow& row : rows) {
        QStringList cells;
        // Rounding to six decimals also hides real differences smaller than that. The exact
        // comparison in the first test is the one that would notice them.
        for (const CellValue& cell : row)
            cells << (cell.isNumber() ? QString::number(cell.number(), 'f', 6) : cell.text().toCaseFolded());
        spelled << cells.join('|');
    }
    return spelled;
}

TEST_F(SlicedManagementReports, EveryModeSumsAndOrdersAsOneStatementDoes) {
    const ReportFilter periods[] = {{date(0), date(5)}, {date(1), date(4), "12:00", "12:00"}};
    for (const ReportFilter& period : periods) {
        // Each mode holds the report to run and the finished statement that should give the same
        // rows. The report is run later, once for each width, while the statement is read only
        // once.
        QList<std::tuple<QString, Read, db::Sql>> modes;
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
        // The expected rows come from the statement and from no report code, so an error common to
        // the sliced and the whole read still shows. The check for rows comes first, as a
        // statement that finds nothing would make the comparison empty.
        for (const auto& [name, read, statement] : modes) {
            const QStringList expected = comparable(readRows(statement));
            ASSERT_FALSE(expected.isEmpty()) << qPrintable(name);
            for (const int steps : {1, 2}) {
                // Sets the width by hand instead of through readBy, because readBy spells numbers
                // to 17 digits, too strict for sums made in another order.
                db::Slicing slicing{.fixedSteps = steps};
                const sys::Override<db::Slicing> width(slicing);
                EXPECT_EQ(comparable(read()), expected)
                    << qPrintable(name) << " from " << period.fromDate << " by " << steps;
            }
        }
    }
}

TEST_F(SlicedManagementReports, ASaleOrPurchaseCommittedBetweenSlicesCountsWholeOrNotAtAll) {
    const ReportFilter period{date(0), date(5)};
    for (const auto& [name, read] : reports(period)) {
        // The sides that the report shows.
        QList<TradeKind> sides;
        // A name without "purchases" shows sales. The totals pass both checks and are tested
        // twice, once with a sale added and once with a purchase.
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
            // Runs before statements on this connection and counts those that mention dealdate.
            // With slices of one day the third such statement reads day 2, so day 1 is already
            // behind it and day 4 still ahead. The count has passed 3 by the time anything run in
            // here mentions dealdate, so the documents are added only once.
            g_oConn.beforeEachStatement([&](const db::Sql& sql) {
                if (!sql.text().contains("dealdate") || ++slices != 3 || !added.isEmpty())
                    return;
                onOtherPc("03", [&] {
                    for (const int day : {1, 4}) {
                        const QList<Line> lines{{cola, 7}, {cider, double(day)}};
                        // Cash and card are both set so that the modes showing only payments
                        // change as well; otherwise the check that the report differs afterwards
                        // would fail for them.
                        const db::Fields header{{"dealdate", date(day)},
                                                {"dealtime", "12:00:00"},
                                                {"cash_price", 500},
                                                {"card_price", 500}};
                        side == TradeKind::Sale ? addSale(lines, header) : addPurchase(lines, header);
                    }
                });
                // Ordered by date, so the first value is the code of the document on day 1, the
                // one the running read should not show.
                added =
                    rowsOf("SELECT code FROM " + headerTable(side) + " WHERE posno = '03' ORDER BY dealdate").value(0);
            });
            const QStringList during = readBy(1, read);
            // The hook refers to variables of this loop and must be gone before they are. It is
            // also removed ahead of the assertion, which leaves the test when it fails.
            g_oConn.beforeEachStatement({});
            ASSERT_FALSE(added.isEmpty()) << qPrintable(what);

            // The early document was not seen at all; the late one is seen whole, as a second read of the same
            // report shows.
            const QStringList after = readBy(1000, read);
            // Shows that this report reacts to the two documents at all; if it did not, the
            // comparison below would pass without testing anything.
            EXPECT_NE(after, before) << qPrintable(what);
            // With the day 1 document removed, the database holds what the sliced read should have
            // seen: the original documents and the whole one of day 4. Reading that in one piece
            // gives the expected rows.
            db::exec("DELETE FROM " + lineTable(side) + db::Sql(" WHERE gcode = ?", added));
            db::exec("DELETE FROM " + headerTable(side) + db::Sql(" WHERE code = ?", added));
            EXPECT_EQ(during, readBy(1000, read)) << qPrintable(what);
            // Puts the data back for the next side and report. The lines must go first, since they
            // are found through headers that the next statement deletes.
            db::exec("DELETE FROM " + lineTable(side) + " WHERE gcode IN (SELECT code FROM " + headerTable(side) +
                     " WHERE posno = '03')");
            db::exec("DELETE FROM " + headerTable(side) + " WHERE posno = '03'");
        }
    }
}

// Every grouping of the list, on either side.
QList<std::pair<QString, Read>> listReports(const ReportFilter& period) {
    // Two calls give the modes in the same order, whatever the period. The tests rely on this when
    // they pair the reports of two lists by index.
    QList<std::pair<QString, Read>> reports;
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        for (int grouping = 0; grouping <= int(ListGrouping::Office); ++grouping) {
            reports << std::pair{QString("list %1 %2").arg(int(kind)).arg(grouping),
                                 [=] { return tradeListRows(period, kind, ListGrouping(grouping)); }};
        }
    }
    return reports;
}

TEST_F(SlicedManagementReports, AListOfAllDatesIsThatOfTheDaysWithDocuments) {
    for (const ReportFilter& unbounded :
         {ReportFilter{"0000-01-01", "9999-12-31"}, ReportFilter{"0000-01-01", "9999-12-31", "12:00", "06:00"}}) {
        // The second period starts at 12:00 and ends at 06:00, yet the expected list has no times.
        // They cut only the first and last day of all, where the fixture has no documents.
        const auto all = listReports(unbounded);
        const auto bounded = listReports({date(0), date(5)});
        for (int report = 0; report < all.size(); ++report)
            EXPECT_EQ(readBy(1, all[report].second), readBy(1000, bounded[report].second))
                << qPrintable(all[report].first);
    }
    // In the same slices, so that the tills get in between them.
    const auto gapsIn = [](const ReportFilter& period) {
        // Counts the pauses between slices. If each calendar day from year 0 to 9999 were a slice
        // there would be millions; an equal count shows that the read keeps to the days that have
        // documents.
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
    // With slices of one day, the edge between February 29 and March 1 is the delicate place: as
    // texts, "2024-02-29 " and "2024-02-30" lie between the two. A slice that asked for days equal
    // to a date would miss them, and slices that overlapped would count them twice.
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
    // Ends a day later than the fixture's last, because "2024-03-04 " sorts after "2024-03-04" and
    // before "2024-03-05". A period up to date(5) would leave it out.
    const auto bounded = listReports({date(0), date(6)});
    for (int report = 0; report < all.size(); ++report)
        EXPECT_EQ(readBy(1, all[report].second), readBy(1000, bounded[report].second)) << qPrintable(all[report].first);
    for (const char* stored : {"2024/03/04", "2024.03.05"}) {
        const db::Fields header{{"dealdate", stored}, {"dealtime", "12:00:00"}, {"posno", "01"}};
        addSale({{cola, 4}, {cider, 1}}, header);
        addPurchase({{cider, 3}}, header);
    }
    const auto allSpellings = listReports({"0000-01-01", "9999-12-31"});
    // Both '.' and '/' sort after '-', so these dates come after "2024-12-31" but before
    // "2025-01-01". That makes this the nearest first of January that takes them in, and the
    // period is still short enough for one slice of 1000 steps.
    const auto toTheYearsEnd = listReports({date(0), "2025-01-01"});
    for (int report = 0; report < allSpellings.size(); ++report)
        EXPECT_EQ(readBy(1, allSpellings[report].second), readBy(1000, toTheYearsEnd[report].second))
            << qPrintable(allSpellings[report].first);
}

TEST_F(SlicedManagementReports, LinesOfAProductNoLongerListedCountAsIfTheyWereNotThere) {
    const ReportFilter period{date(0), date(5)};
    // These are the reports that join product with an inner join. Profit and the graph by product
    // keep such lines, so they do not belong here.
    QList<std::pair<QString, Read>> reports = listReports(period);
    for (const TotalsKind kind : {TotalsKind::Whole, TotalsKind::ByDay, TotalsKind::ByProduct})
        reports << std::pair{QString("totals %1").arg(int(kind)), [=] { return periodTotalRows(period, kind); }};

    // One product that is gone, or more than are worth naming in a statement.
    for (const int unlisted : {1, 600}) {
        const QString gum = addProduct("껌", 500);
        for (const int day : {1, 4}) {
            // The sale still has cola once the product is gone, while the purchase has nothing
            // else. This covers both a document that loses one line and one that loses all its
            // items.
            addSale({{gum, 3}, {cola, 1}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
            addPurchase({{gum, 9}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
        }
        // Adds 599 lines to one existing sale, numbered "9001" to "9599", each with a product code
        // of its own from x1 to x599. With the deleted product that makes 600 different codes not
        // found.
        for (int code = 1; code < unlisted; ++code) {
            const QString sale = rowsOf("SELECT max(code) FROM sale").value(0);
            db::insert("sale_detail", {{"gcode", sale},
                                       {"code", QString("9%1").arg(code, 3, 10, QChar('0'))},
                                       {"pcode", QString("x%1").arg(code)},
                                       {"qty", 1},
                                       {"total", 100}});
        }
        db::exec({"DELETE FROM product WHERE code = ?", gum});

        // The sliced reads must come before the deletion below: they are to skip the unlisted
        // lines by themselves, while the expected read finds them already gone.
        QList<QStringList> shown;
        for (const auto& [name, read] : reports)
            shown << readBy(1, read);
        // Inside the subquery, code means the product's column, although the line tables have a
        // code as well. The deletion also clears the lines of this round before the next begins.
        for (const char* table : {"sale_detail", "buy_detail"})
            db::exec("DELETE FROM " + db::Sql(table) + " WHERE NOT EXISTS (SELECT 1 FROM product WHERE code = pcode)");
        for (int report = 0; report < reports.size(); ++report)
            EXPECT_EQ(shown[report], readBy(1000, reports[report].second)) << qPrintable(reports[report].first);
    }
}

TEST_F(SlicedManagementReports, DocumentsOfACustomerNoLongerOnFileAreNotListed) {
    const ReportFilter period{date(0), date(5)};
    const QList<std::pair<QString, Read>> reports = listReports(period);

    // One customer that is gone, or more than are worth naming in a statement.
    for (const int unlisted : {1, 600}) {
        const QString gone = addCustomer("폐업상회");
        // The documents are stored while the customer is still on file, and the customer is
        // deleted only afterwards, as when one is removed who has traded before.
        for (const int day : {1, 4}) {
            const db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}, {"ccode", gone}};
            addSale({{cola, 2}}, header);
            addPurchase({{cider, 4}}, header);
        }
        db::Transaction transaction;
        // Makes 599 sales for customers y1 to y599, who were not added to the file; together with
        // the deleted one, 600 customers are not found. In the first round the loop does not run
        // and the transaction commits nothing.
        for (int customer = 1; customer < unlisted; ++customer) {
            // The number is padded to six digits, so customer 1 gives "240229005001" and customer
            // 599 gives "240229005599".
            const QString code = QString("240229%1").arg(customer + 5000, 6, 10, QChar('0'));
            db::insert("sale", {{"code", code},
                                {"dealdate", date(2)},
                                {"ocode", g_nOfficeCode},
                                {"scode", g_nStaffCode},
                                {"ccode", QString("y%1").arg(customer)}});
            db::insert("sale_detail", {{"gcode", code}, {"code", "0001"}, {"pcode", cola}, {"qty", 1}, {"total", 9}});
        }
        transaction.commit();
        db::exec({"DELETE FROM customer WHERE code = ?", gone});

        QList<QStringList> shown;
        for (const auto& [name, read] : reports)
            shown << readBy(1, read);
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            // This also matches the fixture's documents of customer "999999". They were not listed
            // before either, so removing them does not change what is expected.
            const db::Sql unlistedDocuments = "SELECT code FROM " + headerTable(kind) +
                                              " WHERE NOT EXISTS (SELECT 1 FROM customer WHERE code = ccode)";
            // Lines before headers, because the subquery finds the documents through their
            // headers; once those were deleted, the lines would stay behind.
            db::exec("DELETE FROM " + lineTable(kind) + " WHERE gcode IN (" + unlistedDocuments + ")");
            db::exec("DELETE FROM " + headerTable(kind) + " WHERE code IN (" + unlistedDocuments + ")");
        }
        for (int report = 0; report < reports.size(); ++report)
            EXPECT_EQ(shown[report], readBy(1000, reports[report].second)) << qPrintable(reports[report].first);
    }
}

} // namespace
