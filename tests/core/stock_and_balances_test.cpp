/*
 * Checks stock, balance and points sums against hand-worked figures, in a shop that begins each
 * test with one product and one customer. The first test mixes entries that count with others that
 * must not, then reads the same data from two offices. The others follow the running stock kept
 * with each product, which must not change when a statement fails.
 */
#include "core/balances.h"
#include "core/stock.h"
#include "core/trades.h"
#include "support/shop_test.h"

namespace {

class TradingTest : public ShopTest {
protected:
    const QString cola = addProduct("콜라", 1100, {{"bprice", 770}});
    const QString member = addCustomer("김민준");
};

TEST_F(TradingTest, StockBalancesAndPointsAgreeWithHandSums) {
    const QString supplier = addSupplier("가온유통");
    const QString loose = addProduct("봉투", 100, {{"hidden", 0}});
    const int branch = addOffice("지점");
    SaveInvnBase(cola, 3);
    // A second opening stock replaces the first: 10 counts, not 13.
    SaveInvnBase(cola, 10);
    SaveInvnBase(loose, 500);
    SaveCustBase(member, 5000, 100);

    addPurchase({{cola, 20}}, {{"ccode", supplier}, {"cash_price", 10'000}});
    addPurchase({{cola, 70}}, {{"ccode", supplier}, {"cash_price", 0}, {"ocode", branch}});
    // Goods that count come to 4 × 1,100 + 100 = 4,500, and the five payments and deductions
    // settle 1,500. The returned line of 9 adds no stock movement, money or points.
    const QString credit = addSale(
        {{cola, 4, {}, {{"mpoint", 44}}},
         {loose, 1},
         {cola, 9, {}, {{"now_state", SaleState::Returned}, {"mpoint", 99}}}},
        {{"ccode", member}, {"cash_price", 1000}, {"card_price", 400}, {"coupon", 50}, {"mpoint_m", 30}, {"sale", 20}});
    for (const SaleState state : {SaleState::Open, SaleState::Held, SaleState::Returned})
        addSale({{cola, 50, {}, {{"mpoint", 550}}}}, {{"ccode", member}, {"cash_price", 1}, {"now_state", state}});
    addSale({{cola, 6, {}, {{"mpoint", 66}}}}, {{"ccode", member}, {"cash_price", 0}, {"ocode", branch}});
    db::insert("inout_price",
               {{"ocode", 1}, {"ccode", member}, {"gu", TradeKind::Sale}, {"tprice", 2000}, {"sale", 5}});
    db::insert("inout_price", {{"ocode", 1}, {"ccode", member}, {"gu", TradeKind::Purchase}, {"tprice", 300}});
    db::insert("inout_price", {{"ocode", branch}, {"ccode", member}, {"gu", TradeKind::Sale}, {"tprice", 600}});
    InsertJego(cola, 1, sys::today(), -1.5, "파손");

    EXPECT_EQ(GetProdStock(cola), 10 + 20 - 4 - 1.5);
    // The opening 500 does not count for this product, whose hidden is 0.
    EXPECT_EQ(GetProdStock(loose), -1);
    EXPECT_EQ(stockOfAllProducts(), (StockTable{{cola, 24.5}}));
    EXPECT_TRUE(stockOfAllProducts(addProductClass("빈 분류")).isEmpty());

    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 5000 + 4500 - 1500 - 2005);
    // Naming a sale leaves it out: 5,995 less its unpaid 3,000 is 2,995.
    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale, credit), 5000 - 2005);
    EXPECT_EQ(GetCustBalance(supplier, TradeKind::Purchase), 15'400 - 10'000);
    EXPECT_EQ(GetCustPoint(member), 100 + 44 - 30 + 66);
    EXPECT_EQ(GetCustPoint(member, credit), 100 + 66);
    const CustomerAccount account = FindInCalcCache2(balancesOfAllCustomers(TradeKind::Sale), member);
    EXPECT_EQ(account.balance, 5995);
    // The branch's 66 points are not in this figure, though GetCustPoint counts them.
    EXPECT_EQ(account.points, 100 + 44 - 30);
    EXPECT_EQ(FindInCalcCache2(balancesOfAllCustomers(TradeKind::Purchase), supplier).balance, 5400);

    // The opening 10 and 5,000 belong to the first office and drop out here.
    g_nOfficeCode = branch;
    EXPECT_EQ(GetProdStock(cola), 70 - 6);
    EXPECT_EQ(FindInCalcCache(stockOfAllProducts(), cola), 70 - 6);
    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 6600 - 600);
}

