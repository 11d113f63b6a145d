/*
 * Exercises customers and suppliers through their list, dialog and picker, together with the
 * functions below them that save, delete, look up and reset. Both kinds share one customer table
 * and one run of codes, with chk 1 for customers and 0 for suppliers, while opening balances and
 * points lie in cust_base. The figures shown add the opening amounts to what sales contribute,
 * which is why most checks compare the grid with the stored rows. Changes by another PC, failing
 * statements and short transactions are staged to see what a save or reset leaves behind.
 */
#include "core/balances.h"
#include "masterdata/customers/customer_dialog.h"
#include "masterdata/customers/customer_list.h"
#include "masterdata/customers/customer_lookup.h"
#include "masterdata/customers/customer_picker.h"
#include "masterdata/customers/receivable_reset.h"
#include "platform/db/short_transactions.h"
#include "platform/settings/store.h"
#include "platform/system/seam.h"
#include "support/other_pc_work.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"
#include "support/ways_in.h"

namespace {

// Column numbers of the list grid. The columns between ShortName and Balance and between Balance
// and Points are not named here, so a column inserted in the grid means changing these numbers.
enum { Code = 1, TradeName, ShortName, Balance = 9, Points = 12 };

class Customers : public ShopTest {
protected:
    static FrmCust_admin& openList() { return openWindow<FrmCust_admin>(); }
    static QString text(const QWidget& window, const QString& name) { return control<HCText>(window, name).Text(); }

    // The notice must be expected before the key is pressed, because saving shows it while the key
    // is still being handled.
    void save() {
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    }

    // The failed statement is told first and the failed save after it. The dialog stays open, so a
    // test can save again.
    void failToSave() {
        prompts.expectMessage(statementFailure);
        prompts.expectMessage("자료저장을 실패하였습니다.");
        press(Qt::Key_F2);
    }

