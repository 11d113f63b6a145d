/*
 * Runs the shared lookups and query builders on small sets of products, customers and sales: VAT
 * splitting, barcodes, special prices, search conditions, reports and class lists. The builders
 * return SQL text or conditions, which the tests run against the database and judge by the rows
 * that come back. Session variables such as g_nVatRound and g_nOfficeCode act as hidden inputs to
 * several of these functions.
 */
#include "core/combo_fillers.h"
#include "core/lookups.h"
#include "core/query_builders.h"
#include "core/vat.h"
#include "support/shop_test.h"

#include <QComboBox>

namespace {

using LookupsTest = ShopTest;

TEST_F(LookupsTest, VatFollowsProductCustomerAndRounding) {
    const QString taxed = addProduct("콜라");
    const QString taxFree = addProduct("양파", 1000, {{"taxmode", 0}});
    const QString added = addCustomer("별도", {{"taxmode", VatMode::Added}});
    // With VAT included, 3 x 1000 = 3000 holds 2727.27 of supply, cut to 2727, and VAT is the
    // remaining 273. With VAT added, 999 gives 99.9, which is 99 rounded down and 100 rounded
    // half; 992 gives 99.2, rounded up to 100. A return mirrors the sale towards zero. A tax-free
    // 0.5 x 999 = 499.5 becomes 500, and an unknown customer or product leaves the amount unsplit.
    const struct {
        QString customer, product;
        VatRounding rounding;
        double quantity, price, supply, vat;
    } cases[] = {
        {walkInCustomerCode, taxed, VatRounding::Down, 3, 1000, 2727, 273},
        {"", taxed, VatRounding::Down, -3, 1000, -2727, -273},
        {added, taxed, VatRounding::Down, 3, 1000, 3000, 300},
        {added, taxed, VatRounding::Down, 1, 999, 999, 99},
        {added, taxed, VatRounding::Half, 1, 999, 999, 100},
        {added, taxed, VatRounding::Up, 1, 992, 992, 100},
        {added, taxed, VatRounding::AsDisplayed, 1, 19'995, 19'995, 2000},
        {added, taxFree, VatRounding::Down, 0.5, 999, 500, 0},
        {added, "none", VatRounding::Down, 1, 1100, 1100, 0},
        {"none", taxed, VatRounding::Down, 1, 1100, 1100, 0},
    };
    for (const auto& line : cases) {
        g_nVatRound = line.rounding;
        const VatSplit split = SplitVAT(line.customer, line.product, line.quantity, line.price);
        EXPECT_EQ(std::pair(split.supply, split.vat), std::pair(line.supply, line.vat));
    }
}

TEST_F(LookupsTest, ProductsAreFoundByCodeAndByEitherBarcode) {
    // Both products carry 8802, one as its second barcode and the other as its first.
    const QString cola = addProduct("콜라", 1100, {{"bcode2", "8802"}, {"pnorm", "500ml"}, {"bprice", 700}});
    const QString cider = addProduct("사이다", 1000, {{"bcode1", "8802"}, {"bcode2", "8803"}});
    EXPECT_EQ(GetProdByBarCode("&8802").value().code, cola);
    EXPECT_EQ(GetProdByBarCode("8803").value().code, cider);
    EXPECT_FALSE(GetProdByBarCode("+"));
    EXPECT_EQ(GetName_Prod(cola, ProductName::WithSpec), "콜라(500ml)");
    // For a sale the result is what is left after cost: 2000 - 2 x 700 = 600. For a purchase it is
    // bprice itself, 700, whatever amount is passed.
    EXPECT_EQ(GetProdField(cola, 2000, 2, TradeKind::Sale), 600);
    EXPECT_EQ(GetProdField(cola, 1500, 2, TradeKind::Purchase), 700);
}

TEST_F(LookupsTest, ASpecialPriceHoldsFromItsFirstDayToItsLast) {
    const QString product = addProduct("콜라");
    const QString member = addCustomer("김민준");
    // Today is 2024-03-15. Both end days belong to the period, and an empty date leaves that side
    // open.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", true}, {"2024-03-15", "2024-03-15", true}, {"", "2024-03-14", false}, {"2024-03-16", "", false}};
    for (const auto& [first, last, valid] : cases) {
        // Replaces the one row of this product and customer in each round. The price is 0 on
        // purpose: a special price of nothing differs from having none, which is why the result is
        // an optional.
        db::upsert("special_price", {{"c_product", product}, {"c_customer", member}},
                   {{"sdate", first}, {"edate", last}, {"price", 0}});
        EXPECT_EQ(GetSpecialPrice(member, product), valid ? std::optional(0.0) : std::nullopt) << first << '~' << last;
    }
}

TEST_F(LookupsTest, SearchModesMatchAnyOfTheColumns) {
    addProduct("O'Neil [大]");
    addProduct("우유", 1000, {{"pnorm", "neil"}});
    // A line break inside the typed text is dropped, letter case is ignored, and brackets and %
    // stand for themselves: "%" finds no row instead of all. StartsWith finds 000002 through its
    // pnorm column alone.
    const std::tuple<SearchMode, QString, QStringList> cases[] = {
        {SearchMode::Contains, "ne\r\nil", {"000001", "000002"}},
        {SearchMode::StartsWith, "neil", {"000002"}},
        {SearchMode::EndsWith, "[大]", {"000001"}},
        {SearchMode::Equals, "o'neil [大]", {"000001"}},
        {SearchMode::Equals, "%", {}}};
    QComboBox modes;
    for (const auto& [mode, typed, found] : cases) {
        // The mode goes through the combo box and back, so the filling and the reading of the
        // choice are tested together.
        FillSearchModeCombo(&modes, static_cast<int>(mode));
        EXPECT_EQ(rowsOf("SELECT code FROM product WHERE " +
                         BuildSearchWhere("pname,pnorm", typed, chosenSearchMode(&modes)) + " ORDER BY code"),
                  found)
            << typed;
    }
}

TEST_F(LookupsTest, AReportSumsTheLinesOfItsScopeAndStartsFromItsPeriod) {
    const QString cola = addProduct("콜라", 1100);
    // The quantities tell the scopes apart: 3 are this user's at this till, 10 another user's, 20
    // another till's, and 40 fall after the period. Staff therefore sums to 3, Pos to 3 + 10 = 13
    // and Everything to 33.
    addSale({{cola, 2}, {cola, 1}});
    addSale({{cola, 10}}, {{"scode", 9}});
    addSale({{cola, 20}}, {{"posno", "02"}});
    addSale({{cola, 40}}, {{"dealtime", "23:00:00"}});
    const auto report = [](Scope scope) {
        // Date and time are compared as one joined text, so a period can begin and end within a
        // day.
        const db::Sql period = SqlConcatDash("p.dealdate", "p.dealtime") +
                               db::Sql(" BETWEEN ? AND ?", "2024-03-15-00:00", "2024-03-15-12:00");
        return BuildReportSelect("p.dealdate", ", g.name", {},
                                 BuildReportFrom(TradeKind::Sale) +
                                     db::where({period, "t.code <> '0000'", BuildScopeWhere(scope, "p.")}));
    };
    // Two lines with 3 pieces at 1100 make 3300, split into 3000 and 300.
    EXPECT_EQ(rowsOf(report(Scope::Staff)), QStringList{"2024-03-15|기본대분류|2|3|1100|3000|300|0|3300"});
    EXPECT_EQ(db::query(report(Scope::Pos))[0]["sqty"], 13);
    EXPECT_EQ(db::query(report(Scope::Everything))[0]["sqty"], 33);
    // Asks for the query plan: the joined date and time must keep the form that lets the
    // sale_by_moment index serve the period.
    EXPECT_TRUE(rowsOf("EXPLAIN QUERY PLAN " + report(Scope::Office))[0].contains("sale_by_moment"));
}

TEST_F(LookupsTest, ABranchSeesTheCommonClassesAndItsOwn) {
    const QString own = addProductClass("가공", {{"ocode", 2}});
    addProductClass("나물", {{"ocode", 3}});
    QComboBox combo;
    FillProdGroupCombo(&combo);
    // Office 1 is offered the classes of both branches besides the common one.
    EXPECT_EQ(combo.count(), 3);
    g_nOfficeCode = 2;
    FillProdGroupCombo(&combo, AllEntry::With, 1);
    // Now the three entries are 전체, the branch's own class and the common one; the class of office
    // 3 is missing. The last argument selects entry 1.
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "전체");
    EXPECT_EQ(combo.currentData().toString(), own);
}

} // namespace