TEST_F(TradingTest, RunningStockFollowsChangedLines) {
    const QString cider = addProduct("사이다");
    // The old 1.5 goes back and the new 2 is taken: 0 + 1.5 - 2 = -0.5.
    EXPECT_TRUE(UpdateStock(TradeKind::Sale, cola, cola, 1.5, 2));
    EXPECT_EQ(runningStock(cola), -0.5);
    // Changing the product undoes the 2 on cola, -0.5 - 2 = -2.5, and books 3 on cider.
    EXPECT_TRUE(UpdateStock(TradeKind::Purchase, cola, cider, 2, 3));
    EXPECT_TRUE(InsertJego(cider, 1, sys::today(), 5, ""));
    EXPECT_FALSE(UpdateStock(TradeKind::Sale, "none", "none", 0, 1));

    failStatements("UPDATE product", 1);
    prompts.expectMessage(statementFailure);
    EXPECT_FALSE(UpdateStock(TradeKind::Sale, cola, cider, 1, 1));
    prompts.expectMessage(statementFailure);
    EXPECT_FALSE(InsertJego(cider, 1, sys::today(), 5, ""));
    // Both figures are those from before the failures; a failed call leaves nothing behind.
    EXPECT_EQ(runningStock(cola), -2.5);
    EXPECT_EQ(runningStock(cider), 8);
    EXPECT_EQ(rowsOf("SELECT dealdate, qty FROM jego"), QStringList{"2024-03-15|5"});
}

TEST_F(TradingTest, ADocumentIsDeletedWithItsStockOrNotAtAll) {
    const QString gone = addProduct("단종");
    const QString sale = addSale({{cola, 2}, {gone, 1}, {cola, 1}});
    db::exec({"DELETE FROM product WHERE code = ?", gone});
    const db::Sql state =
        "SELECT (SELECT count(*) FROM sale), (SELECT count(*) FROM sale_detail), total(nstock) FROM product";

    for (const char* failing : {"GROUP BY pcode", "DELETE FROM sale ", "COMMIT"}) {
        failStatements(failing);
        prompts.expectMessage(statementFailure);
        EXPECT_FALSE(DeleteTradeAndRestock(TradeKind::Sale, sale));
        EXPECT_EQ(rowsOf(state), QStringList{"1|4|-3"});
    }
    stopFailing();
    // The product without a row brings a message but does not stop the deletion. Cola gets 2 + 1
    // back.
    prompts.expectMessage("재고 재정리");
    EXPECT_TRUE(DeleteTradeAndRestock(TradeKind::Sale, sale));
    EXPECT_EQ(rowsOf(state), QStringList{"0|0|0"});
}

TEST_F(TradingTest, LowStockWarnsOnlyBelowTheProperStock) {
    WarnLowStock(cola, 100);
    db::update("product", {{"fstock", 5}}, {"code = ?", cola});
    SaveInvnBase(cola, 7);
    // 7 - 2 leaves exactly 5, which is not yet below the proper stock.
    WarnLowStock(cola, 2);
    prompts.expectMessage("적정보유량 : 5\r\n현재보유량 : 4.5       \r\n\r\n   부족재고 : 0.5\r\n");
    WarnLowStock(cola, 2.5);
}

} // namespace
