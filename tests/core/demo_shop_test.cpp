/*
 * Generates a demo shop and checks that nothing in it is dated after the moment it was made, that
 * stored stock and balances equal the recomputed ones, and that no customer's points are below
 * zero.
 */
#include "core/balances.h"
#include "core/stock.h"
#include "shop/generator.h"
#include "support/shop_test.h"

namespace {

using DemoShopTest = ShopTest;

TEST_F(DemoShopTest, ItsStoredFiguresAgreeWithTheRules) {
    const QString file = scratchPath("demo.mdb");
    shop::generate(file, {}, shop::demoPlan, sys::now());
    shop::openAsAdministrator(file, {});

    // Made at 10:30, it has the morning's trade of today and nothing later.
    EXPECT_EQ(rowsOf("SELECT dealdate, count(*) FROM sale WHERE dealdate >= '2024-03-14' GROUP BY dealdate"),
              (QStringList{"2024-03-14|24", "2024-03-15|3"}));
    // Dates and times written this way compare correctly as text. Tables with a date alone get
    // 21:30 added, so a row of today, at 10:30, already fails.
    for (const char* latest :
         {"SELECT max(dealdate || ' ' || dealtime) FROM sale", "SELECT max(dealdate || ' ' || dealtime) FROM buy",
          "SELECT max(dealdate || ' ' || dealtime) FROM havemoney", "SELECT max(orddate || ' ' || ordtime) FROM orders",
          "SELECT max(dealdate) || ' 21:30:00' FROM inout_price", "SELECT max(dealdate) || ' 21:30:00' FROM jego"})
        EXPECT_LE(rowsOf(latest).value(0), "2024-03-15 10:30:00") << latest;
    const StockTable stock = stockOfAllProducts();
    for (const db::Row& product : db::query("SELECT code, nstock FROM product"))
        ASSERT_EQ(FindInCalcCache(stock, product["code"].text()), product["nstock"].number());
    for (const db::Row& customer : db::query("SELECT code, chk, nowprice FROM customer")) {
        const QString code = customer["code"].text();
        // The customer's chk selects the kind of trade whose balance is compared.
        ASSERT_EQ(GetCustBalance(code, static_cast<TradeKind>(customer["chk"].integer())),
                  customer["nowprice"].number());
        ASSERT_GE(GetCustPoint(code), 0);
    }
}

} // namespace
