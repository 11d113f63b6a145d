#include "reports/sliced_test.h"

namespace {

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
