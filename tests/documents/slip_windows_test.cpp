/*
 * Drives the slip editor, slip list, payment and money slip windows by keyboard and mouse, then
 * compares the grid, the stored rows, stock and balances. A window opened from another one is
 * handled in a callback, which has to be registered with prompts before the key or click that
 * opens it; expected messages are queued the same way. Work done as PC "02" while a window is open
 * shows how the windows treat data that changed after they read it. Forced statement failures show
 * that books and grid stay as stored.
 */
#include "core/balances.h"
#include "core/trades.h"
#include "documents/documents_test.h"
#include "documents/money/money_slip_dialog.h"
#include "documents/slips/payment_dialog.h"
#include "documents/slips/slip_editor.h"
#include "documents/slips/slip_list.h"
#include "masterdata/products/product_picker.h"
#include "pos/payment/payment_window.h"
#include "support/other_pc_work.h"

using enum TradeKind;
using enum LineEdit::Field;
using testing::HasSubstr;

namespace {

// Shared base of the window tests. It sets a window's mode before showing it, so a test gets a
// window that is already on the wanted slip.
class SlipWindows : public DocumentsTest {
protected:
    // The mode's arguments differ by window: a kind, a slip code, or an edit mode with either, so
    // they are passed through as given.
    template <class T, class... Arguments>
    static T& open(const Arguments&... mode) {
        ui::window<T>().SetFormMode(mode...);
        return openWindow<T>();
    }

    static frmTrade_Detail& edit(TradeKind kind, const QString& code) {
        return open<frmTrade_Detail>(EditMode::Edit, kind, code);
    }
};

} // namespace

TEST_F(SlipWindows, APurchaseIsListedReopensTheSameAndGivesItsStockBack) {
    auto& list = open<frmTrade_Mst>(Purchase);
    QStringList rows;
    // The callback runs inside the F2 press below; rows outlives it because the reopened editor is
    // compared with it later.
    prompts.expectWindow<frmTrade_Detail>([&](frmTrade_Detail& editor) {
        EXPECT_EQ(editor.spList->rowCount(), 0);
        type("한빛\n콜라\n");
        // Two boxes of 12 make 24 cola, the stock checked after closing.
        enter(editor, 1, Boxes, "2");
        enter(editor, 2, Name, "우유");
        type("3\n");
        rows = {rowText(*editor.spList, 1), rowText(*editor.spList, 2)};
        // Cola is 24 x 500 = 12,000 plus 1,200 tax; milk is 3 x 1,500 = 4,500 without tax.
        // Together that gives 16,500, 1,200 and 17,700.
        EXPECT_TRUE(totals(editor).contains("16,500|1,200|17,700")) << totals(editor).toStdString();
        editor.close();
    });
    press(Qt::Key_F2);
    EXPECT_THAT(rowText(*list.spList, 1).toStdString(),
                HasSubstr("240315010001|2024-03-15|10:30:00|00|한빛유통|2|16,500|1,200|17,700|0|17,700"));
    EXPECT_EQ(stock(), "24|3");

    prompts.expectWindow<frmTrade_Detail>([&](frmTrade_Detail& editor) {
        // The first column is cut off on both sides, so the comparison covers the rest of the row.
        for (const int row : {1, 2})
            EXPECT_EQ(rowText(*editor.spList, row).section('|', 1), rows[row - 1].section('|', 1));
        // Another product in a filled row starts again at quantity 1: the 24 cola are taken back
        // out and milk goes from 3 to 4.
        enter(editor, 1, Name, "우유");
        EXPECT_EQ(stock(), "0|4");
        for (int line = 0; line < 2; ++line) {
            prompts.expectYes("선택된 내역을 삭제");
            prompts.expectNotice("삭제하였습니다");
            press(Qt::Key_F4);
        }
        // With both lines gone there is no row to delete, so F4 gives a message and asks nothing.
        prompts.expectMessage("삭제할 행을 먼저 선택하세요.");
        press(Qt::Key_F4);
        editor.close();
    });
    click(list, "btnRecEdit");
    EXPECT_EQ(stock(), "0|0");
    // Deleting its lines does not delete the slip, which stays listed with zero amounts.
    EXPECT_TRUE(rowText(*list.spList, 1).contains("한빛유통|0|0|0|0"));
}