    // 1,000 unpaid and 30 points earned.
    static void sellOnCredit(const QString& customer) {
        // A cash_price of 0 leaves the whole sale unpaid.
        addSale({{addProduct("쌀"), 1, 1000, {{"mpoint", 30}}}}, {{"ccode", customer}, {"cash_price", 0}});
    }
};

TEST_F(Customers, ThreeSavedInARowGetTheNextCodesAndOneRowEach) {
    const Sheet& list = *openList().spList;
    // The dialog opens only with the F2 at the end, and the whole handler runs inside that key
    // press.
    prompts.expectWindow<FrmCust_save>([&](FrmCust_save& dialog) {
        prompts.expectMessage("[상호명]은(는) 필수 입력 사항입니다.");
        press(Qt::Key_F2);

        // The dialog clears itself after each save, so the next name can be typed at once. The
        // amounts 1000, 2000 and 3000 show that no opening balance carries over to the next
        // customer.
        for (int amount = 0; const QString name : {"(주)한빛", "O'Neil㈜", "김민준"}) {
            type(name + "\n");
            EXPECT_EQ(focusedName(), "htField_3");
            fill(dialog, "htField_15", QString::number(amount += 1000));
            save();
        }
        click(dialog, "btnClose");
    });
    press(Qt::Key_F2);

    EXPECT_EQ(columnText(list, Code), "000001|000002|000003");
    EXPECT_EQ(columnText(list, Balance), "1,000|2,000|3,000");
    // The short name is derived by dropping the company mark, (주) or ㈜. Each customer has exactly
    // one cust_base row, or the join would return a different number of lines.
    EXPECT_THAT(rowsOf("SELECT tname, cname, chk, ocode, dealdate, basicprice, balance FROM customer"
                       " JOIN cust_base ON c_customer = code ORDER BY code"),
                testing::ElementsAre("(주)한빛|한빛|1|1|2024-03-15|1000|1000",
                                     "O'Neil㈜|O'Neil|1|1|2024-03-15|2000|2000",
                                     "김민준|김민준|1|1|2024-03-15|3000|3000"));
}

TEST_F(Customers, ATypedCodeIsCompletedOrRefusedAndTwinsAreAskedAbout) {
    addCustomer("한빛", {{"code", "A10001"}, {"cname", "빛"}, {"card", "77"}});
    auto& dialog = ui::window<FrmCust_save>();
    dialog.SetFormMode(EditMode::Add, TradeKind::Purchase);
    openWindow<FrmCust_save>();
    // Switches off automatic codes, so the code field can be typed in. The choice is stored at
    // once, without waiting for a save.
    click(dialog, "chkAuto");
    EXPECT_EQ(settings::own().read("Config", "CUSTOMER_SAVE_CHKAUTO"), "0");

    // The typed code is put in capitals before it is compared, and a code already taken keeps the
    // focus in its field.
    prompts.expectMessage("『A10001』는 이미 존재하는 코드입니다.");
    type("a10001\n");
    EXPECT_EQ(focusedName(), "htField_0");
    // A short code is a prefix to be completed: A1 becomes A10002, the one after the existing
    // A10001.
    fill(dialog, "htField_0", "a1\n한빛\n");
    fill(dialog, "htField_6", "77");

    // Name and card are asked about separately, and one no is enough to stop the save. With card
    // 78 only the name is still a duplicate, so the second save asks one question.
    prompts.expectYes("『한빛』는 이미 등록된 상호명입니다.");
    prompts.expectNo("『77』는 이미 등록된 고객번호입니다.");
    press(Qt::Key_F2);
    fill(dialog, "htField_6", "78");
    prompts.expectYes("상호명입니다.");
    save();
    EXPECT_EQ(rowsOf("SELECT code, chk FROM customer WHERE card = '78'"), QStringList{"A10002|0"});
}

TEST_F(Customers, AFailedOpeningBalanceStoresNothingAndSavingAgainAddsOne) {
    ui::window<FrmCust_save>().SetFormMode(EditMode::Add, TradeKind::Sale, {}, "한빛");
    openWindow<FrmCust_save>();
    // The customer row and its opening balance go to different tables. When the second fails the
    // first must be undone as well, or saving again would leave two customers named 한빛.
    failStatements("cust_base");
    failToSave();
    stopFailing();
    save();
    EXPECT_EQ(rowsOf("SELECT code FROM customer WHERE tname = '한빛'"), QStringList{"000001"});
}

TEST_F(Customers, AnEditKeepsItsCodeAndOtherColumnsAndShowsCurrentPoints) {
    addCustomer("한빛", {{"code", "A1"},
                         {"cname", "빛"},
                         {"zipcode", "01001"},
                         {"address", "새싹로 1"},
                         {"hidden", 1},
                         {"taxmode", "2"},
                         {"dealdate", ""},
                         {"telno3", "02-333-4444"}});
    // Opening figures of 500 and 5 points, to which the sale below adds its own.
    SaveCustBase("A1", 500, 5);
    sellOnCredit("A1");
    const Sheet& list = *openList().spList;
    prompts.expectWindow<FrmCust_save>([&](FrmCust_save& dialog) {
        // The dialog shows the opening balance, not the total that the list shows.
        EXPECT_EQ(text(dialog, "htField_15"), "500");
        click(dialog, "chkAuto");
        // Typing into the code field while editing must not rename the partner: the row is still
        // A1 afterwards.
        click(dialog, "htField_0");
        type("B\n");
        fill(dialog, "htField_17", "7");
        save();
    });
    press(Qt::Key_Return);

    // The balance is 500 opening + 1,000 sold + 100 VAT = 1,600. The points are the new opening 7
    // + 30 earned = 37.
    EXPECT_EQ(rowText(list, 1), "A1|한빛|빛||||||1,600|새싹로 1||37"); // VAT is added
    EXPECT_EQ(rowsOf("SELECT zipcode, hidden, taxmode, dealdate, telno3 FROM customer WHERE code = 'A1'"),
              QStringList{"01001|1|2||02-333-4444"});
}

// The opening balance lies in cust_base, beside the row, and changes the record all the same.
TEST_F(Customers, ASaveAfterAnotherPcChangedOrDeletedThePartnerIsToldAndWritesNothing) {
    addCustomer("한빛", {{"code", "A1"}});
    SaveCustBase("A1", 500, 5);
    openList();
    prompts.expectWindow<FrmCust_save>([&](FrmCust_save& dialog) {
        // The change comes after the dialog has read the record, so the dialog holds outdated
        // figures when it saves.
        onOtherPc("02", [] { SaveCustBase("A1", 900, 5); });
        fill(dialog, "htField_14", "메모");
        // Answering no gives up the own edit: nothing is written, and the dialog loads the other
        // PC's record, so the balance turns to 900 and the typed memo disappears.
        prompts.expectNo("다른 PC에서 이 자료가 변경되었습니다.");
        press(Qt::Key_F2);
        EXPECT_EQ(rowsOf("SELECT balance, bigo FROM customer JOIN cust_base ON c_customer = code"),
                  QStringList{"900|"});
        EXPECT_EQ(text(dialog, "htField_15"), "900");
        EXPECT_EQ(text(dialog, "htField_14"), "");

        // A record that is gone cannot be reloaded, so this case gives a message in place of the
        // question, and the save must not insert it again.
        db::exec("DELETE FROM customer WHERE code = 'A1'");
        fill(dialog, "htField_14", "메모");
        prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.");
        press(Qt::Key_F2);
        click(dialog, "btnClose");
    });
    press(Qt::Key_Return);
    EXPECT_EQ(rowsOf("SELECT count(*) FROM customer"), QStringList{"1"}); // the walk-in customer
}

TEST_F(Customers, TheListFiltersByKindOfficeAndWordAndGuardsOtherOffices) {
    const int branch = addOffice("2호점");
    const QString headOffices = addCustomer("본점 손님", {{"hno", "010-1234-5678"}, {"hidden", 1}});
    addCustomer("지점 손님", {{"ocode", branch}});
    addCustomer("남의 손님", {{"ocode", addOffice("3호점")}});
    addSupplier("도매상");
    // From here on the user belongs to the branch. Partners of the head office are visible to a
    // branch but not its own to change, and those of a third office do not appear.
    logInAs(addStaff("kim", {{"ocode", branch}}));
    FrmCust_admin& window = openList();
    const auto names = [&] { return columnText(*window.spList, TradeName); };
    EXPECT_EQ(names(), "본점 손님|지점 손님");

    // The first line is the head office's customer, so both keys are refused before a dialog or a
    // question appears.
    prompts.expectMessage("내역을 수정할 권한이 없습니다.");
    press(Qt::Key_Return);
    prompts.expectMessage("내역을 삭제할 권한이 없습니다.");
    press(Qt::Key_F4);
    // The functions refuse on their own as well, so the rule does not depend on the list having
    // checked first.
    Customer renamed = *loadCustomer(headOffices);
    renamed.tradeName = "지점이 지은 이름";
    EXPECT_EQ(updateCustomer(renamed), PartnerSave::NotOurs) << "whichever window asks";
    EXPECT_FALSE(deleteCustomer(headOffices));
    EXPECT_EQ(rowsOf({"SELECT tname, ocode FROM customer WHERE code = ?", headOffices}), QStringList{"본점 손님|1"});

    auto& office = control<HCCombo>(window, "cmbOffice");
    EXPECT_EQ(office.ListCount(), 3);
    // Index 2 is the user's own branch, and index 0 lifts the office filter again.
    office.setListIndex(2);
    EXPECT_EQ(names(), "지점 손님");
    office.setListIndex(0);
    // Tab 0 lists suppliers and tab 1 customers.
    control<QTabBar>(window, "TabStrip1").setCurrentIndex(0);
    EXPECT_EQ(names(), "도매상");
    control<QTabBar>(window, "TabStrip1").setCurrentIndex(1);
    control<HCCombo>(window, "cmbFindKey").setCurrentText("Tel,HP");
    fill(window, "htName", "1234\n");
    EXPECT_EQ(names(), "본점 손님");

    click(window, "chkViewCName");
    EXPECT_TRUE(window.spList->isColumnShown(TradeName) && window.spList->isColumnHidden(ShortName));
    // Without the figures the list must not read cust_base at all. Statements on that table are
    // made to fail, so a refresh that still touched it would raise a message.
    click(window, "chkNoneCount");
    failStatements("cust_base");
    press(Qt::Key_F5);
    EXPECT_TRUE(window.spList->isColumnHidden(Balance) && window.spList->isColumnHidden(Points));
}

TEST_F(Customers, OneWithASaleCannotBeDeleted) {
    const QString regular = addCustomer("단골");
    sellOnCredit(regular);
    EXPECT_FALSE(deleteCustomer(regular)) << "the sale may come while the list is asking";
    EXPECT_FALSE(deleteCustomer(walkInCustomerCode)) << "whichever window asks";
    // This customer has opening figures but no sale, so it may be deleted.
    SaveCustBase(addCustomer("뜨내기"), 100, 0);
    const Sheet& list = *openList().spList;
    // The sale is found before the question is asked, so the user is not asked to confirm a
    // deletion that would be refused.
    prompts.expectMessage("「매출」에서 사용중이기 때문에");
    press(Qt::Key_F4);

    press(Qt::Key_Down);
    prompts.expectYes("정말로 삭제");
    prompts.expectNotice("자료를 삭제하였습니다.");
    press(Qt::Key_F4);
    EXPECT_EQ(columnText(list, TradeName), "단골");
    // The opening figures go with the customer, or a later partner with the same code could take
    // them over.
    EXPECT_EQ(rowsOf("SELECT count(*) FROM cust_base"), QStringList{"0"});
}

TEST_F(Customers, TheResetLeavesNoBalanceOrPointsAndSparesSuppliers) {
    sellOnCredit(addCustomer("외상"));
    SaveCustBase(addCustomer("선불"), -700, 12);
    const QString supplier = addSupplier("도매상");
    SaveCustBase(supplier, 900, 0);
    const Sheet& list = *openList().spList;
    // Reloads the list before reading it, because a reset changes the tables behind the grid.
    const auto figures = [&] {
        ui::window<FrmCust_admin>().Refresh_Sheet();
        return columnText(list, Balance) + " " + columnText(list, Points);
    };

    prompts.expectPassword("");
    // The right password alone changes nothing; the reset starts only after the question is
    // answered with yes.
    prompts.expectNo("미수금 초기화를 계속 하시겠습니까?");
    askToResetReceivables();
    EXPECT_EQ(figures(), "1,000|-700 30|12");

    // A failure for one customer does not undo the others: the prepaid one already has a row,
    // which is updated to 0, while the first keeps 1,000 and 30 points.
    failStatements("INSERT INTO cust_base"); // only the first has no opening figures yet
    prompts.expectMessage(statementFailure);
    ResetBalancesAndPoints();
    EXPECT_EQ(figures(), "1,000|0 30|0");
    stopFailing();

    prompts.expectPassword("");
    prompts.expectYes("미수금 초기화");
    askToResetReceivables();
    EXPECT_EQ(figures(), "0|0 0|0");
    // Sales are not touched. The opening figures are set to the opposite of what the sales add, so
    // -1000 + 1000 and -30 + 30 both come to 0.
    EXPECT_EQ(rowsOf("SELECT basicprice, mpoint FROM customer WHERE tname = '외상'"), QStringList{"-1000|-30"});
    // Suppliers are in the same table, so the reset has to choose by kind; this one still has its
    // 900.
    EXPECT_EQ(GetCustBalance(supplier, TradeKind::Purchase), 900);
}

TEST_F(Customers, TheResetReachesEveryCustomerAndCountsPointsOfOtherOffices) {
    const QString traveller = addCustomer("두 가게 손님");
    addSale({{addProduct("쌀"), 1, 1000, {{"mpoint", 30}}}},
            {{"ccode", traveller}, {"cash_price", 0}, {"ocode", addOffice("2호점")}});
    // One transaction keeps the 450 inserts quick. It has to be committed before the reset, which
    // uses transactions of its own.
    db::Transaction transaction;
    for (int number = 1; number <= 450; ++number)
        SaveCustBase(addCustomer("손님"), number, number);
    transaction.commit();

    ResetBalancesAndPoints();
    // The traveller's sale was made in another office: its 1,000 is not in this office's balance,
    // so the opening balance stays 0, but its 30 points count everywhere and need -30. The other
    // 450 have no sales and go to plain zeros.
    EXPECT_EQ(rowsOf("SELECT balance, point, count(*) FROM cust_base GROUP BY 1, 2"),
              (QStringList{"0|-30|1", "0|0|450"}));
    EXPECT_EQ(GetCustPoint(traveller), 0);
}

// A till waits for a few customers at most: what it sells on credit to one that is reset already stays owed.
TEST_F(Customers, TheResetLetsTheTillsSellMeanwhile) {
    const QString first = addCustomer("외상");
    const QString second = addCustomer("단골");
    for (const QString& customer : {first, second})
        sellOnCredit(customer);
    // With no time allowed, a transaction ends after one customer, which gives the progress
    // callback a moment between the first and the second.
    db::TransactionSize oneCustomer{.milliseconds = 0};
    const sys::Override<db::TransactionSize> seam(oneCustomer);
    bool sold = false;
    ResetBalancesAndPoints([&](int, int) {
        // Waits for the point where the first customer is already reset and the second is not. The
        // sale from the other PC can only succeed there if the reset holds no lock in between.
        if (!sold && GetCustBalance(first, TradeKind::Sale) == 0) {
            EXPECT_EQ(GetCustBalance(second, TradeKind::Sale), 1000);
            onOtherPc("02", [&] { sellOnCredit(first); });
            sold = true;
        }
    });
    // Without this check the test could pass although the callback had never met that moment.
    EXPECT_TRUE(sold);
    EXPECT_EQ(GetCustBalance(first, TradeKind::Sale), 1000);
    EXPECT_EQ(GetCustBalance(second, TradeKind::Sale), 0);
}

TEST_F(Customers, ThePickerSearchesItsColumns) {
    addCustomer("O'Neil", {{"telno1", "02-555-0000"}, {"hno", "010-777-0000"}, {"zipcode", "01001"}, {"bigo", "단골"}});
    addSupplier("O'Neil 도매");
    auto& picker = ui::window<FrmCust_sel>();
    // Code and postal code must match whole, so "00001" and "0100" find nothing, while parts of
    // the name and of telno1 are enough. The number in hno is not searched. An empty word lists
    // the one customer, without the supplier.
    const std::pair<QString, int> cases[] = {{"'Ne", 1},   {"000001", 1}, {"00001", 0}, {"555", 1},  {"777", 0},
                                             {"01001", 1}, {"0100", 0},   {"단골", 1},  {"일반", 0}, {"", 1}};
    for (const auto& [word, count] : cases)
        EXPECT_EQ(picker.FindRecords(word, TradeKind::Sale), count) << word.toStdString();
    // Limited to the trade name, the search no longer finds the word, which is in the remarks.
    control<HCCombo>(picker, "cmbSearch").setCurrentText("상호");
    EXPECT_EQ(picker.FindRecords("단골", TradeKind::Sale), 0);
}

TEST_F(Customers, ALookupTakesTheOneMatchOrLetsTheUserChooseOrRegister) {
    const CodeName first{addCustomer("김민준"), "김민준"};
    // Row 0 is the heading, so a double click there chooses nobody and the lookup returns empty.
    prompts.expectWindow<FrmCust_sel>([](FrmCust_sel& picker) { doubleClickCell(*picker.spList, 0, ShortName); });
    EXPECT_EQ(LookupCustomer("", TradeKind::Sale), std::nullopt);

    const CodeName second{addCustomer("김서연"), "김서연"};
    // A single match is returned without opening the picker.
    EXPECT_EQ(LookupCustomer("민준", TradeKind::Sale), first);
    prompts.expectWindow<FrmCust_sel>([](FrmCust_sel&) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(LookupCustomer("김", TradeKind::Sale), second);

    // The handlers are nested like the windows: F2 in the picker opens the dialog, and after
    // saving the new customer is the current line, so Return takes it.
    prompts.expectWindow<FrmCust_sel>([&](FrmCust_sel&) {
        prompts.expectWindow<FrmCust_save>([&](FrmCust_save&) {
            type("김하준");
            save();
        });
        press(Qt::Key_F2);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(LookupCustomer("김", TradeKind::Sale), (CodeName{"000003", "김하준"}));

    // The kind limits the search, so three customers named 김 do not count when a supplier is
    // wanted. Without OfferNew there is only the message.
    prompts.expectMessage("검색한 매입거래처이(가) 등록되어 있지 않습니다.");
    EXPECT_EQ(LookupCustomer("김", TradeKind::Purchase), std::nullopt);
    prompts.expectYes("검색한 매입거래처가 등록되어 있지 않습니다.");
    // The dialog opens with the searched word as its name, so it can be saved without typing.
    prompts.expectWindow<FrmCust_save>([&](FrmCust_save&) { save(); });
    EXPECT_EQ(LookupCustomer("(유)새벽", TradeKind::Purchase, OfferNew::Yes), (CodeName{"000004", "(유)새벽"}));
    EXPECT_EQ(rowsOf("SELECT cname, chk FROM customer WHERE code = '000004'"), QStringList{"새벽|0"});
    prompts.expectMessage("검색한 외주거래처이(가)");
    EXPECT_EQ(lookupSubcontractor("김"), std::nullopt);
}

// Someone who may only write slips meets the dialog, with its opening balance, wherever a partner is looked up.
TEST_F(Customers, EveryWayIntoTheDialogAsksTheRightOfTheCustomerList) {
    // Two matches are needed, since a single one would be returned without the picker and its
    // buttons.
    addSupplier("한빛유통");
    addSupplier("한빛상사");
    logInAs(addStaff("KIM"));
    // Whole rows are compared at the end, so a refused way in must neither add a partner nor alter
    // one.
    const QStringList partners = rowsOf("SELECT * FROM customer");
    const auto lookUpHanbit = [] { LookupCustomer("한빛", TradeKind::Purchase); };
    expectEveryWayInAsks<FrmCust_save>(prompts, customerRight,
                                       {
                                           inPicker<FrmCust_sel>(prompts, "추가 F2", "btnRecAdd", lookUpHanbit),
                                           inPicker<FrmCust_sel>(prompts, "수정 E", "btnRecEdit", lookUpHanbit),
                                           afterYes(prompts, "신규 등록", "신규 등록하겠습니까?",
                                                    [] { LookupCustomer("새벽", TradeKind::Purchase, OfferNew::Yes); }),
                                       });
    EXPECT_EQ(rowsOf("SELECT * FROM customer"), partners);
}

} // namespace
