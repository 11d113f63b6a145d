/*
 * Reads the three kinds of period totals while trade lines still name products that are gone,
 * deletes those lines, and reads again. Both readings must agree, so a line without a product may
 * add nothing to a total. The readings are kept as named functions because the same ones run
 * before and after the deletion.
 */
#include "reports/sliced_test.h"

namespace {

TEST_F(SlicedManagementReports, LinesOfAProductNoLongerListedCountAsIfTheyWereNotThere) {
    const ReportFilter period{date(0), date(5)};
    QList<std::pair<QString, Read>> reports;
    // The lambda copies kind, since it is called long after this loop variable is gone.
    for (const TotalsKind kind : {TotalsKind::Whole, TotalsKind::ByDay, TotalsKind::ByProduct})
        reports << std::pair{QString("totals %1").arg(int(kind)), [=] { return periodTotalRows(period, kind); }};

    // One product that is gone, or more than are worth naming in a statement.
    for (const int unlisted : {1, 600}) {
        const QString gum = addProduct("껌", 500);
        for (const int day : {1, 4}) {
            addSale({{gum, 3}, {cola, 1}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
            addPurchase({{gum, 9}}, {{"dealdate", date(day)}, {"dealtime", "12:00:00"}});
        }
        // The gum is one missing product and this loop adds the others: no turn for 1, and 599
        // turns for 600, with line codes 9001 to 9599.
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

} // namespace
