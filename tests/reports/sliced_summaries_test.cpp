#include "reports/sliced_test.h"

#include "platform/system/error.h"
#include "reports/frame/report_columns.h"
#include "reports/trade/trade_summary.h"

#include <algorithm>

namespace {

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
            const OneStatement statement = inOneStatement(byProduct ? summaryByProductQuery(period, kind, keys)
                                                                    : tradeSummaryQuery(period, kind, keys));
            ASSERT_GT(statement.rows.size(), byProduct ? 2 : 0);
            for (const int steps : {1, 2, 100})
                EXPECT_TRUE(readAsStated(sliced(kind, keys, statement.fields, steps), statement))
                    << int(kind) << ' ' << statement.stated.join(',').toStdString() << " by " << steps;
        }
    }
    // A field that no key or figure fills is misspelt; one of the line lists, whose designs the windows share, stays
    // empty.
    EXPECT_THROW(tradeSummaryRows(period, TradeKind::Sale, {Date}, {"sdate", "stnmae"}), Error);
    EXPECT_EQ(spelled(tradeSummaryRows(period, TradeKind::Sale, {Date}, {"sdate", "paid"})),
              spelled(tradeSummaryRows(period, TradeKind::Sale, {Date}, {"sdate", ""})));
}

TEST_F(SlicedReads, AFigureThatAWindowShowsIsComparedThoughTheStatementLacksIt) {
    // A statement without the tax, as it stands when a figure has been added to a window and its summary alone; the
    // tax shown as a share, as a percent column shows one.
    for (Sheet* sheet : {ui::window<FrmRPT_sale_chrg>().spList, ui::window<FrmRPT_sale_date>().spList,
                         ui::window<FrmRPT_sale_cust>().spList, ui::window<FrmRPT_sale_pos>().spList,
                         ui::window<FrmRPT_sale_prod>().spList})
        sheet->formatColumn(columnOfField(*sheet, "stax"), {.type = CellType::Percent});
    const ReportFilter period{date(1), date(5)};
    const db::Sql withoutTax = "SELECT sdate, sqty, mprice, stprice, ssale, stotal FROM (" +
                               tradeSummaryQuery(period, TradeKind::Sale, {TradeKey::Date}) + ")";
    const OneStatement statement = inOneStatement(withoutTax);
    ASSERT_TRUE(statement.fields.contains("stax"));
    const testing::AssertionResult compared =
        readAsStated(spelled(tradeSummaryRows(period, TradeKind::Sale, {TradeKey::Date}, statement.fields)), statement);
    EXPECT_FALSE(compared);
    EXPECT_THAT(compared.message(), testing::StartsWith("field stax, which the statement lacks, in row 1 reads"));
}

TEST_F(SlicedReads, CustomersAndStaffAreNamedAsOneStatementNamesThemOnFileOrNot) {
    using enum TradeKey;
    const std::vector<TradeKey> keyings[] = {{Customer}, {CustomerAsStored, Pos}, {Customer, Month},
                                             {Staff},    {StaffName, Date},       {Staff, Customer}};
    const ReportFilter period{date(1), date(5)};
    const auto expectNamed = [&](const QString& field, const QString& shown) {
        for (const std::vector<TradeKey>& keys : keyings) {
            const OneStatement statement = inOneStatement(period, TradeKind::Sale, keys);
            EXPECT_TRUE(
                readAsStated(spelled(tradeSummaryRows(period, TradeKind::Sale, keys, statement.fields)), statement))
                << statement.stated.join(',').toStdString();
            if (statement.stated.contains(field)) {
                EXPECT_TRUE(statement.rows.join('\n').contains(shown)) << statement.stated.join(',').toStdString();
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

} // namespace
