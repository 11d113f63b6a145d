/*
 * Tests the rules behind the till without its windows: the cart, the settlement, receipts, the
 * customer display and the function keys. The cart writes each change to the sale, its lines and
 * the stock, so the tests compare database rows after the calls and not just the objects. A
 * settlement is opened on the number of a sale, takes an offer and checks it before anything is
 * stored. Most expected strings are rows with their columns joined by bars, in the order of the
 * query.
 */
#include "core/balances.h"
#include "core/stock.h"
#include "platform/settings/store.h"
#include "platform/text/cp949.h"
#include "pos/devices/customer_display.h"
#include "pos/payment/settlement.h"
#include "pos/receipt/receipt.h"
#include "pos/receipt/slip.h"
#include "pos/sale/cart.h"
#include "pos/sale/entry.h"
#include "pos/sale/function_keys.h"
#include "pos/sale/refusal.h"
#include "support/fake_ports.h"
#include "support/shop_test.h"

#include <QDir>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class SaleRules : public ShopTest {
protected:
    // Columns are name, price, quantity, net, tax, total and points. A cola at 1,100 includes its
    // tax, so two of them read 2000, 200 and 2200.
    static QStringList lines() {
        return rowsOf("SELECT pname, price, qty, tprice, tax, total, mpoint FROM sale_detail WHERE code <> '0000'");
    }
    static QStringList stock() { return rowsOf("SELECT nstock FROM product WHERE code <> '000000' ORDER BY code"); }

    // A line of the last printout, with its runs of blanks as one.
    QStringList printed() const {
        QStringList simplified;
        for (const QString& line : printers.printed.back().lines())
            simplified << line.simplified();
        return simplified;
    }

    // Carries both a points percentage and a fixed number of points, so that the options choosing
    // between them give different results. The rice is free of tax and earns no points.
    const QString cola = addProduct("콜라", 1100, {{"bcode1", "8801"}, {"mpointper", 1.5}, {"mpoint", 7}});
    const QString rice = addProduct("쌀", 5000, {{"taxmode", 0}});
    const QString member = addCustomer("김민준", {{"telno1", "02-123-4567"}, {"address", "서울 종로구"}});
    Cart cart;
};

TEST_F(SaleRules, CartKeepsLinesHeaderAndStockInStep) {
    cart.add(cola);
    cart.add(rice);
    EXPECT_EQ(cart.add(cola), 0);
    cart.setPrice(1, 4500);
    EXPECT_EQ(lines(), (QStringList{"콜라|1100|2|2000|200|2200|0", "쌀|4500|1|4500|0|4500|0"}));
    EXPECT_EQ(rowsOf("SELECT code, posno, now_state, tprice, tax, total FROM sale"),
              QStringList{"240315010001|01|1|6500|200|6700"});
    // Stock goes down while the sale is still open, in state 1, and not at payment. Removing a
    // line or cancelling therefore has to put it back.
    EXPECT_EQ(stock(), (QStringList{"-2", "-1"}));

    SaveOption("판매품목그룹", "0");
    EXPECT_EQ(cart.add(cola), 2);
    cart.remove(0);
    EXPECT_EQ(stock(), (QStringList{"-1", "-1"}));

    cart.cancel();
    EXPECT_EQ(stock(), (QStringList{"0", "0"}));
    EXPECT_EQ(rowsOf("SELECT code FROM sale UNION ALL SELECT code FROM sale_detail"), QStringList{});
}

TEST_F(SaleRules, AFailedOrRefusedChangeChangesNothing) {
    failStatements("COMMIT");
    EXPECT_THROW(cart.add(cola), Error);
    stopFailing();
    // The cart in memory has to go back along with the database. A number kept after the failed
    // commit would point to a sale that does not exist.
    EXPECT_EQ(cart.sale().code, "");

    cart.add(cola);
    for (const double quantity : {0.0, -1.0, 10'000.0, 1.5})
        EXPECT_THROW(cart.setQuantity(0, quantity), Refusal) << quantity;
    // Thirteen digits, as when a barcode is scanned into the price field.
    EXPECT_THROW(cart.setPrice(0, 8801234567893), Refusal);
    // The space after "sale" matters: it makes the update of the sale itself fail and not that of
    // sale_detail, so the change to the line has to be undone as well.
    failStatements("UPDATE sale SET");
    EXPECT_THROW(cart.setQuantity(0, 5), Error);
    stopFailing();

    db::exec("UPDATE sale SET now_state = 0"); // paid from another window
    EXPECT_THROW(cart.add(rice), Refusal);
    EXPECT_EQ(cart.sale().total(), 1100);
    EXPECT_EQ(stock(), (QStringList{"-1", "0"}));
}

// Each line is one transaction, so a share that drops under the till leaves the sale as it was, and the cashier goes
// on with it once the share is back.
TEST_F(SaleRules, ASaleWhoseFileGoesAwayStaysWholeAndGoesOnOnceItIsBack) {
    cart.add(cola);
    const QString folder = g_sDBPath;
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    prompts.expectMessage("DB 연결 실패: DB 파일이나 그 폴더를 찾을 수 없습니다.\r\n" + g_sDBFile);
    EXPECT_FALSE(attempt([&] { cart.add(rice); }));
    EXPECT_TRUE(prompts.lastMessage().text.endsWith("(3043)"));
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));

    cart.refresh();
    cart.add(rice);
    // The rice appears once, so the attempt made while the folder was away has left no line,
    // amount or stock behind.
    EXPECT_EQ(lines(), (QStringList{"콜라|1100|1|1000|100|1100|0", "쌀|5000|1|5000|0|5000|0"}));
    EXPECT_EQ(rowsOf("SELECT total FROM sale"), QStringList{"6100"});
    EXPECT_EQ(stock(), (QStringList{"-1", "-1"}));
}

