/*
 * Drives the sale screen the way a cashier does, by typed keys, scans and clicks, and checks what
 * ends up on the screen, in the database and on the devices. The fixture puts the same three
 * products and one member into the shop, and the test bodies then open the screen and work on it.
 * Answers to message boxes and the handling of further windows are scripted before the key that
 * brings them up, since a window's callback runs while that key is still being handled. For the
 * same reason settings and ports are mostly prepared before the screen opens. In the sale table,
 * now_state reads 0 for a paid sale, 1 for one still open and 2 for a held one.
 */
#include "common/input_box.h"
#include "common/messages.h"
#include "controls/pos/message_box.h"
#include "core/balances.h"
#include "core/calls.h"
#include "core/display_mode.h"
#include "core/stock.h"
#include "core/till_state.h"
#include "masterdata/products/product_store.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/text/cp949.h"
#include "pos/lookup/find_or_add.h"
#include "pos/lookup/quick_customer.h"
#include "pos/lookup/quick_product.h"
#include "pos/lookup/search_windows.h"
#include "pos/payment/cancel_window.h"
#include "pos/payment/payment_window.h"
#include "pos/sale/held_sales_window.h"
#include "pos/sale/sale_screen.h"
#include "support/fake_display.h"
#include "support/fake_ports.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"
#include "support/ways_in.h"

#include <QMessageBox>
#include <QProcess>
#include <QScopedValueRollback>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

// The last digit of these three is a valid EAN-13 check digit. For the cola the weighted sum is
// 8+24+3+3 = 38, so the digit is 2; 8801000000013, used further down, differs only there and is
// refused.
const QString colaBarcode = "8801000000012";
const QString riceBarcode = "8801000000029";
const QString soapBarcode = "8801000000036";

// The products and the member are written by the member initialisers, in the order they are
// declared and before any test body runs, so expectations on rows of the product table list cola,
// rice, soap.
class SaleScreen : public ShopTest {
protected:
    SaleScreen() {
        g_sDispTotal = "합계금액";
        g_sDispThanks = "감사합니다";
    }

    static fPMain1024& screen() { return openWindow<fPMain1024>(); }
    static void setTillSetting(const QString& key, const QString& value) {
        settings::own().write("환경설정", key, value);
    }

    static QStringList shownLines() {
        const Sheet& sheet = control<Sheet>(g_frmPosMain(), "spList");
        QStringList rows;
        // Sheet rows count from 1 up to and including rowCount().
        for (int row = 1; row <= sheet.rowCount(); ++row)
            rows << rowText(sheet, row);
        return rows;
    }
    static QString shown(const char* label) { return control<QLabel>(g_frmPosMain(), label).text(); }
    // Reads the lines from the database instead of the grid, so a test can tell a line that is
    // merely shown from one that is stored.
    static QStringList storedLines() {
        return rowsOf("SELECT pname, price, qty FROM sale_detail WHERE code <> '0000'");
    }

    void payWith(std::function<void(fPAccount&)> use) {
        // The callback has to be queued before F1, because the key opens the window and the
        // payment is played inside it.
        prompts.expectWindow<fPAccount>(std::move(use));
        press(Qt::Key_F1);
    }