TEST_F(SlipWindows, EachCellStoresWhatDependsOnIt) {
    auto& editor = edit(Sale, addSale({{cola, 1}}, {{"ccode", member}}));
    const db::Sql line = "SELECT pcode, boxqty, qty, price, tprice, tax, total, now_state FROM sale_detail"
                         " WHERE code = '0001'";
    // The edits build on one another, so their order matters: each expected row starts from what
    // the edit before it stored.
    const std::tuple<int, const char*, const char*> edits[]{
        {Boxes, "2", "|2|24|1100|24000|2400|26400|0"}, {Quantity, "3", "|0|3|1100|3000|300|3300|0"},
        {Price, "2200", "|0|3|2200|6000|600|6600|0"},  {Supply, "5000", "|0|3|2200|5000|600|5600|0"},
        {Vat, "7", "|0|3|2200|5000|7|5007|0"},
    };
    for (const auto& [column, typed, stored] : edits) {
        enter(editor, 1, column, typed);
        EXPECT_EQ(rowsOf(line), QStringList{cola + stored});
    }

    clickCell(*editor.spList, 1, Tick);
    EXPECT_EQ(stock(), "-3|0");
    prompts.expectNo("");
    enter(editor, 1, Name, "포장비");
    // After the No, the line stands under product code 000000 with quantity 1 and zero amounts, so
    // the 3 cola sold return to stock.
    EXPECT_EQ(rowsOf(line), QStringList{"000000|0|1|0|0|0|0|3"});
    EXPECT_EQ(stock(), "0|0");

    // An empty name opens the product picker; closing it without a choice leaves the cursor in the
    // same cell, ready for another try.
    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel& picker) { picker.close(); });
    enter(editor, 2, Name, "");
    EXPECT_EQ(editor.spList->activeCell(), (CellAddress{2, Name}));
}

TEST_F(SlipWindows, ClosingStoresTheOpenCellAndTheHeaderButNoHalfTypedCustomer) {
    auto& editor = edit(Purchase, addPurchase({{cola, 1}}, {{"ccode", supplier}}));
    control<hcDate>(editor, "hdField_1").setText("2024-03-01");
    control<ucFindBox>(editor, "fbCust").setText("한");
    clickCell(*editor.spList, 1, Quantity);
    // No Enter follows, so the 7 is still in the open cell when the window closes.
    type("7");
    editor.close();
    // The new date is stored, but the unfinished customer text does not replace the supplier the
    // slip had.
    EXPECT_EQ(rowsOf("SELECT dealdate, ccode, update_chk FROM buy"),
              QStringList{"2024-03-01|" + supplier + "|20240315 103000"});
    EXPECT_EQ(stock(), "7|0");
}

// As every time box reads it: what is no time is refused as typed, and a box that closing leaves so keeps the time.
TEST_F(SlipWindows, TheTimeIsReadAsEveryTimeBoxReadsIt) {
    const QString slip = addPurchase({{cola, 1}}, {{"ccode", supplier}});
    const auto storedTime = [&] { return db::value({"SELECT dealtime FROM buy WHERE code = ?", slip}).text(); };
    for (const auto& [typed, stored] : {std::pair{"930", "09:30:00"},
                                        {"123", "01:23:00"},
                                        {"1:02", "01:02:00"},
                                        {"9:30:15", "09:30:15"},
                                        {"12", "12:00:00"}}) {
        auto& editor = edit(Purchase, slip);
        fill(editor, "mtTime", typed);
        // The box must have the focus for the Tab to leave it, since leaving is what has the text
        // read.
        control<QWidget>(editor, "mtTime").setFocus();
        type("\t");
        EXPECT_NE(focusedName(), "mtTime") << typed;
        editor.close();
        EXPECT_EQ(storedTime(), stored) << typed;
    }
    // Hour 24, minute 60 and five digits are each refused.
    for (const char* typed : {"24", "1260", "12345"}) {
        auto& editor = edit(Purchase, slip);
        fill(editor, "mtTime", typed);
        control<QWidget>(editor, "mtTime").setFocus();
        prompts.expectMessage('[' + QString(typed) + "]는 시간형식이 아닙니다.");
        type("\t");
        // The refusal keeps the focus in the box so the text can be corrected.
        EXPECT_EQ(focusedName(), "mtTime") << typed;
        editor.close();
        // 12:00:00 is what the last round of the first loop stored, so this loop depends on that
        // one having run before it.
        EXPECT_EQ(storedTime(), "12:00:00") << typed;
    }
}

