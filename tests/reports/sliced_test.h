// The fixtures of the tests that read the sales, purchase and management reports in slices and compare them with
// one statement each.
#pragma once

#include "reports/report_test.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/seam.h"
#include "reports/graphs/trade_graph_query.h"
#include "reports/management/monthly_query.h"
#include "reports/management/period_totals_query.h"
#include "reports/management/profit_query.h"
#include "reports/management/trade_list_query.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"
#include "reports/trade/trade_queries.h"

#include <algorithm>
#include <functional>
#include <utility>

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

    // The fields that these windows show, once each, in the order of their columns: all of them, or their figures.
    enum class Shown { Fields, Figures };
    template <class... Windows>
    static QStringList shown(Shown what) {
        QStringList fields;
        for (const Sheet* sheet : {ui::window<Windows>().spList...}) {
            for (int column = 1; column <= sheet->columnCount(); ++column) {
                const QString field = sheet->columnRole(column).field;
                const bool figure = CellStyle{.type = sheet->columnFormat(column).type.value_or(CellType::Text)}
                                        .isNumeric(); // a share too
                if (!field.isEmpty() && !fields.contains(field) && (what == Shown::Fields || figure))
                    fields << field;
            }
        }
        return fields;
    }

    // The rows of one statement in the fields that a read is compared in. A field that the statement lacks is
    // spelled empty, so that a figure added to a window and to its read but not to the statement fails the
    // comparison rather than going unchecked.
    struct OneStatement {
        QStringList fields;
        QStringList rows;
        QStringList stated; // the fields that the statement has
    };

    // Whether `read` spells the statement's rows. Where it does not, the message names the first field that differs,
    // and says so where the statement lacks it.
    static testing::AssertionResult readAsStated(const QStringList& read, const OneStatement& statement) {
        for (qsizetype row = 0; row < std::min(read.size(), statement.rows.size()); ++row) {
            if (read[row] == statement.rows[row])
                continue;
            const QStringList cells = read[row].split('|');
            const QStringList stated = statement.rows[row].split('|');
            for (qsizetype at = 0; at < statement.fields.size(); ++at) {
                const QString& field = statement.fields[at];
                if (cells.value(at) != stated.value(at)) {
                    return testing::AssertionFailure()
                           << "field " << field.toStdString()
                           << (statement.stated.contains(field) ? "" : ", which the statement lacks,") << " in row "
                           << row + 1 << " reads \"" << cells.value(at).toStdString() << "\" where the statement has \""
                           << stated.value(at).toStdString() << '"';
                }
            }
            return testing::AssertionFailure()
                   << "row " << row + 1 << " reads \"" << read[row].toStdString() << "\" where the statement has \""
                   << statement.rows[row].toStdString() << '"';
        }
        if (read.size() != statement.rows.size()) {
            return testing::AssertionFailure()
                   << read.size() << " rows are read where the statement has " << statement.rows.size();
        }
        return testing::AssertionSuccess();
    }

    static OneStatement inOneStatement(const db::Recordset& whole, const QStringList& fields) {
        OneStatement result{fields, {}, whole.columnNames()};
        for (const db::Row& row : whole) {
            QStringList cells;
            for (const QString& field : fields)
                cells << (result.stated.contains(field) ? CellValue(row[field]).text() : QString());
            result.rows << cells.join('|');
        }
        return result;
    }

    // A summary's rows as one statement groups them: in its fields, and in every figure that a summary window shows.
    // A key's cells other than its fields, such as a looked-up record's code, are no figures and are not compared.
    static OneStatement inOneStatement(const db::Sql& statement) {
        const db::Recordset whole = db::query(statement);
        QStringList fields = whole.columnNames();
        fields.removeAll("cnt");
        for (const QString& figure :
             shown<FrmRPT_sale_chrg, FrmRPT_sale_date, FrmRPT_sale_cust, FrmRPT_sale_pos, FrmRPT_sale_prod>(
                 Shown::Figures)) {
            if (!fields.contains(figure))
                fields << figure;
        }
        return inOneStatement(whole, fields);
    }

    static OneStatement inOneStatement(const ReportFilter& period, TradeKind kind, const std::vector<TradeKey>& keys) {
        return inOneStatement(tradeSummaryQuery(period, kind, keys));
    }

    // The slips of the by-slip window, a row for each, read a few days at a time.
    static QStringList slipRows(const ReportFilter& period, TradeKind kind) {
        return spelled(
            readRows(queryByDays(period, [kind](const ReportFilter& days) { return slipsQuery(days, kind); })));
    }

    // One row for each slip as one statement groups the item lines: its first line's texts with the number of the
    // others, its sums, the cost of its lines at today's prices and its payment.
    static db::Sql slipsStatement(const ReportFilter& filter, TradeKind kind) {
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

    const QString cola = addProduct("콜라", 1000, {{"gcode", addProductClass("음료")}, {"bprice", 700}});
    const QString bread = addProduct("식빵", 2000, {{"bprice", 1500}});
    const QString kim = addCustomer("김민준");
    const int lee = addStaff("이서연");
};