TEST_F(SaleRules, ACustomerBringsSpecialPricesVatAndPoints) {
    for (const QString& product : {cola, rice})
        db::insert("special_price", {{"c_office", 1}, {"c_product", product}, {"c_customer", member}, {"price", 990}});
    db::exec({"UPDATE customer SET taxmode = '2' WHERE code = ?", member});
    cart.add(cola);
    // A price set by hand wins over the member's special price, so the rice stays at 4,000
    // although 990 is stored for it too.
    cart.setPrice(cart.add(rice), 4000);
    cart.setCustomer(member);
    // For this customer tax comes on top of the price: 990 + 99 = 1,089. The points are 1.5
    // percent of that, 16.3, cut to 16.
    EXPECT_EQ(lines(), (QStringList{"콜라|990|1|990|99|1089|16", "쌀|4000|1|4000|0|4000|0"}));

    SaveOption("pointstock", "1");
    cart.setQuantity(0, 3);
    // Option 1 takes the product's fixed points, 3 times 7. Option 2 below takes the shop's rate,
    // 0.5 percent of 3,267, which again gives 16.
    EXPECT_EQ(cart.lines()[0].points, 21);
    SaveOption("pointstock", "2");
    SaveOption("마일리지", "0.5");
    cart.setQuantity(0, 3);
    EXPECT_EQ(cart.lines()[0].points, 16); // of 3,267

    cart.setCustomer(walkInCustomerCode);
    EXPECT_EQ(lines().first(), "콜라|1100|3|3000|300|3300|0");
}

TEST_F(SaleRules, AHeldSaleIsDatedWhenItIsPaid) {
    cart.add(cola);
    cart.hold();
    cart.refresh();
    EXPECT_TRUE(cart.isEmpty());
    addSale({{rice}}, {{"now_state", SaleState::Held}, {"posno", "02"}});
    ASSERT_EQ(heldSales().size(), 1);

    setNow("2024-03-16 09:00:00");
    cart.resume(heldSales().first().code);
    Settlement settlement(cart.sale().code);
    settlement.offer({.cash = 5000});
    EXPECT_EQ(settlement.complete().change, 3900);
    // The number keeps the day on which the sale was begun, while date and time are those of the
    // payment. The cash is stored without the 3,900 given back.
    EXPECT_EQ(rowsOf("SELECT code, dealdate, dealtime, now_state, cash_price FROM sale WHERE posno = '01'"),
              QStringList{"240315010001|2024-03-16|09:00:00|0|1100"});
}

TEST_F(SaleRules, UnsoundTendersAreRefused) {
    SaveCustBase(member, 0, 300);
    cart.add(rice);
    const auto refuses = [&](const Tenders& tenders) {
        Settlement settlement(cart.sale().code);
        settlement.offer(tenders);
        EXPECT_THROW(settlement.complete(), Refusal);
    };
    // One short, and no customer is set who could owe it. The points in the next case fail for the
    // same reason: they belong to nobody.
    refuses({.cash = 4999});
    refuses({.cash = 4900, .points = 100});
    refuses({.cash = 88012345});
    // Card and discount give no change, so together they may not pass the total: 4,000 + 1,001 is
    // one more than 5,000.
    refuses({.card = 4000, .discount = 1001});
    refuses({.cash = 6000, .discount = -1});
    cart.setCustomer(member);
    refuses({.points = 301});
    EXPECT_THROW(Settlement(QString()).complete(), Refusal);

    // Both are opened while the sale is unpaid. The first completes with nothing offered, which
    // puts 5,000 on the member's account, and the second must notice that and leave the stored
    // amounts alone.
    Settlement first(cart.sale().code);
    Settlement second(cart.sale().code);
    first.complete();
    second.offer({.cash = 5000});
    EXPECT_THROW(second.complete(), Refusal);
    EXPECT_EQ(rowsOf("SELECT cash_price, credit FROM sale"), QStringList{"0|5000"});
}

