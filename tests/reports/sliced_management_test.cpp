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

class SlicedManagementReports : public ReportTest {
protected:
    // Sales and purchases of several customers, staff members and POS on the days around two months' edge, at the
    // first and last moments of a day.
    SlicedManagementReports() {
        const QString customers[] = {addCustomer("가나상회"), addCustomer("다라상회"), "000000"};
        const int staff[] = {addStaff("kim"), addStaff("lee")};
        for (int day = 0; day < 6; ++day) {
            for (const char* time : {"00:00:00", "12:00:00", "23:59:59"}) {
                const db::Fields header{{"dealdate", date(day)},          {"dealtime", time},
                                        {"ccode", customers[day % 3]},    {"scode", staff[day % 2]},
                                        {"posno", day % 2 ? "01" : "02"}, {"sale", double(day * 10)}};
                addSale({{cola, double(day + 1)}, {cider, 2}, {cola, 1, 900}}, header);
                if (day % 2 == 0)
                    addPurchase({{cola, 5}, {cider, double(day + 3)}}, header);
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

    const QString cola = addProduct("콜라", 1000);
    const QString cider = addProduct("사이다", 1250);
};

TEST_F(SlicedManagementReports, EveryModeReadInSlicesGivesWhatOneStatementGives) {
    const ReportFilter periods[] = {
        {date(0), date(5)},
        {date(1), date(4), "12:00", "12:00"},
        {date(2), date(3), "12:01", "23:58"},
    };
    for (const ReportFilter& period : periods) {
        for (const auto& [name, read] : reports(period)) {
            const QStringList whole = readBy(1000, read);
            EXPECT_FALSE(whole.isEmpty()) << qPrintable(name);
            for (const int steps : {1, 2, 4})
                EXPECT_EQ(readBy(steps, read), whole)
                    << qPrintable(name) << " from " << period.fromDate << " by " << steps;
        }
    }
}

TEST_F(SlicedManagementReports, ASaleCommittedBetweenSlicesCountsWholeOrNotAtAll) {
    const ReportFilter period{date(0), date(5)};
    const auto reportsOfSales = [&] {
        auto all = reports(period);
        all.removeIf([](const auto& report) { return report.first.contains("purchases"); });
        return all;
    }();

    for (const auto& [name, read] : reportsOfSales) {
        const QStringList before = readBy(1000, read);
        // Another PC sells on a day that has been read and on one that has not, by another PC while the third day is
        // read.
        int slices = 0;
        QString added;
        g_oConn.beforeEachStatement([&](const db::Sql& sql) {
            if (!sql.text().contains("dealdate") || ++slices != 3 || !added.isEmpty())
                return;
            onOtherPc("03", [&] {
                for (const int day : {1, 4})
                    addSale(
                        {{cola, 7}, {cider, double(day)}},
                        {{"dealdate", date(day)}, {"dealtime", "12:00:00"}, {"cash_price", 500}, {"card_price", 500}});
            });
            added = rowsOf("SELECT code FROM sale WHERE posno = '03' ORDER BY dealdate").value(0);
        });
        const QStringList during = readBy(1, read);
        g_oConn.beforeEachStatement({});
        ASSERT_FALSE(added.isEmpty()) << qPrintable(name);

        // The early sale was not seen at all; the late one is seen whole, as a second read of the same report shows.
        const QStringList after = readBy(1000, read);
        EXPECT_NE(after, before) << qPrintable(name);
        db::exec({"DELETE FROM sale_detail WHERE gcode = ?", added});
        db::exec({"DELETE FROM sale WHERE code = ?", added});
        EXPECT_EQ(during, readBy(1000, read)) << qPrintable(name);
        db::exec("DELETE FROM sale_detail WHERE gcode IN (SELECT code FROM sale WHERE posno = '03')");
        db::exec("DELETE FROM sale WHERE posno = '03'");
    }
}

// Every grouping of the list, on either side.
QList<std::pair<QString, Read>> listReports(const ReportFilter& period) {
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
        const auto all = listReports(unbounded);
        const auto bounded = listReports({date(0), date(5)});
        for (int report = 0; report < all.size(); ++report)
            EXPECT_EQ(readBy(1, all[report].second), readBy(1000, bounded[report].second))
                << qPrintable(all[report].first);
    }
}

TEST_F(SlicedManagementReports, LinesOfAProductNoLongerListedCountAsIfTheyWereNotThere) {
    const ReportFilter period{date(0), date(5)};
    QList<std::pair<QString, Read>> reports = listReports(period);
    for (const TotalsKind kind : {TotalsKind::Whole, TotalsKind::ByDay, TotalsKind::ByProduct})
        reports << std::pair{QString("totals %1").arg(int(kind)), [=] { return periodTotalRows(period, kind); }};

    // One product that is gone, or more than are worth naming in a statement.
    for (const int unlisted : {1, 600}) {
        const QString gum = addProduct("껌", 500);
        for (const int day : {1, 4}) {
            addSale({{gum, 3}, {cola, 1}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
            addPurchase({{gum, 9}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
        }
        for (int code = 1; code < unlisted; ++code) {
            const QString sale = rowsOf("SELECT max(code) FROM sale").value(0);
            db::insert("sale_detail", {{"gcode", sale},
                                       {"code", QString("9%1").arg(code, 3, 10, QChar('0'))},
                                       {"pcode", QString("x%1").arg(code)},
                                       {"qty", 1},
                                       {"total", 100}});
        }
        db::exec({"DELETE FROM product WHERE code = ?", gum});

        QList<QStringList> shown;
        for (const auto& [name, read] : reports)
            shown << readBy(1, read);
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
        for (const int day : {1, 4}) {
            const db::Fields header{{"dealdate", date(day)}, {"dealtime", "12:00:00"}, {"ccode", gone}};
            addSale({{cola, 2}}, header);
            addPurchase({{cider, 4}}, header);
        }
        db::Transaction transaction;
        for (int customer = 1; customer < unlisted; ++customer) {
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
            const db::Sql unlistedDocuments = "SELECT code FROM " + headerTable(kind) +
                                              " WHERE NOT EXISTS (SELECT 1 FROM customer WHERE code = ccode)";
            db::exec("DELETE FROM " + lineTable(kind) + " WHERE gcode IN (" + unlistedDocuments + ")");
            db::exec("DELETE FROM " + headerTable(kind) + " WHERE code IN (" + unlistedDocuments + ")");
        }
        for (int report = 0; report < reports.size(); ++report)
            EXPECT_EQ(shown[report], readBy(1000, reports[report].second)) << qPrintable(reports[report].first);
    }
}

} // namespace