// Another PC changes the header while this one edits the lines.
TEST_F(SlipWindows, ClosingKeepsAnotherPcsChangeToTheHeaderUnlessTheUserWritesOverIt) {
    const QString slip = addPurchase({{cola, 1}}, {{"ccode", supplier}, {"dealdate", "2024-03-10"}});
    const auto stored = [&] { return rowsOf({"SELECT dealdate, cash_price FROM buy WHERE code = ?", slip}); };
    const auto redate = [&](const char* date) {
        onOtherPc("02", [&] { db::exec({"UPDATE buy SET dealdate = ? WHERE code = ?", date, slip}); });
    };
    const QString question = "다른 PC에서 이 자료가 변경되었습니다.";

    auto& editor = edit(Purchase, slip);
    redate("2024-03-05");
    enter(editor, 1, Quantity, "7"); // the header left as read here takes the other PC's date unasked
    editor.close();
    // The paid amount stays at 550, the price of the one cola first bought, although the quantity
    // is now 7.
    EXPECT_EQ(stored(), QStringList{"2024-03-05|550"});
    EXPECT_EQ(stock(), "7|0");

    auto& changed = edit(Purchase, slip);
    // Now both sides have changed the header, so closing has to ask whose version counts.
    control<hcDate>(changed, "hdField_1").setText("2024-03-02");
    redate("2024-03-06");
    prompts.expectNo(question);
    changed.close(); // stays, with the other PC's header on show
    ASSERT_TRUE(changed.isVisible());
    EXPECT_EQ(control<hcDate>(changed, "hdField_1").Text(), "2024-03-06");
    EXPECT_EQ(stored(), QStringList{"2024-03-06|550"});
    // The header on show now equals the stored one, so the second close asks nothing.
    changed.close();
    EXPECT_FALSE(changed.isVisible());

    auto& again = edit(Purchase, slip);
    onOtherPc("02", [&] { ASSERT_TRUE(savePurchasePayment({.slipCode = slip, .cash = 500})); }); // not the header
    control<hcDate>(again, "hdField_1").setText("2024-03-01");
    prompts.expectWindow<frmCount>([](frmCount& dialog) { dialog.close(); });
    press(Qt::Key_F6); // stores the header first, and this PC's own save is no change to it
    EXPECT_EQ(stored(), QStringList{"2024-03-01|500"});
    redate("2024-03-07");
    control<hcDate>(again, "hdField_1").setText("2024-03-02");
    // Yes writes this PC's date over the 2024-03-07 stored meanwhile, while the payment of 500
    // stays.
    prompts.expectYes(question);
    again.close();
    EXPECT_EQ(stored(), QStringList{"2024-03-02|500"});
}

TEST_F(SlipWindows, ClosingASlipThatAnotherPcDeletedSaysSoAndStoresNothing) {
    const QString slip = addPurchase({{cola, 1}}, {{"ccode", supplier}});
    auto& editor = edit(Purchase, slip);
    // Closing with a changed date has to write the header, which is where the missing slip is
    // noticed.
    onOtherPc("02", [&] { ASSERT_TRUE(DeleteTradeAndRestock(Purchase, slip)); });
    control<hcDate>(editor, "hdField_1").setText("2024-03-01");
    prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.");
    editor.close();
    // The slip is not created again by the close.
    EXPECT_EQ(rowsOf("SELECT code FROM buy"), QStringList{});
}

