/*
 * Drives the till's windows with typed keys and clicks, and compares what the cashier sees, what
 * is printed and what the database holds with sums worked out by hand. A test sets up its sales
 * and cash rows, queues the work for the next window or the reply to the next message, and then
 * presses the key that brings it up. That order matters, since an expectation queued after its key
 * would come too late. Windows nest: the work done in one may queue the next. The figures assume
 * 2024-03-15 unless a test moves the clock.
 */
#include "core/balances.h"
#include "core/codes.h"
#include "core/stock.h"
#include "core/till_state.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/secrets.h"
#include "pos/desk/cash_window.h"
#include "pos/desk/status_sheet.h"
#include "pos/desk/status_window.h"
#include "pos/desk/user_switch_window.h"
#include "pos/devices/customer_display.h"
#include "pos/history/earlier_sales.h"
#include "pos/history/earlier_sales_window.h"
#include "pos/history/sale_lines_window.h"
#include "pos/payment/payment_window.h"
#include "pos/sale/sale_screen.h"
#include "pos/settings/device_windows.h"
#include "pos/settings/settings_window.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// The field initialisers at the end run before a test body, so the products and the member are
// there to be typed at once. Document numbers are made of date, till and running number:
// 240315010001 is the first sale of 2024-03-15 at till 01.
class CashDesk : public ShopTest {
protected:
    // The work is handed over before the click, because it runs while the window of type T is up.
    // It has to end with that window closed, by Escape or by the action that finishes it, or the
    // test does not get back to the main screen.
    template <class T>
    void use(const char* button, std::function<void(T&)> work) {
        fPMain1024& screen = openWindow<fPMain1024>();
        prompts.expectWindow<T>(std::move(work));
        click(screen, button);
    }

    // Writes the row directly, past the cash window, so a test can choose its time and till. The
    // number is built from today's date while dealdate is fixed, so the two agree just as long as
    // the test clock stands on 2024-03-15.
    static void addCashRow(CashEvent event, double amount, const QString& time, const QString& pos = "01") {
        db::insert("havemoney", {{"code", nextDocumentCode("havemoney", sys::today(), pos)},
                                 {"ocode", g_nOfficeCode},
                                 {"scode", g_nStaffCode},
                                 {"posno", pos},
                                 {"dealdate", "2024-03-15"},
                                 {"dealtime", time},
                                 {"inout10", amount},
                                 {"inoutgu", event}});
    }

    // Joins the labels name0, name1 and so on up to count - 1. An empty label keeps its place
    // between the bars, so four product names of which the last is blank read "쌀|콜라|비누|".
    static QString figures(const QWidget& window, const QString& name, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << control<QLabel>(window, name + QString::number(i)).text();
        return texts.join('|');
    }

    // What follows the return comes in the one box, which no floating notice covers.
    void confirmReturn(const QString& code, const QString& refund = {}) {
        // The question and the outcome are queued in the order they appear, both before F4. The
        // code is a sale number when F4 is pressed in the list of sales, and a four-digit line
        // number such as 0001 in the window of lines. Without a refund text the outcome is a
        // passing notice, otherwise a message box that has to be answered.
        prompts.expectYes("주문번호 [" + code + "]를 정말로");
        if (refund.isEmpty())
            prompts.expectNotice("반품처리 되었습니다.");
        else
            prompts.expectMessage("반품처리 되었습니다.\r\n" + refund);
        press(Qt::Key_F4);
    }

    // In the earlier sales: the change is shown, and told once the sale is settled.
    void settleAgainHandingBack(const QString& change) {
        // The message is queued inside the payment window's work, just ahead of the Enter that
        // settles the sale. One string serves the label and the message, so it must be written as
        // the screen shows it, "1,100" and not "1100".
        prompts.expectWindow<fPAccount>([&](fPAccount& account) {
            EXPECT_EQ(control<QLabel>(account, "lblChange").text(), change);
            prompts.expectMessage("돌려줄 현금은 " + change + "원입니다.");
            type("\n");
        });
        press(Qt::Key_F6);
    }

    // The drawer's block and the sales block of the status, as the cashier sees them.
    void expectStatus(const QString& drawer, const QString& sales, const QString& counts) {
        // The strings follow the order of the labels. In the drawer's block the last figure is the
        // first plus the second, minus the third, plus the fourth: 10,000 + 0 - 0 + 3,300 =
        // 13,300.
        use<fPSaleStatus>("cmdSaleShow", [&](fPSaleStatus& status) {
            EXPECT_EQ(figures(status, "lblHaveMoney", 5), drawer);
            EXPECT_EQ(figures(status, "lblSaleMoney", 7), sales);
            EXPECT_EQ(figures(status, "lblTotalcnt", 3), counts);
            press(Qt::Key_Escape);
        });
    }