    // The trailing fields drive the sums below: mpointper 1 earns one percent in points, taxmode 0
    // makes the rice free of tax, and the soap has its barcode in bcode2 and earns nothing.
    const QString cola = addProduct("콜라", 1100, {{"bcode1", colaBarcode}, {"mpointper", 1}});
    const QString rice = addProduct("쌀", 20'000, {{"bcode1", riceBarcode}, {"taxmode", 0}, {"mpointper", 1}});
    const QString soap = addProduct("비누", 2200, {{"bcode2", soapBarcode}});
    const QString member = addCustomer("김민준", {{"card", "77"}, {"telno1", "02-123-4567"}, {"hno", "010-9999-1234"}});
};

TEST_F(SaleScreen, AWholeSaleByKeyboardAgreesWithHandSums) {
    FakePorts ports;
    FakePorts::Device& display = ports.plugIn("COM3");
    FakePorts::Device& drawer = ports.plugIn("LPT1");
    setTillSetting("DISPORT", "3");
    setTillSetting("금전함사용", "True");
    settings::own().write("Config", "DISPLAY_CHAR_LEN", 16);
    ReadOptions();
    // An opening balance of 1000 owed and 700 points, which the sale must add to rather than
    // replace.
    SaveCustBase(member, 1000, 700);
    // A price of 990 for this member only. It takes effect when the member is chosen, after the
    // cola was already rung up at 1,100.
    db::insert("special_price", {{"c_office", 1}, {"c_product", cola}, {"c_customer", member}, {"price", 990}});
    // A full message is 33 bytes: the leading \v and two lines of 16. The cut is made on the CP949
    // bytes, where a Hangul syllable takes two, and only then decoded.
    const auto displayed = [&] { return text::fromCp949(display.written.right(33)); };

    screen();
    // Two colas, one rice and one soap make 2,200 + 20,000 + 2,200 = 24,400. The second cola joins
    // the first one's line, so the display shows 2,200 for it.
    type(colaBarcode + "\n" + riceBarcode + "\n&" + soapBarcode + "\n" + colaBarcode + "\n");
    EXPECT_EQ(displayed(), "\v콜라       2,200합계금액  24,400");
    // The last scan left the cola line selected, so 5 becomes its quantity. Down then moves to the
    // rice, where F2 pressed on an empty entry takes the next number as the price, and Down again
    // reaches the soap, which is deleted.
    type("5\n");
    press(Qt::Key_Down);
    press(Qt::Key_F2);
    type("18000\n");
    press(Qt::Key_Down);
    prompts.expectYes("선택된 자료를 정말로 삭제 하시겠습니까?");
    press(Qt::Key_F4);
    type("\t\t77\n");
    // Choosing the member reprices the cola to 5 × 990 = 4,950, while the rice keeps the 18,000
    // entered by hand.
    EXPECT_EQ(shownLines(), (QStringList{"1|콜라||990|5|4,950", "2|쌀||18,000|1|18,000"}));
    EXPECT_EQ(shown("lblTotal") + ' ' + shown("lblCustPoint") + ' ' + shown("lblCustTel"), "22,950 700 02-123-4567");

    payWith([&](fPAccount&) {
        // 500 in points and 20,000 in cash leave 22,950 - 20,500 = 2,450, which goes on the
        // member's account once the question is answered.
        press(Qt::Key_F3);
        type("500\n20000");
        prompts.expectYes("2,450원을 외상으로");
        type("\n");
    });
    // Only the cola carries tax: 4,950 is 4,500 plus 450, and with the untaxed 18,000 the net is
    // 22,500. One percent of 22,950 earns 229 points, the fraction being dropped.
    EXPECT_EQ(rowsOf("SELECT now_state, ccode, tprice, tax, total, cash_price, mpoint_m, mpoint_p, credit FROM sale"),
              QStringList{"0|" + member + "|22500|450|22950|20000|500|229|2450"});
    EXPECT_EQ(rowsOf("SELECT nstock FROM product WHERE code <> '000000'"), (QStringList{"-5", "-1", "0"}));
    EXPECT_EQ(GetProdStock(cola), -5);
    // 1,000 from before plus the 2,450 now left unpaid; the points below are 700 - 500 + 229 =
    // 429.
    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 3450);
    EXPECT_EQ(GetCustPoint(member), 429);
    EXPECT_EQ(drawer.written, "\x1B\x70\x30\x5A\x5A");
    EXPECT_EQ(shown("lblCustName"), "일반고객");

