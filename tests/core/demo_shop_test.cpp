#include "core/balances.h"
#include "core/stock.h"
#include "shop/generator.h"
#include "support/shop_test.h"

namespace {

using DemoShopTest = ShopTest;

TEST_F(DemoShopTest, ItsStoredFiguresAgreeWithTheRules) {
    const QString file = scratchPath("demo.mdb");
    shop::generate(file, {}, shop::demoPlan, sys::today());
    shop::openAsAdministrator(file, {});

    EXPECT_EQ(rowsOf("SELECT count(*), max(dealdate) FROM sale"), QStringList{"2400|2024-03-15"});
    const StockTable stock = stockOfAllProducts();
    for (const db::Row& product : db::query("SELECT code, nstock FROM product"))
        ASSERT_EQ(FindInCalcCache(stock, product["code"].text()), product["nstock"].number());
    for (const db::Row& customer : db::query("SELECT code, chk, nowprice FROM customer")) {
        const QString code = customer["code"].text();
        ASSERT_EQ(GetCustBalance(code, static_cast<TradeKind>(customer["chk"].integer())),
                  customer["nowprice"].number());
        ASSERT_GE(GetCustPoint(code), 0);
    }
}

} // namespace
