/*
 * Works the till by keys and clicks, with a simulator answering the requests for approval, and
 * checks what reaches the database, the printer and the simulator. Windows and messages are
 * announced to prompts before the key that brings them up, because the test goes on only after
 * they have been dealt with. The simulator numbers its approvals from 30000001, cancellations
 * included, so an expected number also tells how many requests succeeded before. One rule runs
 * through the tests: an approved amount counts as paid until it is cancelled, even if the sale
 * itself could not be updated.
 */
#include "pos/payment/cancel_window.h"
#include "pos/payment/card_window.h"
#include "pos/payment/payment_window.h"
#include "pos/receipt/receipt.h"
#include "pos/receipt/van_slip.h"
#include "pos/sale/refusal.h"
#include "pos/sale/sale_screen.h"
#include "support/shop_test.h"
#include "support/van_simulator.h"
#include "van/records.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Sales and slips show this as 9410-12**-****-9012 and the table of requests as 941012******9012;
// the log must not contain it in full.
const QString cardNumber = "9410123456789012";
// The four digits after "=" are the expiry, year first: 2712 is printed as 27년 12월.
const QString track = cardNumber + "=27122011234";
// What a card reader types: the track between its start and end marks, and then Enter.
const QString swipe = ';' + track + "?\n";
// Begins with the day of the tests, 2024-03-15, and ends in a running number; the next sale is
// 240315010002.
const QString sale = "240315010001";