TEST_F(SaleRules, AnApprovedCardOutlivesItsSettlementAndKeepsItsCode) {
    cart.add(rice);
    // The approval is stored at once and not when the settlement completes, so it is still there
    // after this temporary object is gone. A new settlement finds 5,000 - 3,000 = 2,000 left to
    // pay.
    Settlement(cart.sale().code).addApprovedCard(3000, "1234-56**-****-3456");

    Settlement again(cart.sale().code);
    EXPECT_EQ(again.cashDue(), 2000);
    EXPECT_EQ(again.cardUncharged(), 0);
    again.offer({.cash = 5000});
    EXPECT_THROW(again.check(), Refusal);

    cart.cancel();
    cart.add(cola);
    // A sale without an approval is deleted when it is cancelled. This one is kept in state 3 with
    // its card amount, so its number is not given out again and the next sale is 0002.
    EXPECT_EQ(rowsOf("SELECT code, now_state, card_price FROM sale"),
              (QStringList{"240315010001|3|3000", "240315010002|1|0"}));
}

TEST_F(SaleRules, AnOlderSaleIsSettledFromItsLines) {
    SaveCustBase(member, 0, 500);
    const QString code =
        addSale({{rice, 2}, {cola, 1, {}, {{"now_state", 3}}}}, {{"ccode", member}, {"mpoint_m", 500}});
    // With the stored totals cleared, the amount has to come from the lines: two rice make 10,000,
    // and the returned cola does not count.
    db::exec("UPDATE sale SET total = 0, tprice = 0");
    setNow("2024-04-01 12:00:00");

    Settlement settlement(code);
    // The 500 points already spent on this very sale are available to it again, or settling it
    // anew with the same points would be refused.
    EXPECT_EQ(settlement.member()->points, 500);
    settlement.offer({.cash = 6000, .points = 500});
    settlement.complete();
    // 10,000 - 6,000 - 500 leaves 3,500 owed. A sale that was already completed keeps its date,
    // unlike a held one that is paid later.
    EXPECT_EQ(rowsOf("SELECT dealdate, total, cash_price, credit FROM sale"),
              QStringList{"2024-03-15|10000|6000|3500"});
    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 3500);
}

TEST_F(SaleRules, ReceiptsFollowTheShopsOptions) {
    const QString code = addSale({{cola, 2}, {rice}}, {{"ccode", member}, {"card_price", 7200}});
    SaveOption("영수증매수", "2");
    printSale(code, {});
    EXPECT_EQ(printers.printed.size(), 2u);
    for (const char* line :
         {"*쌀 5,000 1 5,000", "* 표시는 면세 상품입니다.", "면세물품가액 5,000", "과세물품가액 2,000", "부 가 세 200",
          "신용카드 7,200", "P O S NO: 01 담 당 자: 관리자", "주시기 바랍니다."})
        EXPECT_THAT(printed(), Contains(QString(line)));

    for (const char* option : {"영수증2줄", "영수증간소화", "면세알림숨김"})
        SaveOption(option, "1");
    settings::own().write("Config", "PRINT_CUSTOMER_ADDRESS", 1);
    settings::own().write("Config", "TRADE_BARCODE", 1);
    // Two of the values were written straight to the settings, so the options are read again
    // before the next receipt.
    ReadOptions();
    const size_t marksWithoutBarcode = printers.printed.back().pages[0].marks.size();
    reprintSale(code);
    // Two receipts from the sale and one from the reprint: the number of copies applies to the
    // sale and not to the reprint.
    EXPECT_EQ(printers.printed.size(), 3u);
    // The barcode is drawn as separate marks, so a clear rise in their number shows that it was
    // printed.
    EXPECT_GT(printers.printed.back().pages[0].marks.size(), marksWithoutBarcode + 20);
    for (const char* line : {"쌀", "8801 1,100 2 2,200", "주 소 : 서울 종로구"})
        EXPECT_THAT(printed(), Contains(QString(line)));
    EXPECT_THAT(printed().join('\n').toStdString(), Not(HasSubstr("면세")));

    SaveOption("영문영수증", "1");
    reprintSale(code);
    EXPECT_THAT(printed(), Contains(QString("TOTAL $7,200")));
    g_bBkBill = true;
    reprintSale(code);
    EXPECT_THAT(printed(), Contains(QString("TOTAL ￥7,200")));

    EXPECT_EQ(PrintCashPaperHead(2, 1), 9);
    g_nOfficeCode = 77;
    EXPECT_EQ(PrintCashPaperHead(), 0);
}