class SlicedManagementReports : public ReportTest {
protected:
    using Read = std::function<ReportRows()>;

    // Sales and purchases of several customers, staff members and POS on the days around two months' edge, at the
    // first and last moments of a day. Two customers' names and two staff members' differ in letter case alone, and
    // a product's lines spell its name in either case, as the engine's case-blind texts group them all the same. A
    // product of no class and one of a class named "", and a customer named "" and one no longer on file, are sold on
    // two days: the engine orders the Null of a name found nowhere before "".
    SlicedManagementReports() {
        const QString customers[] = {addCustomer("가나상회"), addCustomer("다라상회"), "000000", addCustomer("abc마트"),
                                     addCustomer("ABC마트")};
        const int staff[] = {addStaff("kim"), addStaff("lee"), addStaff("kim2", {{"name", "KIM"}})};
        int turn = 0;
        for (int day = 0; day < 6; ++day) {
            for (const char* time : {"00:00:00", "12:00:00", "23:59:59"}) {
                ++turn;
                const db::Fields header{{"dealdate", date(day)},          {"dealtime", time},
                                        {"ccode", customers[turn % 5]},   {"scode", staff[turn % 3]},
                                        {"posno", day % 2 ? "01" : "02"}, {"sale", double(day * 10)}};
                const Line spelled{pepsi, 2, {}, {{"pname", turn % 2 ? "PEPSI" : "Pepsi"}}};
                addSale({{cola, double(day + 1)}, {cider, 2}, {cola, 1, 900}, spelled}, header);
                if (day % 2 == 0)
                    addPurchase({{cola, 5}, {cider, double(day + 3)}, spelled}, header);
            }
        }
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

    static QStringList readBy(int steps, const Read& read) {
        db::Slicing slicing{.fixedSteps = steps};
        const sys::Override<db::Slicing> width(slicing);
        return spelled(read());
    }

    // Every mode of every report that reads by days, over these periods.
    static QList<std::pair<QString, Read>> reports(const ReportFilter& filter) {
        QList<std::pair<QString, Read>> reports;
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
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

    // Every grouping of the list, on either side.
    static QList<std::pair<QString, Read>> listReports(const ReportFilter& period) {
        QList<std::pair<QString, Read>> reports;
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            for (int grouping = 0; grouping <= int(ListGrouping::Office); ++grouping) {
                reports << std::pair{QString("list %1 %2").arg(int(kind)).arg(grouping),
                                     [=] { return tradeListRows(period, kind, ListGrouping(grouping)); }};
            }
        }
        return reports;
    }

    const QString cola = addProduct("콜라", 1000, {{"gcode", addProductClass("음료")}, {"bprice", 700}});
    const QString cider = addProduct("사이다", 1250, {{"bprice", 800}});
    const QString pepsi = addProduct("Pepsi", 1100, {{"gcode", addProductClass("탄산")}, {"pnorm", "500ml"}});
    // The lower code, so that an order that took Null for "" would put it first.
    const QString namedBlank = addProduct("생수", 500, {{"gcode", addProductClass("")}});
    const QString unclassed = addProduct("얼음", 300, {{"gcode", ""}});
};