class CardPayment : public ShopTest {
protected:
    CardPayment() {
        SaveOption("단말기번호", "12345678");
        addProduct("쌀", 22'000, {{"bcode1", "880100002"}});
    }

    static void ringUp() {
        openWindow<fPMain1024>();
        type("880100002\n");
    }

    // The std::type_identity_t keeps T out of deduction. A lambda could not be matched to a
    // std::function otherwise, and T comes from the default or from the call.
    template <class T = fPAccount>
    void pressPayKey(std::type_identity_t<std::function<void(T&)>> use) {
        prompts.expectWindow<T>(std::move(use));
        press(Qt::Key_F1);
    }

    // Keys typed after a swipe go to the months of instalment: "\n" alone leaves them empty for a
    // single payment, "3\n" asks for three. A message, if given, is expected after the card
    // window.
    void presentCard(const QString& keys, const QString& message = {}) {
        prompts.expectWindow<CardWindow>([&](CardWindow&) { type(keys); });
        if (!message.isEmpty())
            prompts.expectMessage(message);
        press(Qt::Key_F9);
    }

    // Only prepares the answer; the window opens with a later key.
    void giveReceiptNumber() {
        prompts.expectWindow<FrmVan_CashNum>([](FrmVan_CashNum& window) {
            fill(window, "htField0", "01012345678");
            click(window, "btnOK");
        });
    }

    // Goes straight to cancelApproval(), past the cancel window, as if the card had been cancelled
    // elsewhere. The ASSERT ends this helper, not the calling test.
    void cancelCard(const QString& approvalNumber, double amount) {
        ASSERT_TRUE(cancelApproval({VanKind::CardCancel, track, approvalNumber, "2024-03-15", amount, 0}));
    }

    // Runs of spaces are reduced to one and the ends trimmed, so the expected lines need not
    // repeat the padding of the columns.
    QStringList slip(size_t index) const {
        QStringList lines = printers.printed.at(index).lines();
        for (QString& line : lines)
            line = line.simplified();
        return lines;
    }

    VanSimulator simulator;
};

TEST_F(CardPayment, OnlyAnApprovalCompletesTheSaleAndPrintsItsSlips) {
    ringUp();
    pressPayKey([&](fPAccount& account) {
        // Neither a refusal nor an unreadable answer may leave a trace: the sale stays open
        // (now_state 1), no request is stored and the full 22,000 is still due. Neither uses up an
        // approval number either, so the third attempt gets 30000001.
        for (const char* failure : {"decline", "garbled"}) {
            simulator.next(failure);
            presentCard(swipe + "\n", "정상적으로 승인받지 못했습니다");
            EXPECT_EQ(rowsOf("SELECT now_state, card_price, (SELECT count(*) FROM vanindata) FROM sale"),
                      QStringList{"1|0|0"});
            EXPECT_EQ(control<HCText>(account, "htCash").value(), 22'000);
        }
        // Covers the whole amount, so the sale completes and the window needs no Escape.
        presentCard(swipe + "3\n");
    });
    EXPECT_TRUE(simulator.sent().last().contains(track));
    EXPECT_EQ(rowsOf("SELECT now_state, cash_price, card_price, card_num FROM sale"),
              QStringList{"0|0|22000|9410-12**-****-9012"});
    EXPECT_EQ(
        rowsOf("SELECT i.fcode, cardno, cardgu, price, vat, allot, o.agreeno FROM vanindata AS i, vanoutdata AS o"),
        QStringList{sale + "|941012******9012|A|22000|0|03|30000001"});
    const QString log = simulator.paymentLog();
    // Three attempts, each with one entry for either direction.
    EXPECT_EQ(log.count(" IN:") + log.count(" OUT:"), 6);
    EXPECT_FALSE(log.contains(cardNumber));

    ASSERT_EQ(printers.printed.size(), 3u);
    EXPECT_THAT(slip(1), IsSupersetOf({"카드번호 : 9410-12**-****-9012", "승인금액 : 22,000", "할부개월 : 03",
                                       "승인번호 : 30000001"}));
    // Reprinting adds two sheets, and the slip among them, at index 4, must equal the first one
    // line by line.
    reprintSale(sale);
    ASSERT_EQ(printers.printed.size(), 5u);
    EXPECT_EQ(slip(4), slip(1));
}

TEST_F(CardPayment, AnApprovedPartSurvivesReopeningAndTheRestGetsACashReceipt) {
    // Without a sales receipt the card slip is sheet 0 and the cash receipt sheet 1.
    SaveOption("영수증매수", "0");
    SaveOption("신용카드매수", "1");
    SaveOption("현금영수증매수", "1");
    ringUp();
    pressPayKey([&](fPAccount& account) {
        // 30,000 is more than the 22,000 due, so a message comes in place of the card window.
        fill(account, "htCard", "30000");
        prompts.expectMessage("합계금액보다 많습니다");
        press(Qt::Key_F9);
        fill(account, "htCard", "11000");
        // Number, expiry and months typed by hand. Such a card is stored with "@" in cardgu, a
        // swiped one with "A".
        presentCard("9410-1234-5678-9012\n2712\n\n");
        press(Qt::Key_Escape);
    });
    pressPayKey([&](fPAccount&) {
        // 20,000 in cash covers the 11,000 still due, which leaves nothing for a card.
        type("20000");
        prompts.expectMessage("승인받을 금액이 없습니다.");
        press(Qt::Key_F9);
        giveReceiptNumber();
        press(Qt::Key_F10);
    });
    // The cash receipt is for the 11,000 that the sale takes in cash, not for the 20,000 handed
    // over.
    EXPECT_EQ(rowsOf("SELECT cashcard, cardgu, yearmon, price, vat FROM vanindata"),
              (QStringList{"0|@|2712|11000|0", "2|@||11000|0"}));
    EXPECT_EQ(rowsOf("SELECT now_state, cash_price, card_price FROM sale"), QStringList{"0|11000|11000"});
    ASSERT_EQ(printers.printed.size(), 2u);
    EXPECT_THAT(slip(0), IsSupersetOf({"할부개월 : 일시불", "승인번호 : 30000001"}));
    EXPECT_THAT(slip(1), IsSupersetOf({"<현금 영수증(소득공제)>", "확인번호 : 010-****-5678", "승인번호 : 30000002"}));

    // The sale is complete and has its cash receipt. Declining a second one must send nothing, so
    // the simulator still counts two requests.
    prompts.expectWindow<fPAccount>([&](fPAccount&) {
        prompts.expectNo("이미 현금영수증이 발급된 거래입니다.");
        press(Qt::Key_F10);
        press(Qt::Key_Escape);
    });
    takePayment(sale, nullptr);
    EXPECT_EQ(simulator.sent().size(), 2);
}

TEST_F(CardPayment, AnApprovalThatTheSaleCouldNotStoreIsNotChargedAgain) {
    ringUp();
    pressPayKey([&](fPAccount& account) {
        fill(account, "htCard", "5000");
        // The card is approved and then the sale's own row cannot be updated. The failure is
        // lifted before the window closes, so that the rest of the test can write again.
        failStatements("UPDATE sale");
        presentCard(swipe + "\n", statementFailure);
        stopFailing();
        press(Qt::Key_Escape);
    });
    // The reopened window must find the 5,000 elsewhere than in the sale's row, and so takes
    // 17,000 in cash.
    pressPayKey([](fPAccount&) { type("\n"); });
    EXPECT_EQ(rowsOf("SELECT now_state, cash_price, card_price, card_num FROM sale"),
              QStringList{"0|17000|5000|9410-12**-****-9012"});
}

// One copy, unless the till prints no card slips at all.
TEST_F(CardPayment, CancellingAPartlyPaidCartPrintsTheApprovalToCancel) {
    // Runs twice, first with a printer and a slip count above 0, then without either.
    const auto cancelAPartlyPaidCart = [&] {
        ringUp();
        pressPayKey([&](fPAccount& account) {
            fill(account, "htCard", "5000");
            presentCard(swipe + "\n");
            press(Qt::Key_Escape);
        });
        // Cancelling the cart does not give the money back on the card, so the cashier is told the
        // amount and needs the slip with its approval number.
        prompts.expectYes("5,000원은 따로 취소해야 합니다.");
        press(Qt::Key_Escape);
    };
    cancelAPartlyPaidCart();
    ASSERT_EQ(printers.printed.size(), 1u);
    EXPECT_THAT(slip(0), Contains("승인번호 : 30000001"));

    // Nor the notice of a missing printer, which would advise the count that is already set.
    SaveOption("신용카드매수", "0");
    printers.installed.clear();
    cancelAPartlyPaidCart();
    EXPECT_EQ(printers.printed.size(), 1u);
}

TEST_F(CardPayment, ACancelledCardNoLongerPaysItsSale) {
    const auto header = [] { return rowsOf("SELECT now_state, cash_price, card_price, card_num FROM sale"); };
    ringUp();
    pressPayKey([&](fPAccount& account) {
        fill(account, "htCard", "5000");
        presentCard(swipe + "\n");
        press(Qt::Key_Escape);
    });
    // The cancellation uses up 30000002, which is why the next approval is 30000003.
    cancelCard("30000001", 5000);
    pressPayKey([&](fPAccount&) { presentCard(swipe + "\n"); });
    // The whole 22,000 is asked for, not 17,000: the cancelled 5,000 no longer counts.
    EXPECT_EQ(g_tVanReq.sPrice, "22000");
    EXPECT_EQ(header(), QStringList{"0|0|22000|9410-12**-****-9012"});

    const auto settleAgain = [](const Tenders& tenders) {
        Settlement settlement(sale);
        settlement.offer(tenders);
        settlement.complete();
    };
    // Cash cannot replace the 22,000 while its approval stands.
    EXPECT_THROW(settleAgain({.cash = 22'000}), Refusal);
    cancelCard("30000003", 22'000);
    // No approval stands behind this amount. It counts as charged to a card, but it can be
    // replaced by cash afterwards, which also clears the card number.
    settleAgain({.card = 22'000}); // on a separate terminal
    EXPECT_EQ(Settlement(sale).cardCharged(), 22'000);
    settleAgain({.cash = 22'000});
    EXPECT_EQ(header(), QStringList{"0|22000|0|"});
}

TEST_F(CardPayment, AnOlderSaleIsNotChargedAgainWhenItCouldNotStoreTheApproval) {
    // A stored sale of 1,100 with nothing paid yet. After the 500 on the card, 600 is due even
    // though the update of the sale failed.
    const QString code = addSale({{addProduct("콜라", 1100)}}, {{"ccode", addCustomer("김민준")}, {"cash_price", 0}});
    prompts.expectWindow<fPAccount>([&](fPAccount& account) {
        fill(account, "htCard", "500");
        failStatements("UPDATE sale");
        presentCard(swipe + "\n", statementFailure);
        stopFailing();
        press(Qt::Key_Escape);
    });
    takePayment(code, nullptr);
    EXPECT_EQ(Settlement(code).cashDue(), 600);
}

TEST_F(CardPayment, ACardSwipedIntoTheEntryLineIsNotSearchedFor) {
    ringUp();
    prompts.expectMessage("[카드 승인]을 누른 뒤");
    type(swipe);
}

TEST_F(CardPayment, ANewSaleDoesNotInheritTheApprovalOfADeletedOne) {
    // A request left behind under the code that the next sale would get. The new sale has to take
    // the following code, or it would appear to have 5,000 paid.
    db::insert("vanindata", {{"fcode", sale}, {"cashcard", "0"}, {"price", 5000}});
    ringUp();
    pressPayKey([](fPAccount&) { type("\n"); });
    EXPECT_EQ(rowsOf("SELECT code, card_price FROM sale"), QStringList{"240315010002|0"});
}

TEST_F(CardPayment, WithoutATerminalNumberNothingIsSent) {
    // Takes back the number that the fixture has set. Both the cancel window and the payment
    // window must stop before anything is sent.
    SaveOption("단말기번호", "");
    openWindow<fPMain1024>();
    pressPayKey<fPResultCancle>([&](fPResultCancle& window) {
        prompts.expectMessage("단말기가 설정되어 있지 않아");
        click(window, "btnCashOff");
        press(Qt::Key_Escape);
    });
    ringUp();
    pressPayKey([&](fPAccount&) {
        prompts.expectMessage("단말기가 설정되어 있지 않아");
        press(Qt::Key_F9);
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(simulator.sent(), QStringList{});
}

TEST_F(CardPayment, ThePayKeyOnAnEmptyCartCancelsACard) {
    // Even with this set to 2, the amount has to go out as 10000.
    g_nPriceDec = 2;
    openWindow<fPMain1024>();
    pressPayKey<fPResultCancle>([&](fPResultCancle& window) {
        type(swipe);
        // Going back to the field and pressing Enter must keep the swiped data: the field shows
        // the bare number, yet the whole track is sent.
        click(window, "htField0");
        type("\n30000009\n10000\n0\n");
        EXPECT_EQ(focusedName(), "btnCashCancle");
        EXPECT_EQ(control<HCText>(window, "htField0").text(), cardNumber);
        prompts.expectYes("정말 승인을 취소하시겠습니까?");
        prompts.expectMessage("승인번호 30000001\r\n 승인이 정상적으로 취소 되었습니다.");
        type("\t\n");
    });
    EXPECT_EQ(g_tVanReq.sPrice + ' ' + g_tVanReq.sCardData, "10000 " + track);
    // The request belongs to no sale, so fcode is empty. The table keeps the number of the
    // approval being cancelled, 30000009, while the slip shows that of the cancellation, 30000001.
    EXPECT_EQ(rowsOf("SELECT fcode, cashcard, agreeno, agreedate FROM vanindata"), QStringList{"|1|30000009|240315"});
    ASSERT_EQ(printers.printed.size(), 1u);
    EXPECT_THAT(slip(0), IsSupersetOf({"카드번호 : 9410-12**-****-9012", "유효기간 : 27년 12월", "취소금액 : 10,000",
                                       "할부개월 : 일시불", "취소승인번호 : 30000001"}));
}

TEST_F(CardPayment, ACancelledCardShowsAnExpiryOnlyWhenItHasOne) {
    for (const auto& [data, expiry] : {std::pair{track, QStringList{"유효기간 : 27년 12월"}}, {cardNumber, {}}}) {
        const auto cancelled = cancelApproval({VanKind::CardCancel, data, "30000009", "2024-03-15", 10'000, 0});
        ASSERT_TRUE(cancelled);
        // Leaves the slip printed next as the one at index 0 in both rounds.
        printers.printed.clear();
        printVanSlip(*cancelled, 1);
        EXPECT_EQ(slip(0).filter("유효기간"), expiry) << data;
        EXPECT_THAT(slip(0), Contains("카드번호 : 9410-12**-****-9012"));
    }
}

TEST_F(CardPayment, WithoutAPrinterTheMessageNamesTheNumberOfWhatWasToBePrinted) {
    const QString tail = " 필요 없으면 환경 설정 › 판매화면의 매수설정에서 ";
    printers.installed.clear();
    // No sales receipt is wanted, so the missing printer is noticed for the card slip, and the
    // message names the setting for that. The sale is complete all the same.
    SaveOption("영수증매수", "0");
    ringUp();
    prompts.expectWindow<fPAccount>([&](fPAccount&) { presentCard(swipe + "\n"); });
    prompts.expectMessage("카드 전표가" + tail + "신용카드 매수를 0으로");
    press(Qt::Key_F1);
    EXPECT_EQ(rowsOf("SELECT now_state, card_price FROM sale"), QStringList{"0|22000"});
    EXPECT_TRUE(printers.printed.empty());

    const std::pair<VanKind, QString> cases[]{{VanKind::CardApproval, "카드 전표가" + tail + "신용카드 매수를"},
                                              {VanKind::CardCancel, "카드 취소 전표가" + tail + "신용카드취소 매수를"},
                                              {VanKind::CashApproval, "현금영수증이" + tail + "현금영수증 매수를"}};
    for (const auto& [kind, message] : cases) {
        printers.installed = {"Receipt"}; // a printer that comes and goes is told of again
        EXPECT_TRUE(printVanSlip({.kind = kind, .amount = 1000}, 1));
        printers.installed.clear();
        // The message is expected once for two failed prints: the second returns false without
        // telling again. The print that worked before makes the notice due anew for each kind.
        prompts.expectMessage(message);
        EXPECT_FALSE(printVanSlip({.kind = kind, .amount = 1000}, 1));
        EXPECT_FALSE(printVanSlip({.kind = kind, .amount = 1000}, 1));
    }
}

TEST_F(CardPayment, ACashReceiptIsCancelledWithTheNumberLastTyped) {
    openWindow<fPMain1024>();
    // A notice of three lines, which has to end up above the closing lines of the slip.
    simulator.next("approve|notice=하나\\n둘\\n셋");
    pressPayKey<fPResultCancle>([&](fPResultCancle& window) {
        type(swipe);
        click(window, "btnCashCancle");
        // Changing to a cash receipt drops the swiped track, so that card data is not sent as the
        // customer's number.
        EXPECT_EQ(control<CardField>(window, "htField0").cardData(), "");
        type("01011112222\n");
        // Replaces the number entered just before. The slip must end in 5678, not in 2222.
        fill(window, "htField0", "01012345678\t30000009\n5000\n");
        prompts.expectYes("정말 승인을 취소하시겠습니까?");
        prompts.expectMessage("승인이 정상적으로 취소되었습니다.");
        click(window, "btnCashOff");
        // The window stays open after a cancellation, until Escape.
        EXPECT_TRUE(window.isLoaded());
        press(Qt::Key_Escape);
    });
    ASSERT_EQ(printers.printed.size(), 2u);
    EXPECT_THAT(slip(0), Contains("취소확인번호 : 010-****-5678"));
    EXPECT_EQ(slip(0).last(3), (QStringList{"*셋 *", QString(37, '-'), "정성을 다하겠습니다."}));
}

} // namespace