TEST_F(SaleRules, TheDisplayGetsTheBytesOfItsKind) {
    FakePorts ports;
    FakePorts::Device& display = ports.plugIn("COM2");
    // Widths count CP949 bytes unless told otherwise, and a Korean letter takes two. The name is
    // cut to 10 bytes, which with a blank and "1,100" fills 16. Counted by characters, the 8
    // letters fit whole, with three blanks before the price. An unknown kind sends nothing.
    const std::pair<DisplaySetup, QString> cases[]{
        {{.width = 16}, "\v긴상품이름 1,100      감사      "},
        {{.width = 16, .lines = 1}, "\v긴상품이름 1,100"},
        {{.width = 16, .countsBytes = false}, "\v긴상품이름입니다   1,100       감사       "},
        {{.width = 16, .kind = DisplayKind::Cdp2532}, "\f긴상품이름 1,100\n\r      감사      "},
        {{.kind = DisplayKind(5)}, ""},
    };
    for (auto [setup, expected] : cases) {
        setup.port = 2;
        DisplayerInit(setup);
        DisplayerShow({"긴상품이름입니다", "1,100"}, {"감사"});
        EXPECT_EQ(text::fromCp949(std::exchange(display.written, {})), expected);
    }
    // The setup lives outside the test, so it is reset before the fake ports go out of scope.
    DisplayerInit({});
}

TEST_F(SaleRules, NoTextCanCommandTheDisplay) {
    FakePorts ports;
    FakePorts::Device& display = ports.plugIn("COM2");
    for (const DisplayKind kind : {DisplayKind::Basic, DisplayKind::Cdp2532}) {
        DisplayerInit({.port = 2, .width = 16, .kind = kind});
        DisplayerShow({"\x1b\x40콜라\f", "1,100\x7f"}, {"감사\r\n\x1b"});
        const QByteArray own = kind == DisplayKind::Basic ? "\v" : "\f";
        const QByteArray between = kind == DisplayKind::Basic ? "" : "\n\r";
        // Control characters are dropped from the text, and printable ones next to them stay, such
        // as the "@". What is left to steer the display is the code it sends itself, at the start
        // and between the lines.
        EXPECT_EQ(text::fromCp949(std::exchange(display.written, {})),
                  own + "@콜라      1,100" + between + "      감사      ");
    }
    DisplayerInit({});
}

TEST_F(SaleRules, FunctionKeysAreTestedInTheirOrder) {
    // The same key as payment, F1. Payment is tested first and wins, so the hold function does not
    // answer to it.
    settings::own().write("환경설정", "보류", "0 112");
    settings::own().write("환경설정", "삭제", "");
    settings::own().write("환경설정", "종료", "0 13");
    storeKey(PosFunction::Status, {PosKey::Shift, '1'});
    storeKey(PosFunction::CashIn, {.code = '5'});
    // The keys are read when the lambda is made, so this has to come after the settings above are
    // written.
    const auto functionOf = [keys = FunctionKeys()](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return keys.functionOf(QKeyEvent(QEvent::KeyPress, key, modifiers));
    };
    EXPECT_EQ(functionOf(Qt::Key_F1), PosFunction::Pay);
    EXPECT_EQ(functionOf(Qt::Key_S, Qt::AltModifier), PosFunction::EditProduct);
    // With Shift held, Qt reports the sign on the key and not the digit, so the exclamation mark
    // has to be led back to the stored '1'.
    EXPECT_EQ(functionOf(Qt::Key_Exclam, Qt::ShiftModifier), PosFunction::Status);
    EXPECT_EQ(functionOf(Qt::Key_5), PosFunction::CashIn);
    EXPECT_EQ(functionOf(Qt::Key_5, Qt::KeypadModifier), std::nullopt);
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Return, Qt::Key_Period})
        EXPECT_EQ(functionOf(key), std::nullopt);

    // The first number is the modifier, 4 for Alt and 1 for Shift, and a single number is a key
    // without one. A modifier not known leaves just the key's name, and a code without a name
    // gives an empty text.
    for (const auto& [stored, name] : {std::pair{"4 83", "A+S"},
                                       {"3 113", "F2"},
                                       {"1 32", "S+"},
                                       {"1 16", ""},
                                       {"27", "Esc"},
                                       {"0", ""},
                                       {"0 101", ""}})
        EXPECT_EQ(GetKeyName(PosKey::parse(stored)), name);
}

} // namespace