// The first refusal names the deletion; the editor then shows what is stored, nothing, and closes without a word.
TEST_F(SlipWindows, ALineOfASlipThatAnotherPcDeletedIsRefusedAndTheSlipLeavesTheEditor) {
    // Changing a stored line and adding a new one are separate ways of writing, and both have to
    // notice that the slip is gone.
    const std::pair<const char*, std::function<void(frmTrade_Detail&)>> writes[]{
        {"row 1's quantity", [](frmTrade_Detail& editor) { enter(editor, 1, Quantity, "5"); }},
        {"a new line", [](frmTrade_Detail& editor) { enter(editor, 2, Name, "우유"); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        const QString slip = addPurchase({{cola, 1}}, {{"ccode", supplier}});
        auto& editor = edit(Purchase, slip);
        onOtherPc("02", [&] { ASSERT_TRUE(DeleteTradeAndRestock(Purchase, slip)); });
        prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.");
        write(editor);
        // Reading both tables together shows that no line is left behind without its slip.
        EXPECT_EQ(rowsOf("SELECT code FROM buy UNION ALL SELECT gcode || code FROM buy_detail"), QStringList{});
        EXPECT_EQ(editor.spList->lastFilledRow(), 0);
        EXPECT_EQ(control<HCText>(editor, "htField_0").Text(), "");
        // No message is queued here, because the emptied editor has nothing left to store.
        editor.close();
        EXPECT_FALSE(editor.isVisible());
    }
}

TEST_F(SlipWindows, ARowStandsOnlyForTheLineItRead) {
    const QString slip = addPurchase({{cola, 1}}, {{"ccode", supplier}});
    auto& editor = edit(Purchase, slip);
    onOtherPc("02", [&] {
        ASSERT_TRUE(deleteSlipLine(Purchase, slip, "0001"));
        // The new line gets the freed number 0001, so the number alone no longer tells the two
        // lines apart. Without a further check the 5 meant for cola would land on milk.
        insertSlipLine(Purchase, slip, {.product = milk, .name = "우유", .quantity = 2});
    });
    prompts.expectMessage("자료 저장중 오류가 발생했습니다.");
    enter(editor, 1, Quantity, "5");
    EXPECT_EQ(rowsOf("SELECT code, pname, qty FROM buy_detail WHERE code <> '0000'"), QStringList{"0001|우유|2"});
    // After the refusal the grid is read again and shows the milk line in place of the cola it
    // held.
    EXPECT_EQ(columnText(*editor.spList, Name), "우유|");
    EXPECT_EQ(stock(), "0|2");
}

TEST_F(SlipWindows, AFailedWriteLeavesTheBooksAndTheGridAsStored) {
    auto& editor = open<frmTrade_Detail>(EditMode::Add, Sale);
    // Each pair names the statement made to fail and the messages expected for it. The blank after
    // "sale" keeps that entry from also meaning sale_detail, and COMMIT covers a failure after the
    // other writes went through.
    expectNothingStored({{"INSERT INTO sale ", "Master|실패"},
                         {"INSERT INTO sale_detail", "Master|실패"},
                         {"UPDATE product", "상품 데이타|실패"},
                         {"COMMIT", "자료 저장중 오류|실패"}},
                        {}, [&] { enter(editor, 1, Name, "콜라"); });
    // The slip is created along with its first line, so when that fails the editor must show
    // neither a line nor a slip number.
    EXPECT_TRUE(editor.spList->isRowEmpty(1));
    EXPECT_EQ(control<HCText>(editor, "htField_0").Text(), "");

    enter(editor, 1, Name, "콜라");
    const QString stored = rowText(*editor.spList, 1);
    // The same editor now holds a stored line, so a failed change or delete has something to lose.
    expectNothingStored({{"UPDATE sale_detail", "자료 저장중 오류"}, {"UPDATE product", "상품 데이타"}}, {},
                        [&] { enter(editor, 1, Name, "우유"); });
    expectNothingStored(
        {{"DELETE FROM sale_detail", "삭제도중"}, {"UPDATE product", "상품 데이타"}},
        [&] { prompts.expectYes("삭제하시겠습니까"); }, [] { press(Qt::Key_F4); });
    // The row must go back from the typed milk to the stored cola.
    EXPECT_EQ(rowText(*editor.spList, 1), stored);
}

TEST_F(SlipWindows, APurchasePaymentLowersTheSuppliersBalance) {
    addPurchase({{milk, 1, 1000}}, {{"ccode", supplier}, {"cash_price", 0}});
    auto& editor = open<frmTrade_Detail>(EditMode::Add, Purchase);
    type("한빛\n");
    // Choosing a supplier alone stores no purchase, so there is nothing to pay yet.
    prompts.expectMessage("매입이 등록되지 않아");
    press(Qt::Key_F6);

    enter(editor, 1, Name, "우유");
    // The 2 is left in the open cell; F6 has to store it for the dialog to count it.
    type("2");
    prompts.expectWindow<frmCount>([&](frmCount& dialog) {
        // 1,000 is still owed from the earlier slip, and 2 milk at 1,500 bring it to 4,000.
        EXPECT_EQ(control<HCText>(dialog, "htField_1").value(), 1000);
        EXPECT_EQ(control<HCText>(dialog, "htField_2").value(), 4000);
        type("2000\n500\n100\n");
        addPurchase({{milk, 1, 300}}, {{"ccode", supplier}, {"cash_price", 0}}); // moves no part of this payment
        prompts.expectNotice("저장되었습니다");
        press(Qt::Key_F2);
    });
    press(Qt::Key_F6);
    // 4,000 - 2,000 - 500 - 100 = 1,400, plus the 300 bought while the dialog was open.
    EXPECT_EQ(GetCustBalance(supplier, Purchase), 1700);
}

// Without a slip read there is nothing to save: saving says so, writes nothing and keeps the entries.
TEST_F(SlipWindows, APaymentOfASlipNotFoundOrNotReadSavesNothing) {
    const QString slip = addPurchase({{milk, 1, 1000}}, {{"ccode", supplier}});
    for (const bool readFails : {false, true}) {
        SCOPED_TRACE(readFails ? "not read" : "not found");
        if (readFails) {
            failStatements("FROM buy");
            prompts.expectMessage("in procedure DispRec of Form frmCount");
        }
        auto& dialog = open<frmCount>(readFails ? slip : QString("240301019999"));
        // The failing read already gives its message while the dialog opens; an unknown code opens
        // without one.
        stopFailing();
        // Statements work again from here, so the refusal to save comes from the slip that was not
        // read and not from a failing write.
        const QStringList before = books();
        type("2000");
        prompts.expectMessage("수정된 내용이 없거나, 자료저장을 실패하였습니다.");
        press(Qt::Key_F2);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(books(), before);
        dialog.close();
    }
}

TEST_F(SlipWindows, ASalesSlipUsesTheSpecialPriceAndIsSettled) {
    db::insert("special_price",
               {{"c_office", 1}, {"c_customer", member}, {"c_product", cola}, {"price", 990}, {"sdate", "2024-01-01"}});
    auto& list = open<frmTrade_Mst>(Sale);
    prompts.expectWindow<frmTrade_Detail>([&](frmTrade_Detail& editor) {
        type("김민준\n콜라\n2"); // the quantity is still being typed
        // Registered inside the editor's callback, because the F6 pressed there is what opens the
        // account window.
        prompts.expectWindow<fPAccount>([&](fPAccount& account) {
            // 2 x 990 = 1,980: the special price replaces the usual 1,100, and the open quantity
            // was stored before this window came up.
            EXPECT_EQ(GetCustBalance(member, Sale), 1980);
            fill(account, "htCash", "2000\n");
        });
        press(Qt::Key_F6);
        editor.close();
    });
    press(Qt::Key_F2);
    // Of the 2,000 handed over, 1,980 is stored as cash, so the 20 above the total does not turn
    // into a credit for the customer.
    EXPECT_EQ(rowsOf("SELECT cash_price, credit, posno, now_state FROM sale"), QStringList{"1980|0|00|0"});
    EXPECT_EQ(GetCustBalance(member, Sale), 0);
    EXPECT_EQ(stock(), "-2|0");
    EXPECT_THAT(rowText(*list.spList, 1).toStdString(), HasSubstr("|1,980|1,980|0|"));
}

TEST_F(SlipWindows, PrintingFirstStoresTheOpenCell) {
    auto& editor = edit(Purchase, addPurchase({{cola, 1}}, {{"ccode", supplier}}));
    clickCell(*editor.spList, 1, Quantity);
    type("7");
    prompts.expectWindow<ui::Window>([&](ui::Window& preview) {
        // Checked while the preview is open: the 7 must be stored before it comes up, or the print
        // would show the old quantity.
        EXPECT_EQ(stock(), "7|0");
        preview.close();
    });
    press(Qt::Key_F7);
}

TEST_F(SlipWindows, NothingIsStoredWhenTheDaysCodesAreUsedUp) {
    // Takes the highest number four digits can hold, so the next slip of the day has no code.
    db::insert("sale", {{"code", "240315019999"}, {"ccode", member}, {"ocode", 1}, {"scode", 1}});
    const QStringList before = books();
    auto& editor = open<frmTrade_Detail>(EditMode::Add, Sale);
    // One failed entry gives these three messages in this order.
    for (const char* message : {"최대값을 넘어", "Master", "실패"})
        prompts.expectMessage(message);
    enter(editor, 1, Name, "콜라");
    EXPECT_EQ(books(), before);
}

TEST_F(SlipWindows, TheListFiltersSales) {
    const int branch = addOffice("지점");
    // The state of 3 is on the milk line, not on the slip, so the slip still counts as an ordinary
    // sale in the filters below.
    const QString walkIn = addSale({{cola, 1}, {milk, 1, {}, {{"now_state", 3}}}});
    const QString members = addSale({{cola, 2}}, {{"ccode", member}, {"bigo", "배달"}});
    const QString elsewhere = addSale({{cola, 1}}, {{"ocode", branch}, {"posno", "02"}});
    const QString returned = addSale({{cola, 1}}, {{"now_state", 3}});
    // This slip and the next appear in no expected list: one for its state of 2, the other for its
    // date the day before.
    addSale({{cola, 1}}, {{"now_state", 2}});
    addSale({{cola, 1}}, {{"dealdate", "2024-03-14"}});

    const Period today{sys::today(), sys::today()};
    const std::pair<SlipFilter, QStringList> cases[]{
        {{today}, {walkIn, members, elsewhere}},
        {{.period = today, .office = branch}, {elsewhere}},
        {{.period = today, .customer = member}, {members}},
        {{.period = today, .office = 1, .walkInOnly = true, .withReturned = true}, {walkIn, returned}},
        {{.period = today, .word = "배달"}, {members}},
        {{.period = today, .searchIn = SlipSearch::Code, .word = "02"}, {}},
        {{.period = today, .searchIn = SlipSearch::PosNo, .word = "02"}, {elsewhere}},
    };
    for (const auto& [filter, codes] : cases) {
        QStringList listed;
        for (const db::Row& slip : readSlipList(Sale, filter))
            listed << slip["code"].text();
        // The order of the list is left open here.
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(codes));
    }

    logInAs(addStaff("kim"));
    auto& list = open<frmTrade_Mst>(Sale);
    click(list, "chkReturn");
    // One cola is 1,100 and two are 2,200; the milk line in state 3 adds nothing to its slip's
    // amount.
    EXPECT_EQ(columnText(*list.spList, 9), "1,100|2,200|1,100");
    EXPECT_EQ(list.spList->cellStyle(3, 1).fore, Qt::red);
}

TEST_F(SlipWindows, TheListDropsASlipAndItsSumsOnlyWhenItWasDeleted) {
    addPurchase({{milk, 2}}, {{"ccode", supplier}});
    addPurchase({{milk, 1}}, {{"ccode", supplier}});
    auto& list = open<frmTrade_Mst>(Purchase);
    // Used for the failing and the successful delete alike, since the question comes before
    // anything is written.
    const auto confirm = [&] { prompts.expectYes("매입자료를 삭제"); };
    expectNothingStored({{"DELETE FROM buy ", "삭제도중 오류"}}, confirm, [] { press(Qt::Key_F4); });
    EXPECT_EQ(list.spList->rowCount(), 2);

    confirm();
    prompts.expectNotice("삭제하였습니다");
    press(Qt::Key_F4);
    // The slip with 2 milk is gone, so the sum falls from 4,500 to 1,500 and stock from 3 to 1.
    EXPECT_EQ(control<Sheet>(list, "spSum").number(1, 9), 1500);
    EXPECT_EQ(stock(), "0|1");
}

TEST_F(SlipWindows, AMoneySlipStartsFromThePreviousBalance) {
    addSale({{milk, 1, 500}}, {{"ccode", member}, {"cash_price", 0}});
    auto& dialog = open<FrmSlip_recv>(Sale);
    // Part of a name is refused just like an empty box: a customer has to be chosen, not merely
    // typed.
    for (const char* unfound : {"", "김민"}) {
        fill(dialog, "fbCust", unfound);
        prompts.expectMessage("[거래처]은(는) 필수");
        press(Qt::Key_F2);
    }
    fill(dialog, "fbCust", "");

    // Keeps the dialog open after saving, which the second entry below needs.
    click(dialog, "chkContinueAdd");
    fill(dialog, "fbCust", "김민준\n");
    type("300\n10\n김's");
    // The unpaid sale left 500, and 500 - 300 - 10 = 190.
    EXPECT_EQ(control<QLabel>(dialog, "pnlCurBaln").text(), "190");
    prompts.expectNotice("저장되었습니다");
    press(Qt::Key_F2);
    EXPECT_EQ(rowsOf("SELECT code, gu, dealdate, tprice, sale, total, bigo FROM inout_price"),
              QStringList{"1|1|2024-03-15|300|10|190|김's"});

    // Typed without setting the focus first: after a save the cursor is back in the customer box.
    type("김민준\n");
    // The balance after the first slip is the starting point of the next, and the amounts are
    // cleared.
    EXPECT_EQ(control<QLabel>(dialog, "pnlPrevBaln").text(), "190");
    EXPECT_EQ(control<QLabel>(dialog, "pnlTotal").text(), "0");
}

// Both PCs showed 전미수 26,700; the balance after each slip is figured as it is stored.
TEST_F(SlipWindows, AMoneySlipStoredMeanwhileOnAnotherPcCountsInTheBalanceAfterThisOne) {
    SaveCustBase(member, 26700, 0);
    auto& dialog = open<FrmSlip_recv>(Sale);
    fill(dialog, "fbCust", "김민준\n");
    type("5000\n");
    // At this point 26,700 - 5,000 is still right; the other PC's slip makes it out of date.
    EXPECT_EQ(control<QLabel>(dialog, "pnlCurBaln").text(), "21,700");

    onOtherPc("02", [&] { SaveSlip({.customer = member, .amount = 10000}); });
    prompts.expectMessage("그사이 다른 PC에서 저장한 거래가 있어 현미수는 11,700(으)로 저장되었습니다.");
    prompts.expectNotice("저장되었습니다");
    press(Qt::Key_F2);
    // The other PC's slip leaves 16,700, and this one is taken from that: 16,700 - 5,000 = 11,700.
    EXPECT_EQ(rowsOf("SELECT code, tprice, total FROM inout_price ORDER BY code"),
              (QStringList{"1|10000|16700", "2|5000|11700"}));
    EXPECT_EQ(rowsOf({"SELECT nowprice FROM customer WHERE code = ?", member}), QStringList{"11700"});
    // The record handed on by the dialog must carry the stored balance, not the 21,700 that was on
    // show.
    EXPECT_EQ(dialog.AddedRec()->balanceAfter, 11700);
}