    ASSERT_EQ(printers.printed.size(), 1u);
    printers.printed[0].savePdf(scratchPath("receipt.pdf"));
    QProcess reader;
    reader.start("pdftotext", {"-layout", scratchPath("receipt.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished());
    // The font's blank reads back as a control character.
    const std::string receipt = QString::fromUtf8(reader.readAll()).remove(' ').remove('\1').toStdString();
    for (const char* line : {"콜라99054,950\n", "*쌀18,000118,000\n", "부가세450\n", "합계금액22,950\n",
                             "포인트사용500\n", "현금20,000\n", "외상2,450\n", "누적포인트429\n", "외상잔액3,450\n"})
        EXPECT_THAT(receipt, HasSubstr(line));

    type(soapBarcode + "\n");
    // 10,000 is handed over for 2,200. The change of 7,800 is shown, but cash_price must hold the
    // 2,200 kept and not the amount handed over.
    payWith([](fPAccount&) { type("10000\n"); });
    EXPECT_EQ(shown("lblTotal"), "7,800");
    EXPECT_EQ(displayed(), "\v거스름돈   7,800   감사합니다   ");
    EXPECT_THAT(printers.printed.back().texts().join('\n').remove(' ').toStdString(), HasSubstr("거스름돈7,800"));
    EXPECT_EQ(rowsOf("SELECT cash_price FROM sale WHERE ccode = '000000'"), QStringList{"2200"});
    EXPECT_EQ(focusedName(), "txtInput");
}

TEST_F(SaleScreen, TwoHundredScansWithoutAPauseAreAllCounted) {
    const PseudoTerminal scanner("COM1");
    setTillSetting("SCANPORT", "1");
    const QString pair = colaBarcode + "\n" + riceBarcode + "\n";
    const Cart& cart = screen().cart();

    // The pair holds two scans, so this is 200 scans without a pause. Repeated products add to
    // their line, which leaves two lines of 100 and not 200 lines.
    type(pair.repeated(100));
    EXPECT_EQ(storedLines(), (QStringList{"콜라|1100|100", "쌀|20000|100"}));

    // chopped(2) takes off the final \r\n, so the last barcode arrives with no end mark and still
    // has to be counted.
    scanner.send(pair.repeated(100).replace("\n", "\r\n").chopped(2).toLatin1()); // the last one ends by a pause
    // Serial data comes in through the event loop, so the test waits for it. Rice is the last
    // product sent, so its reaching 200 means everything before it was taken too.
    EXPECT_TRUE(waitUntil([&] { return cart.quantityOf(rice) == 200; }, 30'000));
    EXPECT_EQ(storedLines(), (QStringList{"콜라|1100|200", "쌀|20000|200"}));
}

TEST_F(SaleScreen, ScansDuringAMessageWaitForIt) {
    FakePorts ports;
    FakePorts::Device& scanner = ports.plugIn("COM1");
    setTillSetting("SCANPORT", "1");
    settings::own().write("시리얼설정", "패리티", 1);
    const Cart& cart = screen().cart();
    // The setting 1 must reach the port as odd parity, and the port is opened together with the
    // screen.
    EXPECT_EQ(scanner.line.parity, QSerialPort::OddParity);

    // The real box is needed here, since it is the box that gets the keys.
    struct RealBoxes : ScriptedPrompts {
        // Shows the message's real window in place of a scripted answer, which lets expectWindow
        // below get hold of it.
        ui::Answer message(const ui::Message& message) override { return message.presenter(message); }
    } boxes;
    const sys::Override<ui::Prompts> seam(boxes);
    boxes.expectWindow<fPMsgBox>([&](fPMsgBox& box) {
        // A barcode and then a card swipe in track 2 form, from ; to ?. Only the barcode may
        // become a line, so with the rice from the serial scanner the cart ends at two.
        type(colaBarcode + "\n;9410123456789012=27122011234?\n");
        scanner.send(riceBarcode.toLatin1() + '\r');
        // Lets pending events run first; without this the cart would be empty simply because
        // nothing had been delivered yet.
        settle();
        EXPECT_TRUE(cart.isEmpty());
        click(box, "cmdMsg0");
    });
    // The wrong check digit brings up the message during which the other scans arrive.
    type("8801000000013\n");
    EXPECT_TRUE(waitUntil([&] { return cart.lines().size() == 2; }));
    EXPECT_EQ(storedLines(), (QStringList{"콜라|1100|1", "쌀|20000|1"}));
}

TEST_F(SaleScreen, AScanDoesNotAnswerAMessageThatCameWhileNothingWasAtWork) {
    const Cart& cart = screen().cart();
    RealBoxPrompts boxes; // a standard box, as the start's check of the file shows one after a quick login
    // A barcode may hold letters, and be of any length.
    addProduct("라벨", 500, {{"bcode1", "LB-2024a"}});
    addProduct("껌", 300, {{"bcode1", "1234"}});
    boxes.whileOpen = [&](QMessageBox& box) {
        // Three scans, each with its Enter. The box must stay open, and the cart empty, until the
        // Return pressed below; only then are the scans rung up.
        type(colaBarcode + "\nLB-2024a\n1234\n");
        ASSERT_TRUE(box.isVisible()) << "a scan's Enter answered it";
        EXPECT_TRUE(cart.isEmpty());
        press(Qt::Key_Return); // the cashier's own
        EXPECT_FALSE(box.isVisible());
    };
    const sys::Override<ui::Prompts> seam(boxes);
    // The zero timer opens the box from the event loop and not from within a key's handling, which
    // is the case this test is about.
    QTimer::singleShot(0, [] { MsgWarn("DB 파일이 손상되었습니다."); });
    EXPECT_TRUE(waitUntil([&] { return cart.lines().size() == 3; }));

    // The touch screens' box, as a scanner that has come loose shows one, takes no Enter, and a scan in it waits too.
    // A letter typed into it and left there by a click is no part of the next box's scan.
    boxes.expectWindow<fPMsgBox>([&](fPMsgBox& box) {
        type(riceBarcode + "\nx");
        EXPECT_EQ(cart.lines().size(), 3);
        click(box, "cmdMsg0");
    });
    QTimer::singleShot(0, [] { PosMsgInfo("스캐너 연결이 끊어졌습니다."); });
    EXPECT_TRUE(waitUntil([&] { return cart.lines().size() == 4; }));

    // Space on the focused button still answers.
    boxes.expectWindow<fPMsgBox>([&](fPMsgBox& box) {
        // The Enter belongs to the scan and is held back with it, whereas the Space after it is a
        // key of its own and presses the button. The soap is still added afterwards as the fifth
        // line.
        type(soapBarcode + "\n ");
        EXPECT_FALSE(box.isVisible());
    });
    QTimer::singleShot(0, [] { PosMsgYesNo("스캐너를 다시 찾을까요?"); });
    EXPECT_TRUE(waitUntil([&] { return cart.lines().size() == 5; }));
    EXPECT_EQ(storedLines(), (QStringList{"콜라|1100|1", "라벨|500|1", "껌|300|1", "쌀|20000|1", "비누|2200|1"}));
}

// A person's keys are no scan: a letter answers a box a moment later, as it does over any window, and an input box
// takes what is typed, however quickly.
TEST_F(SaleScreen, APersonsOwnKeysStillAnswerAMessage) {
    const Cart& cart = screen().cart();
    RealBoxPrompts boxes;
    const sys::Override<ui::Prompts> seam(boxes);
    boxes.whileOpen = [&](QMessageBox& box) {
        press(Qt::Key_N);
        // Waits up to two seconds, as a letter is acted on only after a moment. If it never is,
        // the box is closed by hand, because MsgYesNo would otherwise not return and the run would
        // hang.
        if (!waitUntil([&] { return !box.isVisible(); }, 2000)) {
            ADD_FAILURE() << "the letter did not answer it";
            box.close();
        }
    };
    EXPECT_FALSE(MsgYesNo("영수증을 출력할까요?"));

    boxes.expectWindow<InputBox>([](InputBox&) { type("1234\n"); });
    EXPECT_EQ(askText("수량"), "1234");
    // Gives any keys held back time to come out, so that an empty cart proves the 1234 went to the
    // input box alone.
    settle();
    EXPECT_TRUE(cart.isEmpty());
}

TEST_F(SaleScreen, BadEntriesGetAMessageAndLeaveTheCart) {
    g_sEBalanceCode = "22";
    screen();
    prompts.expectMessage("먼저 상품을 입력하세요.");
    // A number with no line to apply it to is refused, and the cola after it is added as usual.
    type("3\n" + colaBarcode + "\n");

    prompts.expectNo("[8809999999997]은(는) 등록된 상품(이)가 아닙니다.");
    type("8809999999997\n");
    prompts.expectMessage("올바른 바코드가 아닙니다");
    type("8801000000013\n");
    prompts.expectMessage("[2200001]은(는) 등록된 저울 상품이 아닙니다.");
    // A scale label: 2200001 is the product, 03450 the price and 1 the check digit. The prefix 22
    // set above marks it as one, and here no product has that code.
    type("2200001034501\n");
    prompts.expectMessage("수량은 0보다 크고");
    type("0\n");
    prompts.expectMessage("수량은 0보다 크고");
    // With nothing typed, F3 makes the next entry a quantity. The rice barcode is therefore
    // refused as a count and adds no line.
    press(Qt::Key_F3);
    type(riceBarcode + "\n");
    // The insert of the rice line now fails, and the line must be absent from the grid as well as
    // from the table.
    failStatements("INSERT INTO sale_detail");
    prompts.expectMessage(statementFailure);
    type(riceBarcode + "\n");
    stopFailing();

    EXPECT_EQ(shownLines(), QStringList{"1|콜라||1,100|1|1,100"});
    EXPECT_EQ(storedLines(), QStringList{"콜라|1100|1"});
    EXPECT_EQ(control<HCText>(g_frmPosMain(), "txtInput").text(), "");
}

TEST_F(SaleScreen, ScaleLabelsAndPriceOptions) {
    addProduct("삼겹살", 100, {{"bcode1", "2200001"}});
    SaveOption("단가변경구분", "1");
    SaveOption("상품단가변경", "1");
    g_sEBalanceCode = "22";
    screen();
    // Each label brings its own price, 3,450 in place of the product's 100, and equal labels stay
    // separate lines instead of adding up. The trailing 10 is left in the entry for F2.
    type("2200001034501\n2200001034501\n" + colaBarcode + "\n10");
    prompts.expectYes("상품의 기초단가도 변경 하시겠습니까?");
    press(Qt::Key_F2);
    // With 단가변경구분 at 1 the entry is a percentage off: 1,100 less 10 percent is 990. The Yes given
    // above writes that price to the product too.
    EXPECT_EQ(storedLines(), (QStringList{"삼겹살|3450|1", "삼겹살|3450|1", "콜라|990|1"}));
    EXPECT_EQ(rowsOf({"SELECT sprice FROM product WHERE code = ?", cola}), QStringList{"990"});
}

// A branch's till changes the price of the sale, but not that of a product of the head office's class.
TEST_F(SaleScreen, APriceChangeKeepsTheProductOfAnotherOffice) {
    logInAs(addStaff("KIM", {{"ocode", addOffice("지점")}}));
    SaveOption("상품단가변경", "1");
    screen();
    // 단가변경구분 is not set in this test, so F2 takes 990 as the price itself.
    type(colaBarcode + "\n990");
    prompts.expectYes("상품의 기초단가도 변경 하시겠습니까?");
    prompts.expectMessage("다른 지점의 상품은 수정할 수 없습니다.");
    press(Qt::Key_F2);
    EXPECT_EQ(storedLines(), QStringList{"콜라|990|1"});
    EXPECT_EQ(rowsOf({"SELECT sprice FROM product WHERE code = ?", cola}), QStringList{"1100"});
}

TEST_F(SaleScreen, AKilledProgramComesBackWithItsCart) {
    const pid_t till = fork();
    if (till == 0) {
        // The child opens the database for itself and does not work on the connection inherited
        // from the parent.
        OpenDB(g_sDBFile, g_sDBPassword);
        Cart cart;
        cart.setCustomer(member);
        cart.add(cola);
        cart.setQuantity(cart.add(rice), 3);
        // The soap is added inside a transaction that is never committed, so it must not come
        // back, while the earlier lines must.
        const db::Transaction unfinished;
        cart.add(soap);
        // SIGKILL cannot be caught: no destructor or exit handler runs, and the child never gets
        // to the part of the test meant for the parent.
        raise(SIGKILL);
    }
    // The child has to be gone before the screen opens and reads the cart it left.
    waitpid(till, nullptr, 0);

    screen();
    EXPECT_EQ(shownLines(), (QStringList{"1|콜라||1,100|1|1,100", "2|쌀||20,000|3|60,000"}));
    EXPECT_EQ(shown("lblCustName"), "김민준");
}

TEST_F(SaleScreen, PayingTwiceCompletesOneSaleThoughEveryDeviceIsDead) {
    FakePorts ports;
    ports.plugIn("LPT1").refusesWrites = true;
    printers.fails = true;
    setTillSetting("DISPORT", "3");
    setTillSetting("금전함사용", "True");
    // DISPORT names COM3, but only LPT1 is plugged in, so the display is reported as soon as the
    // screen opens.
    prompts.expectMessage("고객표시기를 사용할 수 없습니다.");
    screen();
    type(colaBarcode + "\n");

    prompts.expectMessage("cmdOpenCashDrawer_Click");
    payWith([&](fPAccount& account) {
        prompts.expectMessage(""); // the printer's
        // F1 completes the sale in spite of both device errors. The click that follows is the
        // second attempt, and it must not store another sale.
        press(Qt::Key_F1);
        control<QPushButton>(account, "btnOK").click();
    });
    // The cart is empty by now, so F1 opens this window and not the payment window.
    prompts.expectWindow<fPResultCancle>([](fPResultCancle&) { press(Qt::Key_Escape); });
    press(Qt::Key_F1);
    EXPECT_EQ(rowsOf("SELECT now_state, cash_price FROM sale"), QStringList{"0|1100"});
    EXPECT_EQ(shownLines(), QStringList{});
}

TEST_F(SaleScreen, ATillWithoutAPrinterSaysSoOnce) {
    // Sells one cola, scripting a message only when a text is given; a call without one stands for
    // a sale that passes in silence.
    const auto sell = [&](const QString& message = {}) {
        type(colaBarcode + "\n");
        payWith([&](fPAccount&) {
            if (!message.isEmpty())
                prompts.expectMessage(message);
            type("\n");
        });
    };
    printers.installed.clear();
    SaveOption("영수증매수", "0");
    screen();
    // With zero receipt copies no printer is needed, so its absence is not mentioned and the one
    // notice is still to come.
    sell();
    SaveOption("영수증매수", "1");
    sell("다시 알리지 않습니다.\r\n영수증이 필요 없으면 환경 설정 › 판매화면의 매수설정에서 영수증 매수를 0으로");
    sell();
    EXPECT_EQ(rowsOf("SELECT count(*) FROM sale WHERE now_state = 0"), QStringList{"3"});

    // A receipt that prints makes the notice due again: when the printer disappears once more, the
    // next sale reports it and the one after that does not.
    printers.installed = {"Receipt"};
    sell();
    EXPECT_EQ(printers.printed.size(), 1u);
    printers.installed.clear();
    sell("설치된 프린터가 없어");
    sell();
    EXPECT_EQ(printers.printed.size(), 1u);
}

// The receipt copies chosen are only remembered for the next sale: settings cut under a running till, which take no
// write, are told once and every sale goes on.
TEST_F(SaleScreen, ASettingThatCannotBeRememberedStopsNoSale) {
    SaveOption("영수증매수", "0");
    screen();
    const QString path = settings::own().path();
    // Keeps only the first 20 bytes of the settings file while the till is running.
    sys::writeFile(path, sys::readFile(path)->left(20));
    for (const bool first : {true, false}) {
        type(colaBarcode + "\n");
        payWith([&](fPAccount&) {
            if (first)
                prompts.expectMessage(path);
            type("\n");
        });
    }
    EXPECT_EQ(rowsOf("SELECT count(*) FROM sale WHERE now_state = 0"), QStringList{"2"});
}

TEST_F(SaleScreen, CardsAreConfirmedOrApprovedOnce) {
    SaveOption("영수증매수", "0");
    screen();
    type(riceBarcode + "\n");
    payWith([](fPAccount& account) {
        // An approved card payment must outlive the closed window. On reopening, the cash field
        // offers 20,000 - 5,000 = 15,000.
        account.addApprovedCard(5000, "1234-56**-****-3456");
        press(Qt::Key_Escape);
    });
    payWith([&](fPAccount& account) {
        EXPECT_EQ(control<HCText>(account, "htCash").value(), 15'000);
        // Two clicks make 2,000 in cash, so 20,000 - 5,000 - 2,000 = 13,000 is missing until F2
        // puts it on a card.
        click(account, "btnMoney1000");
        click(account, "btnMoney1000");
        prompts.expectMessage("13,000원 부족합니다");
        type("\n");
        press(Qt::Key_F2);
        prompts.expectNo("카드 금액 13,000원은 승인을 받지 않았습니다");
        type("\n\n");
        // The sale is confirmed but cannot be committed. The window must stay open with its
        // amounts so that the same Enter works once the database does, and the question is asked
        // again.
        failStatements("COMMIT");
        prompts.expectYes("별도 단말기");
        prompts.expectMessage(statementFailure);
        type("\n");
        stopFailing();
        prompts.expectYes("별도 단말기");
        type("\n");
    });
    // The two card amounts are stored as one, 5,000 approved plus 13,000 confirmed, under the
    // number of the approved card.
    EXPECT_EQ(rowsOf("SELECT now_state, cash_price, card_price, card_num FROM sale"),
              QStringList{"0|2000|18000|1234-56**-****-3456"});
}

TEST_F(SaleScreen, AReboundPayKeyKeepsItsMeaningInThePaymentWindow) {
    fPMain1024& till = screen();
    setTillSetting("계산", "0 113");
    // The screen is already open, so the new key binding applies only after a reload.
    till.reloadSettings();
    type(colaBarcode + "\n");
    prompts.expectWindow<fPAccount>([](fPAccount& account) {
        // F2 opens the payment window from the sale screen but, once inside, still puts the whole
        // amount on the card.
        press(Qt::Key_F2);
        EXPECT_EQ(account.settlement().tenders().card, 1100);
        press(Qt::Key_Escape);
    });
    press(Qt::Key_F2);
    EXPECT_EQ(rowsOf("SELECT now_state FROM sale"), QStringList{"1"});
}

TEST_F(SaleScreen, SettlingAnOlderSaleLeavesTheOpenCart) {
    const QString older = addSale({{rice}}, {{"ccode", member}, {"cash_price", 0}});
    screen();
    type(colaBarcode + "\n");
    for (const QString& code : {QString(), older}) {
        // The sale to settle is set before the window opens. The first round passes no code and
        // finds nothing to pay, even though a cart is open; the second pays the member's older
        // sale.
        ui::window<fPAccount>().SetFormMode(code);
        openWindow<fPAccount>();
        if (code.isEmpty())
            prompts.expectMessage("결제할 판매 내역이 없습니다.");
        type("\n");
    }
    // The older rice sale was entered with no cash, leaving 20,000 owed, and the payment brings
    // that to zero.
    EXPECT_EQ(GetCustBalance(member, TradeKind::Sale), 0);
    EXPECT_EQ(shownLines(), QStringList{"1|콜라||1,100|1|1,100"});
}

TEST_F(SaleScreen, SalesAreHeldResumedAndCancelledByTouch) {
    fPMain1024& till = screen();
    prompts.expectMessage("보류된 판매가 없습니다.");
    // The same button does two things: with lines in the cart it holds the sale, with an empty
    // cart it lists the held ones.
    click(till, "cmdHold");
    for (const QString& barcode : {colaBarcode, riceBarcode}) {
        type(barcode + "\n");
        click(till, "cmdHold");
    }
    prompts.expectWindow<HeldSalesWindow>([](HeldSalesWindow& held) {
        // The list starts at the rice, held last, so one step down picks the cola.
        click(held, "btnDown");
        click(held, "btnOK");
    });
    click(till, "cmdHold");
    EXPECT_EQ(shownLines(), QStringList{"1|콜라||1,100|1|1,100"});

    clickCell(control<Sheet>(till, "spList"), 1, 2);
    // Touching a line must give the focus back to the entry, or the next scan would go to the
    // grid.
    EXPECT_EQ(focusedName(), "txtInput");
    type("12");
    press(Qt::Key_Escape); // only empties the entry line
    prompts.expectYes("전체 취소 하시겠습니까?");
    press(Qt::Key_Escape);
    // The row left is the rice sale, still held. The cancelled cola sale leaves no row.
    EXPECT_EQ(rowsOf("SELECT now_state, total FROM sale"), QStringList{"2|20000"});
}

TEST_F(SaleScreen, UnknownProductsAreAddedAndSeveralMatchesOffered) {
    addProduct("콜라 제로", 1200, {{"hidden2", 1}});
    screen();
    prompts.expectYes("추가하시겠습니까?");
    prompts.expectWindow<fPProd_Save>([&](fPProd_Save&) {
        // The first F2 is pressed with no name filled in and must be refused with the editor still
        // open.
        prompts.expectMessage("상품명");
        press(Qt::Key_F2);
        type("콜라 라임\n\n1300");
        press(Qt::Key_F2);
    });
    type("8809999999997\n");
    EXPECT_EQ(rowsOf("SELECT gcode, pname, sprice, taxmode, hidden FROM product WHERE bcode1 = '8809999999997'"),
              QStringList{"0001|콜라 라임|1300|1|1"});

    prompts.expectWindow<fPProd_Search>([](fPProd_Search& search) {
        // 콜라 제로 matches the text as well but has hidden2 set, so it is not offered.
        EXPECT_EQ(columnText(*search.spList, search.ColName), "콜라|콜라 라임");
        type("\n");
    });
    type("\t콜라\n");
    EXPECT_EQ(storedLines(), (QStringList{"콜라 라임|1300|1", "콜라|1100|1"}));

    prompts.expectWindow<fPProd_Save>([&](fPProd_Save& editor) {
        fill(editor, "htField0", riceBarcode);
        prompts.expectMessage("이미 등록된 바코드입니다.");
        press(Qt::Key_F2);
        // The & typed before a code is not stored, as the 4001 below shows.
        fill(editor, "htField0", "&4001");
        press(Qt::Key_F2);
    });
    press(Qt::ALT | Qt::Key_S);
    // The stock is already -1 while the cart is still open, since a line takes its goods when it
    // is added; saving the product must not disturb that.
    EXPECT_EQ(rowsOf({"SELECT bcode1, mpointper, nstock FROM product WHERE code = ?", cola}), QStringList{"4001|1|-1"});
}

// A cashier asks the back office's right of the product list at every way into the product editor.
TEST_F(SaleScreen, ProductsAreAddedAndChangedOnlyWithTheRightOfTheProductList) {
    logInAs(addStaff("KIM", {{"auth", Authority::Seller}}));
    fPMain1024& till = screen();
    type(colaBarcode + '\n');
    expectEveryWayInAsks<fPProd_Save>(
        prompts, productRight,
        {
            straightIn("상품수정", [] { press(Qt::ALT | Qt::Key_S); }),
            straightIn("상품등록", [&] { click(till, "cmdAddProduct"); }),
            straightIn("검색 창의 상품등록",
                       [] {
                           auto& search = openWindow<fPProd_Search>();
                           click(search, "btnAdd");
                           search.forceClose();
                           // Returns to the sale screen, from which the next way in starts.
                           screen();
                       }),
            afterYes(prompts, "등록되지 않은 바코드", "추가하시겠습니까?", [] { type("8809999999997\n"); }),
        });
    // A single row after four ways in shows that they all ask for the same right.
    EXPECT_EQ(rowsOf("SELECT menuid, menuname FROM menu"), QStringList{"MNUPRODUCT|상      품      관리(&P)"});
    EXPECT_EQ(shownLines(), QStringList{"1|콜라||1,100|1|1,100"});
}

// The same for the member form, with the right of the back office's customer list.
TEST_F(SaleScreen, MembersAreAddedAndChangedOnlyWithTheRightOfTheCustomerList) {
    logInAs(addStaff("KIM", {{"auth", Authority::Seller}}));
    fPMain1024& till = screen();
    // A member has to be chosen first, or there would be none for the edit button to open.
    type("\t\t77\n");
    expectEveryWayInAsks<fPCust_Save>(prompts, customerRight,
                                      {
                                          straightIn("회원수정", [&] { click(till, "cmdEditMember"); }),
                                          straightIn("회원등록", [&] { click(till, "cmdAddMember"); }),
                                          afterYes(prompts, "등록되지 않은 회원", "등록된 고객(이)가 아닙니다.",
                                                   [] { FindInListOrAdd(LookupKind::Customer, "1234560"); }),
                                      });
    EXPECT_EQ(rowsOf("SELECT menuid FROM menu"), QStringList{"MNUCUSTOMER"});
    EXPECT_EQ(rowsOf("SELECT count(*) FROM customer"), QStringList{"2"}); // the walk-in customer and 김민준
}

// The back office changes the product while the cashier corrects its price. The till's box gives 예 the focus, so
// Space, the cashier's answer, keeps the back office's change; 아니오 writes over it, and what the form does not
// show stays as stored.
TEST_F(SaleScreen, AProductCorrectedOverAnotherPcsChangeAsksFirst) {
    screen();
    type(colaBarcode + "\n");
    RealBoxPrompts boxes;
    const sys::Override<ui::Prompts> seam(boxes);
    const auto stored = [&] { return rowsOf({"SELECT sprice, bprice, bigo FROM product WHERE code = ?", cola}); };
    boxes.expectWindow<fPProd_Save>([&](fPProd_Save& editor) {
        // Written straight to the table while the editor is open, this stands for the change made
        // at another PC.
        db::exec({"UPDATE product SET sprice = 1300, bprice = 700, bigo = '백오피스' WHERE code = ?", cola});
        fill(editor, "htField3", "1200");
        boxes.expectWindow<fPMsgBox>([](fPMsgBox& box) {
            EXPECT_TRUE(control<QLabel>(box, "lblMsg").text().contains("다른 PC에서 변경한 내용을 불러오시겠습니까?"));
            EXPECT_EQ(focusedName(), "cmdMsg2");
            press(Qt::Key_Space);
        });
        press(Qt::Key_F2);
        ASSERT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.htField(fPProd_Save::Price)->value(), 1300);
        EXPECT_EQ(editor.htField(fPProd_Save::Memo)->Text(), "백오피스");
        EXPECT_EQ(stored(), QStringList{"1300|700|백오피스"});

        db::exec({"UPDATE product SET bprice = 800 WHERE code = ?", cola});
        // The price has to be entered again, because the reload replaced the 1,200 typed before
        // with 1,300.
        fill(editor, "htField3", "1200");
        boxes.expectWindow<fPMsgBox>([](fPMsgBox& box) { click(box, "cmdMsg3"); });
        press(Qt::Key_F2);
    });
    press(Qt::ALT | Qt::Key_S);
    // The cashier's 1,200 wins over 1,300, but the purchase price keeps the 800 written meanwhile,
    // as the form does not show it.
    EXPECT_EQ(stored(), QStringList{"1200|800|백오피스"});
}

// A price fix keeps what the form does not show, such as 비재고; a product added at the till is stock-managed.
TEST_F(SaleScreen, APriceFixAtTheTillKeepsWhatItsFormDoesNotShow) {
    db::exec({"UPDATE product SET hidden = 0 WHERE code = ?", cola});
    screen();
    type(colaBarcode + "\n");
    prompts.expectWindow<fPProd_Save>([&](fPProd_Save& editor) {
        fill(editor, "htField3", "1200");
        press(Qt::Key_F2);
    });
    press(Qt::ALT | Qt::Key_S);
    EXPECT_EQ(rowsOf({"SELECT sprice, hidden FROM product WHERE code = ?", cola}), QStringList{"1200|0"});
}

TEST_F(SaleScreen, KeepingAnotherPcsChangeToAMemberOrItsDeletionWritesNothing) {
    ui::window<fPCust_Save>().SetFormMode(EditMode::Edit, member);
    fPCust_Save& editor = openWindow<fPCust_Save>();
    db::exec({"UPDATE customer SET hno = '010-1111-2222' WHERE code = ?", member});
    fill(editor, "htField5", "단골");
    prompts.expectYes("다른 PC에서 이 자료가 변경되었습니다.");
    press(Qt::Key_F2);
    EXPECT_EQ(editor.htField(fPCust_Save::Mobile)->Text(), "010-1111-2222");
    // Taking the other PC's version drops the memo typed here, on the form as well as in the
    // table.
    EXPECT_EQ(editor.htField(fPCust_Save::Memo)->Text(), "");
    EXPECT_EQ(rowsOf({"SELECT hno, bigo FROM customer WHERE code = ?", member}), QStringList{"010-1111-2222|"});

    db::exec({"DELETE FROM customer WHERE code = ?", member});
    fill(editor, "htField5", "단골");
    prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.");
    press(Qt::Key_F2);
    // Saving must not bring the deleted member back as a new row.
    EXPECT_EQ(rowsOf({"SELECT count(*) FROM customer WHERE code = ?", member}), QStringList{"0"});
}

TEST_F(SaleScreen, CustomersAreFoundByTelephoneOrAdded) {
    addCustomer("박서연", {{"card", "770"}, {"telno4", "031-555-0000"}});
    EXPECT_EQ(FindInListOrAdd(LookupKind::Customer, "0315550000")->name, "박서연");
    EXPECT_EQ(FindInListOrAdd(LookupKind::Customer, "77")->code, member);

    for (const auto& [typed, name] : {std::pair{"1234560", "가"}, {"01012340000", "나"}}) {
        prompts.expectYes("등록된 고객(이)가 아닙니다.");
        prompts.expectWindow<fPCust_Save>([name = name](fPCust_Save&) {
            type(name);
            press(Qt::Key_F2);
        });
        // If nobody is returned, value_or supplies an empty entry, so the comparison fails instead
        // of reading an empty optional.
        EXPECT_EQ(FindInListOrAdd(LookupKind::Customer, typed).value_or(CodeName()).name, name);
    }
    // The one-character names single out the two customers added here. 1234560 was stored as a
    // card number and 01012340000 as a telephone number.
    EXPECT_EQ(rowsOf("SELECT card, replace(telno1, '-', ''), chk FROM customer WHERE length(tname) = 1"),
              (QStringList{"1234560||1", "|01012340000|1"}));
    EXPECT_TRUE(ui::loadedWindows().isEmpty());
}

TEST_F(SaleScreen, ACallerIsTakenOnlyIntoAnEmptyCart) {
    setTillSetting("CUSTEL", "False");
    fPMain1024& till = screen();
    // With no call waiting there is nothing to take. After the push below the waiting number is
    // matched to the member's hno, hyphens aside.
    EXPECT_FALSE(till.InputFromSeeID({}));
    PushSeeIDStanby("01099991234");
    EXPECT_TRUE(till.InputFromSeeID({}));
    EXPECT_EQ(shown("lblTelCaption") + shown("lblCustTel"), "폰 번호010-9999-1234");
    type(colaBarcode + "\n");
    // The cart now has a line, so even a number passed in directly is turned away.
    EXPECT_FALSE(till.InputFromSeeID("0212345678"));
}

TEST_F(SaleScreen, LowStockIsReportedOnceTheScanningPauses) {
    db::exec({"UPDATE product SET fstock = 5 WHERE code = ?", cola});
    // The stock starts at 6 and the limit is 5. Two scans bring it to 4, and the single message
    // must name that final figure.
    SaveInvnBase(cola, 6);
    screen();
    prompts.expectMessage("현재보유량 : 4");
    type(colaBarcode + "\n" + colaBarcode + "\n");
    EXPECT_TRUE(waitUntil([&] { return prompts.lastMessage().title == "재고 부족"; }));
}

TEST_F(SaleScreen, ItStartsTheCameraAndSwitchesASmallScreen) {
    FakeDisplay display({{{800, 600}}, {{1024, 768}}});
    // Makes the till believe it started on a screen 800 wide, and puts the global back when the
    // test ends.
    const QScopedValueRollback small(g_fOrgScreenWidth, 800.0);
    SaveOption("디스플레이설정", "1");
    setTillSetting("DoRoze", "/opt/viewer");
    screen().close();
    // value(0) yields a default entry when nothing was started, so the check fails instead of
    // reading past the list.
    EXPECT_EQ(launcher.started.value(0).program, "/opt/viewer");
    // Opening the screen asks for 1024 × 768 and closing it returns to 800 × 600, in that order.
    EXPECT_EQ(display.requested, (QList<devices::DisplayMode>{{{1024, 768}}, {{800, 600}}}));
}

} // namespace