    // The three prices add up to 25,300, and the sums in the tests are built on them. Changing one
    // price means working out the expected strings again.
    const QString cola = addProduct("콜라", 1100, {{"bcode1", "880100001"}});
    const QString rice = addProduct("쌀", 22'000, {{"bcode1", "880100002"}});
    const QString soap = addProduct("비누", 2200, {{"bcode1", "880100003"}});
    const QString member = addCustomer("김민준", {{"card", "77"}});
};

// A settled sale stores its cash without the change: 1,100 for a cola paid with 5,000. The amount
// handed back therefore cannot be read from cash_price alone, yet the reprint has to show 3,900
// like the first receipt.
TEST_F(CashDesk, AReprintShowsTheChangeThatWasGiven) {
    openWindow<fPMain1024>();
    type("880100001\n");
    prompts.expectWindow<fPAccount>([](fPAccount&) { type("5000\n"); });
    press(Qt::Key_F1);

    use<fPMBefore>("cmdBefore", [](fPMBefore&) {
        press(Qt::Key_F7);
        press(Qt::Key_Escape);
    });
    // Asserted rather than expected, because the lines below index the second printout and would
    // read past the end if it had not come.
    ASSERT_EQ(printers.printed.size(), 2u);
    EXPECT_TRUE(printers.printed[1].lines().join('|').simplified().contains("거스름돈 3,900"));
    EXPECT_EQ(printers.printed[1].lines(), printers.printed[0].lines());
}

// 영수증 매수 0: a reprint leaves the receipt out, and says nothing of a missing printer, but keeps the card slip.
TEST_F(CashDesk, AReprintLeavesOutWhatTheTillDoesNotPrint) {
    SaveOption("영수증매수", "0");
    addSale({{cola}}, {{"cash_price", 1100}});
    // Added after the cash sale, so it heads the list: row 1 is this card sale and row 2 the cash
    // sale.
    const QString card = addSale({{rice}}, {{"card_price", 22'000}, {"card_num", "****"}});
    db::insert("vanindata", {{"fcode", card}, {"cashcard", "0"}, {"price", 22'000}});
    db::insert("vanoutdata", {{"fcode", card}, {"agreeno", "30000001"}});

    use<fPMBefore>("cmdBefore", [&](fPMBefore& sales) {
        printers.installed.clear();
        sales.spList->setActiveRow(2);
        press(Qt::Key_F7);
        EXPECT_TRUE(printers.printed.empty());

        // The card sale must print even with the receipt count at 0: one printout, holding the
        // approval number from vanoutdata. With the printer back, an empty result can no longer be
        // put down to there being none.
        printers.installed = {"Receipt"};
        sales.spList->setActiveRow(1);
        press(Qt::Key_F7);
        ASSERT_EQ(printers.printed.size(), 1u);
        EXPECT_TRUE(printers.printed[0].lines().join('|').contains("30000001"));
        press(Qt::Key_Escape);
    });
}

// Follows one sale through the return of a line, a new settlement and the return of the rest, and
// checks list, lines, stock, member balance and desk status after the steps. 25,300 is sold, 1,000
// paid and 24,300 owed; without the cola 24,200 is left, of which 23,200 is owed.
TEST_F(CashDesk, ReturnsOfALineAndOfTheSaleShowEverywhere) {
    openWindow<fPMain1024>();
    type("880100001\n880100002\n880100003\n\t\t77\n");
    prompts.expectWindow<fPAccount>([&](fPAccount&) {
        // Queued ahead of the amount, since the question comes as soon as 1,000 is entered: 25,300
        // - 1,000 leaves 24,300 for the member's account.
        prompts.expectYes("24,300원을 외상으로");
        type("1000\n");
    });
    press(Qt::Key_F1);

    use<fPMBefore>("cmdBefore", [&](fPMBefore& sales) {
        EXPECT_EQ(rowText(*sales.spList, 1), "240315010001|2024-03-15|10:30:00|김민준|콜라 외 2건|25,300");
        press(Qt::Key_F7);
        ASSERT_EQ(printers.printed.size(), 2u);
        EXPECT_EQ(printers.printed[1].lines(), printers.printed[0].lines());

        prompts.expectWindow<fPBefore>([&](fPBefore& lines) {
            EXPECT_EQ(control<QLabel>(lines, "lblEx").text(), "1,000");
            confirmReturn("0001");
            // The return ended in a notice, so the last message is still the question. It opens on
            // its second button, and Enter alone does not give the first answer.
            EXPECT_EQ(prompts.lastMessage().defaultButton, ui::DefaultButton::Second);
            press(Qt::Key_Escape);
        });
        type("\n");
        // The row is named after the first line that is still sold and counts the others, so with
        // the cola returned the rice moves to the front and "외 2건" becomes "외 1건".
        EXPECT_EQ(rowText(*sales.spList, 1), "240315010001|2024-03-15|10:30:00|김민준|쌀 외 1건|24,200");
        EXPECT_EQ(GetProdStock(cola), 0);
        EXPECT_EQ(GetProdStock(rice), -1);
        // The returned 1,100 comes off the debt and not off the cash taken: 24,300 - 1,100 =
        // 23,200. The member's balance and the desk status must both say so.
        EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 23'200);
        EXPECT_EQ(deskStatus().credit(), 23'200);
        // A returned line is not dropped from the window. It keeps its row and turns red, while a
        // line still sold has no colour of its own.
        prompts.expectWindow<fPBefore>([&](fPBefore& lines) {
            EXPECT_EQ(lines.spList->rowFormat(1).fore, QColor(Qt::red));
            EXPECT_FALSE(lines.spList->rowFormat(2).fore);
            press(Qt::Key_Escape);
        });
        type("\n");

        prompts.expectWindow<fPAccount>([](fPAccount& account) {
            click(account, "btnExact");
            type("\n");
        });
        press(Qt::Key_F6);
        // The exact amount covers the whole 24,200 and not just the 23,200 still owed, so the debt
        // is gone and the drawer holds all of it. That is also why the return below hands back
        // 24,200.
        EXPECT_EQ(deskStatus().balance(), 24'200);

        confirmReturn("240315010001", "돌려줄 현금은 24,200원입니다.");
        // The return has emptied the list, so a second F4 finds nothing selected and must ask for
        // a choice instead of returning something.
        prompts.expectMessage("먼저 그리드에서 반품할 자료를 선택하세요.");
        press(Qt::Key_F4);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(GetProdStock(rice), 0);
    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 0);
    EXPECT_EQ(deskStatus().all().sales, 0);
    EXPECT_EQ(deskStatus().balance(), 0);
}

// Cash, credit and balance: 현금|신용카드|외상|할인|쿠폰|마일리지|매출총합 and 전 잔 액|시재입금|시재출금|받은현금|현
// 잔 액.
TEST_F(CashDesk, ReturningASaleLineByLineKeepsTheStatusWithTheDrawer) {
    addCashRow(CashEvent::Opening, 10'000, "09:00:00");
    openWindow<fPMain1024>();
    type("880100001\n880100003\n");
    prompts.expectWindow<fPAccount>([](fPAccount&) { type("5000\n"); });
    press(Qt::Key_F1);
    // The drawer by hand: 10,000 + 5,000 taken - 1,700 change.
    expectStatus("10,000|0|0|3,300|13,300", "3,300|0|0|0|0|0|3,300", "1|0|1");

    // The row is the position in the window of lines, and the line is the number that the question
    // quotes. Enter on the selected sale opens that window, so the expectation is queued first.
    const auto returnLineOf = [&](int row, const QString& line, const QString& refund = {}) {
        prompts.expectWindow<fPBefore>([&](fPBefore& lines) {
            lines.spList->setActiveRow(row);
            confirmReturn(line, refund);
            press(Qt::Key_Escape);
        });
        type("\n");
    };
    // Half an hour after the sale, so that a return which wrote its own time into the sale would
    // show in the last query, where 10:30:00 is expected.
    setNow("2024-03-15 11:00:00");
    use<fPMBefore>("cmdBefore", [&](fPMBefore&) {
        returnLineOf(1, "0001");
        // Returning the cola hands nothing back by itself. 3,300 was taken and 2,200 is now due,
        // and the difference of 1,100 comes out when the sale is settled again.
        settleAgainHandingBack("1,100");
        press(Qt::Key_Escape);
    });
    // 13,300 - 1,100 handed back for the cola.
    expectStatus("10,000|0|0|2,200|12,200", "2,200|0|0|0|0|0|2,200", "1|0|1");

    use<fPMBefore>("cmdBefore", [&](fPMBefore& sales) {
        // Row 2, because the returned cola still stands in row 1. The soap is the last line, so
        // its return takes the whole sale with it and no further settlement is needed to hand back
        // the 2,200.
        returnLineOf(2, "0002", "남은 품목이 없어 거래 전체가 반품되었습니다.\r\n돌려줄 현금은 2,200원입니다.");
        EXPECT_EQ(sales.spList->rowCount(), 0);
        // F6 on the empty list has to do nothing, and no payment window is queued for it.
        press(Qt::Key_F6);
        press(Qt::Key_Escape);
    });
    // 12,200 - 2,200 handed back for the soap.
    expectStatus("10,000|0|0|0|10,000", "0|0|0|0|0|0|0", "0|0|0");
    // State 3 marks the sale as returned. Its amounts stay in the row, so the zeros in the status
    // come from leaving out that state and not from cleared amounts.
    EXPECT_EQ(rowsOf("SELECT now_state, dealdate, dealtime, scode, cash_price, total FROM sale"),
              QStringList{"3|2024-03-15|10:30:00|1|2200|2200"});
    EXPECT_EQ(GetProdStock(cola) + GetProdStock(soap), 0);
}

// A return cancels no approval. The box names what stays charged, and how it is cancelled, beside the cash.
TEST_F(CashDesk, AReturnNamesTheApprovalsThatStillStand) {
    const QString number = "9410-12**-****-9012";
    // Stores an approval as a request and an answer, joined to the sale by fcode. The kind goes in
    // as the number of the enum, so the rows depend on the numbering of VanKind.
    const auto approve = [](const QString& sale, VanKind kind, double amount, const QString& approvalNumber) {
        // A cancellation's request holds the number that it takes back.
        db::insert("vanindata", {{"fcode", sale},
                                 {"cashcard", QString::number(int(kind))},
                                 {"price", amount},
                                 {"agreeno", approvalNumber}});
        db::insert("vanoutdata", {{"fcode", sale}, {"agreeno", approvalNumber}});
    };
    const QString openTheWindow = "빈 판매 화면에서 [계산 F1]을 눌러 결제취소 창을 열고,\r\n";
    const QString cancelTheCard = openTheWindow + "카드를 긁은 뒤 전표의 일자, 승인번호와 금액으로 취소하세요.";
    // The window opens for cards and closes once a card is cancelled, so the cash receipt goes first.
    const QString cancelBoth = openTheWindow +
                               "먼저 [현금영수증취소]를 누른 뒤 손님의 번호와\r\n"
                               "전표의 일자, 승인번호와 금액으로 현금영수증을 취소하고,\r\n"
                               "[신용카드취소]를 누르고 카드를 긁은 뒤 같은 방법으로 카드를 취소하세요.";
    const QString cancelTheReceipt =
        openTheWindow + "[현금영수증취소]를 누른 뒤 손님의 번호와\r\n전표의 일자, 승인번호와 금액으로 취소하세요.";

    const QString receipt = addSale({{cola}}, {{"cash_price", 1100}});
    approve(receipt, VanKind::CashApproval, 1100, "30000005");
    const QString card = addSale({{rice}}, {{"card_price", 22'000}, {"card_num", number}});
    approve(card, VanKind::CardApproval, 22'000, "30000001");
    const QString mixed = addSale({{rice}}, {{"cash_price", 2000}, {"card_price", 20'000}, {"card_num", number}});
    approve(mixed, VanKind::CardApproval, 20'000, "30000002");
    approve(mixed, VanKind::CashApproval, 2000, "30000003");
    // Paid by card, but with no card number and no approval rows. This is how a payment on a
    // separate terminal looks, and the cashier is sent to that terminal.
    const QString separate = addSale({{rice}}, {{"card_price", 22'000}});
    const QString cancelled = addSale({{rice}}, {{"card_price", 22'000}, {"card_num", number}});
    approve(cancelled, VanKind::CardApproval, 22'000, "30000004");
    // The cancellation carries no sale number. It can be matched to the approval just by 30000004,
    // and that match is what lets the return of this sale end without a warning.
    approve({}, VanKind::CardCancel, 22'000, "30000004");

    // Newest first, as the list shows them.
    const std::pair<QString, QString> cases[]{
        {cancelled, {}},
        {separate, "별도 단말기로 결제한 카드 22,000원은 그 단말기에서 취소하세요."},
        {mixed, "돌려줄 현금은 2,000원입니다.\r\n카드 승인 20,000원은 취소되지 않았습니다.\r\n"
                "현금영수증 승인 2,000원은 취소되지 않았습니다.\r\n" +
                    cancelBoth},
        {card, "카드 승인 22,000원은 취소되지 않았습니다.\r\n" + cancelTheCard},
        {receipt,
         "돌려줄 현금은 1,100원입니다.\r\n현금영수증 승인 1,100원은 취소되지 않았습니다.\r\n" + cancelTheReceipt},
    };
    use<fPMBefore>("cmdBefore", [&](fPMBefore& sales) {
        // A returned sale leaves the list, so the next case moves up to row 1. The cases must
        // therefore stand in the reverse order of the addSale calls above.
        for (const auto& [sale, told] : cases) {
            ASSERT_TRUE(rowText(*sales.spList, 1).startsWith(sale));
            confirmReturn(sale, told);
            // With no text to tell, the return ends in a notice and the last message would be the
            // question. Otherwise the whole text is compared, because a queued message also
            // matches when more text follows it.
            if (!told.isEmpty()) {
                EXPECT_EQ(prompts.lastMessage().text, "반품처리 되었습니다.\r\n" + told);
            }
        }
        press(Qt::Key_Escape);
    });
}

// A line of a card sale too. While the sale goes on, it is settled anew once the approval is cancelled.
TEST_F(CashDesk, ALineReturnOfACardSaleNamesTheApproval) {
    const QString approved = addSale({{cola}, {soap}}, {{"card_price", 3300}, {"card_num", "****"}});
    db::insert("vanindata", {{"fcode", approved}, {"cashcard", "0"}, {"price", 3300}});
    db::insert("vanoutdata", {{"fcode", approved}, {"agreeno", "30000001"}});
    addSale({{cola}, {soap}}, {{"card_price", 3300}});
    const QString standing = "카드 승인 3,300원은 취소되지 않았습니다.\r\n"
                             "빈 판매 화면에서 [계산 F1]을 눌러 결제취소 창을 열고,\r\n"
                             "카드를 긁은 뒤 전표의 일자, 승인번호와 금액으로 취소하세요.";
    const QString settleAgain = "\r\n승인을 취소한 다음 [입금 F6]으로 다시 계산하세요.";

    const auto returnLines = [&](const QStringList& told) {
        prompts.expectWindow<fPBefore>([&](fPBefore& lines) {
            for (int row = 1; row <= told.size(); ++row) {
                lines.spList->setActiveRow(row);
                confirmReturn(QString("000%1").arg(row), told[row - 1]);
                EXPECT_EQ(prompts.lastMessage().text, "반품처리 되었습니다.\r\n" + told[row - 1]);
            }
            press(Qt::Key_Escape);
        });
        type("\n");
    };
    use<fPMBefore>("cmdBefore", [&](fPMBefore& sales) {
        returnLines({"별도 단말기로 결제한 카드 3,300원은 그 단말기에서 취소하세요." + settleAgain});
        // The separate-terminal sale keeps its soap and so its place in row 1, which leaves the
        // approved sale, added first, in row 2. There both lines go, and the second text no longer
        // asks for a new settlement, as no sale is left to settle.
        sales.spList->setActiveRow(2);
        returnLines({standing + settleAgain, "남은 품목이 없어 거래 전체가 반품되었습니다.\r\n" + standing});
        press(Qt::Key_Escape);
    });
}

TEST_F(CashDesk, ASaleWithNothingLeftIsSettledToZero) {
    const QString sale = addSale({{cola}}, {{"cash_price", 1100}});
    // Marks the lines and leaves the sale itself as completed. Returning the last line through the
    // window does not lead here, since that returns the sale as well, so the state is set up by
    // hand.
    db::exec({"UPDATE sale_detail SET now_state = ? WHERE code <> '0000'", SaleState::Returned});
    use<fPMBefore>("cmdBefore", [&](fPMBefore&) {
        settleAgainHandingBack("1,100");
        press(Qt::Key_Escape);
    });
    // The sale stays completed, with no cash and no debt. It therefore still counts as one sale in
    // the status below, though every amount there is 0.
    EXPECT_EQ(rowsOf("SELECT code, now_state, cash_price, credit FROM sale"), QStringList{sale + "|0|0|0"});
    expectStatus("0|0|0|0|0", "0|0|0|0|0|0|0", "1|0|1");
}

TEST_F(CashDesk, TheListCoversWholeHoursOfThisPosOrOneCode) {
    // One second on either side of both limits. From 9 to 18 takes in the whole of the last hour,
    // so 18:59:59 belongs to it and 19:00:00 does not.
    for (const char* time : {"08:59:59", "09:00:00", "18:59:59", "19:00:00"})
        addSale({{cola}}, {{"dealtime", time}});
    const QString elsewhere = addSale({{cola}}, {{"posno", "02"}});
    const QString held = addSale({{cola}}, {{"now_state", SaleState::Held}});

    fPMBefore& sales = openWindow<fPMBefore>();
    fill(sales, "htfield20", "9");
    fill(sales, "htfield21", "18");
    click(sales, "btnQuery");
    EXPECT_EQ(columnText(*sales.spList, 3), "18:59:59|09:00:00");
    // A sale number typed in full reaches past the till filter, so the sale of till 02 turns up
    // although the query by hours left it out.
    fill(sales, "htField", elsewhere + '\n');
    EXPECT_EQ(columnText(*sales.spList, 1), elsewhere);
    // Even asked for by its own number, a held sale is not among the completed ones.
    EXPECT_TRUE(completedSales({held}).isEmpty());
}

TEST_F(CashDesk, APopUpSavedAtTheLeftEdgeOpensCentredAtItsSavedTop) {
    sys::makeFolder(sys::programPath("FormIni"));
    // Top=900 is expected as y 60, so 15 saved units make one pixel. Left=0 is not taken as a
    // position but leads to centring, and the column width of 14 is used as it stands.
    sys::writeFile(sys::programPath("FormIni/fPMBefore.ini"),
                   "[FormPosition]\nLeft=0\nTop=900\n[spList_ColsWidth]\n2=14\n");
    use<fPMBefore>("cmdBefore", [](fPMBefore& sales) {
        const QWidget& screen = ui::window<fPMain1024>();
        EXPECT_EQ(sales.frameGeometry().center().x(), screen.frameGeometry().center().x());
        EXPECT_EQ(sales.y(), 60);
        EXPECT_EQ(sales.spList->columnWidth(2), 14);
        press(Qt::Key_Escape);
    });
}

TEST_F(CashDesk, TheStatusAndItsSheetAgreeWithHandSums) {
    // Sold before the opening at 09:00, so this 22,000 belongs in none of the sums below: the
    // status counts from the opening row.
    addSale({{rice}}, {{"dealtime", "08:00:00"}});
    addCashRow(CashEvent::Opening, 100'000, "09:00:00");
    use<fPHaveMoney>("cmdHaveMoney0", [&](fPHaveMoney& counter) {
        // The empty Enters skip a field. One 50,000, two 10,000 and three 1,000 notes with 450 in
        // coins make 73,450, the total stored in inout10.
        type("\n1\n2\n\n3");
        fill(counter, "htField8", "450");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    });
    use<fPHaveMoney>("cmdHaveMoney1", [&](fPHaveMoney& counter) {
        fill(counter, "htField9", "점심's");
        fill(counter, "htField17", "8000");
        // The first attempt fails on purpose. The window has to stay open with its entries,
        // because the second F2 stores them without their being typed again. The apostrophe in the
        // note has to arrive in the table unchanged.
        failStatements("INSERT INTO havemoney");
        prompts.expectMessage(statementFailure);
        prompts.expectNotice("자료저장을 실패하였습니다.");
        press(Qt::Key_F2);
        stopFailing();
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    });
    // Openings have the number 0, so the condition leaves just the paid-in row, 1, and the
    // paid-out row, 2.
    EXPECT_EQ(rowsOf("SELECT inoutgu, inout13, inout2, inout4, inout9, inout10, bigo FROM havemoney WHERE inoutgu > 0"),
              (QStringList{"1|1|2|3|450|73450|", "2|0|0|0|0|8000|점심's"}));

    addSale({{cola, 5}});
    // Rice and soap cost 24,200. Cash 10,000, card 7,000, discount 200 and points 300 cover
    // 17,500, and the remaining 6,700 is the credit expected below.
    addSale({{rice}, {soap}},
            {{"ccode", member}, {"cash_price", 10'000}, {"card_price", 7000}, {"sale", 200}, {"mpoint_m", 300}});
    // This returned sale and the next one, made by another staff member, must stay out of the
    // figures. What counts is the cola for 5,500 and the member's sale for 24,200, together
    // 29,700.
    addSale({{rice}}, {{"now_state", SaleState::Returned}});
    addSale({{rice}}, {{"scode", addStaff("KIM")}});
    use<fPSaleStatus>("cmdSaleShow", [&](fPSaleStatus& status) {
        // 100,000 + 73,450 - 8,000 + 15,500 = 180,950, where 15,500 is the 5,500 for the cola and
        // the member's 10,000 in cash.
        EXPECT_EQ(figures(status, "lblHaveMoney", 5), "100,000|73,450|8,000|15,500|180,950");
        EXPECT_EQ(figures(status, "lblSaleMoney", 7), "15,500|7,000|6,700|200|0|300|29,700");
        EXPECT_EQ(figures(status, "lblTotalcnt", 3), "1|1|2");
        // Ranked by amount, rice leads with 22,000 before cola with 5,500 and soap with 2,200, and
        // the fourth place is blank. By quantity the five colas come first.
        EXPECT_EQ(figures(status, "lblPName", 4), "쌀|콜라|비누|");
        click(status, "cmdQty");
        EXPECT_EQ(figures(status, "lblPName", 1) + figures(status, "lblPQty", 1), "콜라5");
        press(Qt::Key_F7);
        press(Qt::Key_Escape);
    });
    // The sheet prints two blocks side by side, so one line holds a drawer figure and a sales
    // figure. Blanks are collapsed before splitting, which keeps the check independent of the
    // column widths.
    EXPECT_THAT(printers.printed.at(0).lines().join('|').simplified().split('|'),
                IsSupersetOf({"전 잔 액 100,000 일반 1건 5,500원", "시재입금 73,450 회원 1건 24,200원",
                              "현 잔 액 180,950", "외 상 6,700", "마일리지 300", "매출종합 29,700"}));

    // A nine-digit amount has to be printed whole, neither cut nor split, so it is looked for as
    // one piece of text.
    DeskStatus rich;
    rich.openingFloat = 100'000'000;
    printStatusSheet(rich, {}, {});
    EXPECT_THAT(printers.printed.at(1).texts(), Contains("100,000,000"));
}

TEST_F(CashDesk, AShiftChangeCarriesTheFloatOver) {
    settings::own().write("환경설정", "이월금액", "0");
    const int branch = addOffice("지점");
    addStaff("BOSS", {{"auth", Authority::Manager}});
    const int next = addStaff("KIM", {{"ocode", branch}, {"passwd", sys::hashPassword("pw")}});
    addCashRow(CashEvent::Opening, 100'000, "09:00:00");
    // Belongs to till 02. It must not enter the float, and it does not use up a number of till 01
    // either, whose closing below gets 0003.
    addCashRow(CashEvent::Opening, 999, "09:10:00", "02");
    addCashRow(CashEvent::PaidOut, 20'000, "09:20:00");
    addSale({{cola, 1, 50'000}});
    addSale({{rice}}, {{"now_state", SaleState::Returned}});

    use<fPLoginChg>("cmdEnd", [&](fPLoginChg& window) {
        // An entry that is refused leaves the staff code as it was. KIM is typed in small letters
        // here and in the successful switch, so the ID is matched without regard to case.
        for (const auto& [id, refusal] : {std::pair{" ", "사용자 ID를 입력하세요."},
                                          {"kim", "ID와 PW가 일치하지 않습니다."},
                                          {"boss", "판매자 권한이 없습니다."}}) {
            prompts.expectMessage(refusal);
            type(id + QString("\n\n\n"));
            EXPECT_EQ(g_nStaffCode, adminStaffCode);
        }
        // 100,000 at the opening, 20,000 paid out and 50,000 for the cola at its special price
        // give 130,000. The returned rice adds nothing.
        EXPECT_EQ(control<HCText>(window, "htField2").value(), 130'000);
        prompts.expectYes("작업을 마감 하시겠습니까?");
        type("kim\npw\n\n");
    });
    // One change writes two rows with the same amount: a closing, 3, for the person who leaves,
    // and an opening, 0, under the office and code of the one who takes over. Filtering by time
    // leaves out the rows added by hand.
    EXPECT_EQ(rowsOf("SELECT code, inoutgu, ocode, scode, inout10 FROM havemoney WHERE dealtime = '10:30:00'"),
              (QStringList{"240315010003|3|1|1|130000", QString("240315010004|0|%1|%2|130000").arg(branch).arg(next)}));
    EXPECT_EQ(deskStatus().balance(), 130'000);

    // Ends the work instead of handing it over: the main screen closes and no new opening is left
    // for the status to find.
    use<fPLoginChg>("cmdEnd", [&](fPLoginChg& window) {
        prompts.expectYes("작업을 마감 하시겠습니까?");
        click(window, "cmdClose");
        EXPECT_EQ(prompts.lastMessage().defaultButton, ui::DefaultButton::Second);
    });
    EXPECT_FALSE(ui::loaded<fPMain1024>());
    EXPECT_EQ(deskStatus().openingFloat, 0);
}

TEST_F(CashDesk, TheSwitchRefusesWhoHasLeftAndClosesAfterThreeWrongPasswords) {
    addStaff("KIM", {{"passwd", sys::hashPassword("pw")}});
    addStaff("LEE", {{"leavedate", "2024-03-01"}, {"hidden", 1}});
    for (int opening = 0; opening < 2; ++opening) { // each opening has its three tries
        use<fPLoginChg>("cmdEnd", [&](fPLoginChg&) {
            // The refusal is the same for a wrong password and for someone who has left. The blank
            // ID does not use up a try, so the fourth entry is the third wrong one and closes the
            // window.
            for (const auto& [id, refusal] : {std::pair{"kim", "ID와 PW가 일치하지 않습니다."},
                                              {"lee", "ID와 PW가 일치하지 않습니다."},
                                              {" ", "사용자 ID를 입력하세요."},
                                              {"kim", "암호입력 제한 횟수를 초과하여, 로그인 화면이 닫힙니다."}}) {
                prompts.expectMessage(refusal);
                type(id + QString("\n\n\n"));
            }
        });
        EXPECT_FALSE(ui::loaded<fPLoginChg>());
        EXPECT_EQ(g_nStaffCode, adminStaffCode);
        // Being turned away is not the end of the work: the staff code stays, the flag stays off,
        // and no closing or opening is written.
        EXPECT_FALSE(g_bEndWork);
    }
    EXPECT_EQ(rowsOf("SELECT code FROM havemoney"), QStringList{});
}

TEST_F(CashDesk, AClosingIsNotStoredWithoutItsOpening) {
    failStatements("INSERT INTO havemoney", 1);
    prompts.expectMessage(statementFailure);
    prompts.expectNotice("자료저장을 실패하였습니다.");
    // Closing and opening are two inserts that have to be kept or dropped together. If one fails,
    // the function returns false and the table is as empty as before.
    EXPECT_FALSE(WriteCashFloat({}, 500, 500));
    EXPECT_EQ(rowsOf("SELECT code FROM havemoney"), QStringList{});
}

TEST_F(CashDesk, NewKeysAndThePosNumberWorkAtOnce) {
    // Not a usable choice of search field. Saving the window must put 0 in its place, as the
    // stored values below show.
    settings::own().write("환경설정", "검색필드", 9);
    use<fPOption>("cmdOptinput", [&](fPOption& window) {
        type("6");
        click(window, "cmdPlus");
        click(window, "htField5");
        press(Qt::Key_F12);
        // A modifier pressed alone is no key, and none of the values read back below holds it.
        press(Qt::Key_Shift);
        click(window, "htField15");
        press(Qt::ALT | Qt::Key_C);
        click(window, "htField13");
        press(Qt::Key_Space);
        click(window, "optTel1");
        click(window, "cmdSave");
    });
    QStringList stored;
    for (const char* key :
         {"POSNO", "계산", "금전함", "전체취소", "검색필드", "CUSTEL", "금전함사용", "이월금액", "DRAWPORT"})
        stored << settings::own().read("환경설정", key);
    // Till 6 stepped up by one is stored with two digits as 07. Keys are stored as a modifier and
    // a key code, so "0 123" is F12 alone and "0 27" is Escape.
    EXPECT_EQ(stored.join('|'), "07|0 123||0 27|0|False|False|1|1");
    EXPECT_EQ(g_sAdminKey, "A+C");

    type("880100001\n");
    // F1 was the key for payment until now. No window is queued for it, so it must do nothing,
    // while F12 opens the payment without a restart. The sale number then carries till 07.
    press(Qt::Key_F1);
    prompts.expectWindow<fPAccount>([](fPAccount&) { type("\n"); });
    press(Qt::Key_F12);
    EXPECT_EQ(rowsOf("SELECT code, now_state FROM sale"), QStringList{"240315070001|0"});
}

// Held sales are listed for the till's own number. The cart is begun at 01 and held at 02, so it
// is found just when the open sale has moved to the new number.
TEST_F(CashDesk, AnOpenCartFollowsANewPosNumber) {
    fPMain1024& screen = openWindow<fPMain1024>();
    type("880100001\n");
    use<fPOption>("cmdOptinput", [](fPOption& window) {
        click(window, "cmdPlus");
        click(window, "cmdSave");
    });
    click(screen, "cmdHold");
    EXPECT_EQ(heldSales().size(), 1);
}

TEST_F(CashDesk, TheDeviceWindowsSaveByThemselves) {
    // Three stored values that cannot be used as they are. The windows and the session have to
    // read them as a working setup: two display lines, the basic kind, and a scanner line that can
    // still be saved.
    settings::own().write("시리얼설정", "비트", 9);
    settings::own().write("Config", "DISPLAY_KIND", -1);
    settings::own().write("Config", "DISPLAY_LINE", "두줄");
    use<fPOption>("cmdOptinput", [&](fPOption& window) {
        prompts.expectWindow<fPOption_Serial>([&](fPOption_Serial& serial) {
            control<HCCombo>(serial, "Hccbo2").setCurrentText("홀수");
            prompts.expectNotice("설정되었습니다");
            press(Qt::Key_F2);
        });
        click(window, "cmdScanOptions");
        prompts.expectWindow<fPOption_Dis>([&](fPOption_Dis& display) {
            EXPECT_EQ(control<QComboBox>(display, "cmbDisplay1").currentText(), "2"); // as the session reads it
            control<QComboBox>(display, "cmbDisplay0").setCurrentText("이십");
            prompts.expectMessage("DISPLAY_CHAR_LEN 설정값은 1 ~ 80의 숫자여야 합니다.");
            press(Qt::Key_F2);
            // Reading with "none" as the fallback shows that the refused width left no entry
            // behind, not even an empty one.
            EXPECT_EQ(settings::own().read("Config", "DISPLAY_CHAR_LEN", "none"), "none");
            control<QComboBox>(display, "cmbDisplay0").setCurrentText("20");
            prompts.expectNotice("자료가 저장되었습니다.");
            press(Qt::Key_F2);
        });
        click(window, "cmdDisOptions");
        // Steps the till number and then leaves without saving. The number has to stay 01, while
        // what the two device windows saved with F2 remains.
        click(window, "cmdPlus");
        click(window, "cmdEnd");
    });
    EXPECT_EQ(storedScannerLine().parity, QSerialPort::OddParity);
    EXPECT_EQ(storedScannerLine().baudRate, 9600);
    EXPECT_EQ(storedDisplaySetup().width, 20);
    EXPECT_EQ(storedDisplaySetup().kind, DisplayKind::Basic);
    EXPECT_EQ(g_sPosNo, "01");
}

} // namespace
