/*
 * Checks that RegulateItem rebuilds customer balances, product stock and point percentages from
 * the stored documents, whatever the figures held before. The tests write documents, spoil or
 * outdate the figures, run one item and compare the result with hand sums. Two tests shrink the
 * transactions through a seam, so that a failure or another PC's work can fall between two stored
 * steps. The last test drives the same work through its window and checks the messages.
 */
#include "documents/stock/clean_up_window.h"

#include "core/stock.h"
#include "documents/reservations/conversion.h"
#include "documents/reservations/reservation_store.h"
#include "documents/stock/clean_up.h"
#include "platform/db/short_transactions.h"
#include "platform/system/seam.h"
#include "support/other_pc_work.h"
#include "support/shop_test.h"

namespace {

class CleanUpTest : public ShopTest {
protected:
    // A second run must write no row.
    static void runTwice(CleanUpItem item) {
        // The first run puts the figures right. SQLite's total_changes() counts the rows written
        // on the connection so far, so an equal count after the second run shows that it wrote
        // none, not even a row with the value it already had.
        RegulateItem(item);
        const QStringList changes = rowsOf("SELECT total_changes()");
        RegulateItem(item);
        EXPECT_EQ(rowsOf("SELECT total_changes()"), changes);
    }

    // The opening 10 and the 55 points on a price of 1100 come back in the expected stock and
    // percentage below.
    const QString cola = addProduct("콜라", 1100, {{"bstock", 10}, {"mpoint", 55}});
};

TEST_F(CleanUpTest, BalancesCountCompletedDocumentsAndMoneySlipsOfAllOffices) {
    const QString kim = addCustomer("김민준", {{"basicprice", 500}});
    const QString supplier = addSupplier("한빛상사", {{"basicprice", 100}});
    const QString idle = addCustomer("이서연", {{"basicprice", 70}, {"nowprice", 1}});
    addSale({{cola, 2}}, {{"ccode", kim}, {"cash_price", 200}, {"card_price", 300}, {"sale", 100}});
    // The five returned pieces must add nothing to the balance; the sale comes to 1100 for the one
    // cola that is left.
    addSale({{cola, 1}, {cola, 5, {}, {{"now_state", SaleState::Returned}}}},
            {{"ccode", kim}, {"ocode", addOffice("지점")}, {"cash_price", 0}, {"coupon", 20}, {"mpoint_m", 80}});
    addSale({{cola, 9}}, {{"ccode", kim}, {"cash_price", 0}, {"now_state", SaleState::Held}});
    addPurchase({{cola, 4, 550}}, {{"ccode", supplier}, {"cash_price", 1000}});
    // With the purchase's total at zero, the 2200 expected for the supplier cannot come from that
    // column; it is 4 x 550 from the detail line.
    db::exec("UPDATE buy SET total = 0");
    db::insert("inout_price", {{"ocode", 1}, {"ccode", kim}, {"gu", 1}, {"tprice", 400}, {"sale", 50}});
    db::insert("inout_price", {{"ocode", 1}, {"ccode", kim}, {"gu", 0}, {"tprice", 7}});
    db::insert("inout_price", {{"ocode", 2}, {"ccode", supplier}, {"gu", 0}, {"tprice", 300}});

    runTwice(CleanUpItem::Balances);
    const auto balance = [](const QString& code) {
        return db::value({"SELECT nowprice FROM customer WHERE code = ?", code}).number();
    };
    // The first sale leaves 2200 - (200 + 300 + 100) = 1600, the second 1100 - (20 + 80) = 1000,
    // and the slip takes off 400 + 50. That gives 500 + 1600 + 1000 - 450 = 2650. The held sale
    // and the customer's slip of 7 with gu 0 count for nothing.
    EXPECT_EQ(balance(kim), 500 + (2200 - 600) + (1100 - 100) - 450);
    // For a supplier it is the slip with gu 0 that lowers the balance: 100 + 1200 - 300 = 1000,
    // although that slip belongs to another office.
    EXPECT_EQ(balance(supplier), 100 + (2200 - 1000) - 300);
    // A customer without documents falls back to basicprice, so the outdated 1 is replaced.
    EXPECT_EQ(balance(idle), 70);
}

TEST_F(CleanUpTest, StockCountsEverySaleStateAndPointsBecomeAPercentage) {
    // A price of zero allows no division, so this product must keep its 3 percent; the next one
    // has no point amount and keeps its 2.
    addProduct("덤", 0, {{"mpoint", 5}, {"mpointper", 3}});
    addProduct("물", 500, {{"mpointper", 2}});
    addPurchase({{cola, 20}});
    addSale({{cola, 3}});
    addSale({{cola, 2}}, {{"now_state", SaleState::Held}});
    InsertJego(cola, 1, sys::today(), -1.5, {});
    db::exec("UPDATE product SET nstock = 99");

    runTwice(CleanUpItem::Stock);
    runTwice(CleanUpItem::PointPercent);
    // Cola has 10 + 20 - 3 - 2 - 1.5 = 23.5, the held sale included, and 55 of 1100 is 5 percent.
    // The two products without movements go from 99 to 0.
    EXPECT_EQ(rowsOf("SELECT nstock, mpointper FROM product WHERE code <> '000000' ORDER BY code"),
              (QStringList{"23.5|5", "0|3", "0|2"}));
}

TEST_F(CleanUpTest, AnInterruptedRunKeepsWhatItStoredAndTheNextFinishesIt) {
    const QString kim = addCustomer("김민준", {{"basicprice", 500}});
    const QString lee = addCustomer("이서연");
    const QString supplier = addSupplier("한빛상사");
    // Several products and customers are needed, so that a run can stop with some rows stored and
    // others not.
    for (const char* name : {"사이다", "우유"})
        addSale({{addProduct(name, 2000, {{"mpoint", 10}})}, {cola, 2}}, {{"ccode", kim}, {"cash_price", 0}});
    addSale({{cola}}, {{"ccode", lee}, {"cash_price", 100}});
    addPurchase({{cola, 7}}, {{"ccode", supplier}, {"cash_price", 0}});
    db::insert("inout_price", {{"ocode", 1}, {"ccode", lee}, {"gu", 1}, {"tprice", 400}});

    struct Case {
        CleanUpItem item;
        const char* table;
        const char* column;
    };
    for (const auto& [item, table, column] :
         {Case{CleanUpItem::Balances, "customer", "nowprice"}, Case{CleanUpItem::Stock, "product", "nstock"},
          Case{CleanUpItem::PointPercent, "product", "mpointper"}}) {
        SCOPED_TRACE(column);
        // Joins the column of all rows in code order into one text, so that one comparison covers
        // the whole table. The inner query does the sorting, as group_concat takes the rows in the
        // order it is given them.
        const db::Sql figures = "SELECT group_concat(" + db::Sql::raw(column) + ", ' ') FROM (SELECT * FROM " +
                                db::Sql::raw(table) + " ORDER BY code)";
        // No right figure here is -0.125, so each row has to be written again and a row left out
        // shows up.
        const db::Sql spoil = "UPDATE " + db::Sql::raw(table) + " SET " + db::Sql::raw(column) + " = -0.125";
        db::exec(spoil);
        RegulateItem(item);
        // The figures of an undisturbed run, taken before the seam below is set, are the measure
        // for the interrupted one.
        const QString whole = db::value(figures).text();

        db::exec(spoil);
        const QString spoiled = db::value(figures).text();
        // One code per step and no time allowance make the run commit as it goes. In a single
        // transaction the failure would roll everything back, and half would equal spoiled.
        db::TransactionSize oneCode{.milliseconds = 0, .perStep = 1};
        const sys::Override<db::TransactionSize> seam(oneCode);
        failStatements("UPDATE " + QString(table), 2);
        EXPECT_THROW(RegulateItem(item), Error);
        stopFailing();
        const QString half = db::value(figures).text();
        EXPECT_NE(half, spoiled);
        EXPECT_NE(half, whole);
        // The seam still holds here, so the finishing run also works in small steps; it must end
        // with the same figures as the undisturbed run.
        RegulateItem(item);
        EXPECT_EQ(db::value(figures).text(), whole);
    }
}

// A conversion moves nowprice as it stores its slip. One that another PC commits after the documents were summed and
// before its customer's range is stored must not be lost, on either side.
TEST_F(CleanUpTest, BalancesKeepASlipThatAnotherPcConvertedMeanwhile) {
    addCustomer("정하준", {{"basicprice", 30}}); // stored in the first range, before the conversions
    const QString kim = addCustomer("김민준", {{"basicprice", 500}});
    const QString supplier = addSupplier("한빛상사", {{"basicprice", 100}});
    addSale({{cola, 2}}, {{"ccode", kim}, {"cash_price", 0}});
    const QString milk = addProduct("우유", 2000, {{"bprice", 1500}});
    std::vector<Reservation> orders;
    for (const auto& [kind, customer] : {std::pair{TradeKind::Sale, kim}, std::pair{TradeKind::Purchase, supplier}}) {
        Reservation order{.kind = kind, .orderDate = "2024-03-15", .plannedDate = "2024-03-15", .customer = customer};
        InsertDetail(order, {LineEdit::Name, {.product = milk, .name = "우유"}});
        // The copy is taken after InsertDetail, because the conversion below needs order.code,
        // which the initializer above does not set.
        orders.push_back(order);
    }
    const auto balances = [] { return rowsOf("SELECT code, nowprice FROM customer ORDER BY code"); };
    // Settles the balances first, so that a difference seen later comes from the conversions and
    // not from outdated figures.
    RegulateItem(CleanUpItem::Balances);
    const QStringList before = balances();

    db::TransactionSize oneCode{.milliseconds = 0, .perStep = 1};
    const sys::Override<db::TransactionSize> seam(oneCode);
    // The callback gets the number of steps done. At 1 the first customer is stored while the two
    // with orders are still to come, and the conversions are committed right there, once.
    RegulateItem(CleanUpItem::Balances, [&](int done, int) {
        if (done != 1)
            return;
        onOtherPc("03", [&] {
            for (const Reservation& order : orders)
                ASSERT_TRUE(convertReservation(order.kind, order.code, {{"0001", milk}}));
        });
    });
    const QStringList during = balances();
    // Shows that the conversions did move a balance; without it the last comparison would also
    // hold if nothing had been converted.
    EXPECT_NE(during, before);
    RegulateItem(CleanUpItem::Balances);
    // A fresh count over all documents must give the same balances, so the disturbed run neither
    // lost a converted slip nor counted it twice.
    EXPECT_EQ(during, balances());
}

TEST_F(CleanUpTest, TheWindowReportsSuccessOnlyAfterSuccess) {
    db::exec("UPDATE product SET nstock = 99");
    auto& window = openWindow<FrmRegulate>();
    // With nothing chosen nothing is put right, and nothing fails.
    prompts.expectMessage("데이타 정리가 성공적으로 이루어 졌습니다");
    click(window, "btnOK");
    EXPECT_EQ(rowsOf("SELECT DISTINCT nstock FROM product"), QStringList{"99"});

    control<HCCombo>(window, "cmbItem").setListIndex(1);
    failStatements("UPDATE product", 1);
    prompts.expectMessage(statementFailure);
    // The failed statement reports itself first, then the window adds its own message in place of
    // the success one.
    prompts.expectMessage("데이타 정리가 실패 했습니다");
    click(window, "btnOK");
    EXPECT_EQ(rowsOf("SELECT DISTINCT nstock FROM product"), QStringList{"99"});

    stopFailing();
    prompts.expectMessage("데이타 정리가 성공적으로 이루어 졌습니다");
    click(window, "btnOK");
    // Without any documents the stock is the opening figure alone: 10 for cola and 0 for the other
    // product in the table.
    EXPECT_EQ(rowsOf("SELECT nstock FROM product ORDER BY code"), (QStringList{"0", "10"}));
}

} // namespace
