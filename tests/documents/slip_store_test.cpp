/*
 * Checks what the slip and money slip functions leave in the database, by calling them directly
 * and comparing rows read back with SQL. Forced statement failures show that a money slip and the
 * customer's balance are stored or undone together.
 */
#include "documents/slips/slip_store.h"

#include "core/balances.h"
#include "documents/money/money_slip.h"
#include "support/shop_test.h"

using SlipStore = ShopTest;
using enum TradeKind;

TEST_F(SlipStore, ASlipOwnsAMarkerLineAndItsLinesMoveStock) {
    const QString cola = addProduct("콜라");
    const QString slip = insertSlip(Sale, {.date = "2024-03-01", .time = "09:00:00"});
    insertSlipLine(Sale, slip, {.product = cola, .name = "콜라's", .quantity = 2.5, .discount = 100});

    // The code starts with 240315 although the slip itself is dated 2024-03-01.
    EXPECT_EQ(rowsOf("SELECT code, ocode, scode, posno, dealdate, ccode, total, now_state FROM sale"),
              QStringList{"240315010001|1|1|00|2024-03-01|000000|0|0"});
    // The marker takes 0000 and has no product, so the first real line is 0001.
    EXPECT_EQ(rowsOf("SELECT code, pname, qty, sale FROM sale_detail"),
              (QStringList{"0000||0|0", "0001|콜라's|2.5|100"}));
    EXPECT_EQ(rowsOf({"SELECT nstock FROM product WHERE code = ?", cola}), QStringList{"-2.5"});
}

TEST_F(SlipStore, NoLineIsStoredForAProductOrASlipThatIsGone) {
    const QString slip = insertSlip(Purchase, {});
    EXPECT_THROW(insertSlipLine(Purchase, slip, {.product = "999999", .quantity = 1}), Error);
    // A well-formed code is refused too when no such slip is stored.
    EXPECT_THROW(insertSlipLine(Purchase, "240315019999", {.quantity = 1}), Error);
    EXPECT_EQ(rowsOf("SELECT code FROM buy_detail"), QStringList{"0000"});
}

TEST_F(SlipStore, AMoneySlipAndTheBalanceChangeTogether) {
    const MoneySlip slip{.customer = addCustomer("김민준"), .amount = 300, .discount = 10};
    SaveCustBase(slip.customer, 500, 0);
    const db::Sql state{"SELECT nowprice, (SELECT count(*) FROM inout_price) FROM customer WHERE code = ?",
                        slip.customer};
    EXPECT_EQ(SaveSlip({.customer = "999999"}), std::nullopt);
    failStatements("INSERT INTO inout_price");
    EXPECT_THROW(SaveSlip(slip), Error);
    stopFailing();
    // nowprice is still 0 despite the base of 500: the failed save left neither a row nor a new
    // balance.
    EXPECT_EQ(rowsOf(state), QStringList{"0|0"});

    EXPECT_EQ(SaveSlip(slip)->code, 1);
    failStatements("UPDATE customer");
    EXPECT_THROW(deleteMoneySlip(1), Error);
    stopFailing();
    // 500 - 300 - 10 = 190, and the failed delete changed neither figure.
    EXPECT_EQ(rowsOf(state), QStringList{"190|1"});

    EXPECT_TRUE(deleteMoneySlip(1));
    EXPECT_FALSE(deleteMoneySlip(1));
    EXPECT_EQ(rowsOf(state), QStringList{"500|0"});
}
