/*
 * Types into the opening stock list and checks what each cell edit stores and what the row shows
 * afterwards. An edit of the opening stock goes to invn_base for the chosen office, a price to the
 * product, and a changed current stock becomes an adjustment in jego. Edits are stored as
 * differences from the figure on show, which is why the tests let another PC work between two of
 * them.
 */
#include "documents/stock/opening_stock_window.h"

#include "core/session.h"
#include "core/stock.h"
#include "documents/stock/opening_stock.h"
#include "platform/system/clock.h"
#include "support/other_pc_work.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

namespace {

// Column numbers of the list, counted from 1; Price is 7 and Current 8.
enum { Name = 3, Opening = 6, Price, Current };

class OpeningStockTest : public ShopTest {
protected:
    // The cola member is initialized before this body runs, so its code exists for the purchase
    // and the sale, which leave 20 - 3 = 17. The bag stored with hidden 0 does not appear in the
    // lists checked below.
    OpeningStockTest() {
        addProduct("봉투", 50, {{"hidden", 0}});
        addPurchase({{cola, 20}});
        addSale({{cola, 3}});
    }

    static void enter(Sheet& list, int column, const QString& text) {
        list.setFocus();
        // Works on the first row, so a test has to have its product there. The line break ends the
        // edit, which is what stores it.
        list.setActiveCell(1, column);
        type(text + '\n');
    }

    const QString cola = addProduct("콜라", 1000, {{"bprice", 700}});
};

TEST_F(OpeningStockTest, EditsMatchHandSums) {
    auto& window = openWindow<FrmInvnBase_spr>();
    Sheet& list = *window.spList;
    EXPECT_EQ(columnText(list, Name), "콜라");
    EXPECT_TRUE(list.isColumnHidden(Current));
    click(window, "chkViewCurJego");
    EXPECT_EQ(list.number(1, Current), 17);

    enter(list, Opening, "10");
    // The second entry replaces the first: it adds 5 to the stored 10, and the current stock
    // becomes 17 + 15 = 32.
    enter(list, Opening, "15");
    EXPECT_EQ(list.number(1, Current), 32);
    enter(list, Current, "30");
    enter(list, Price, "750");

    EXPECT_EQ(GetProdStock(cola), 30);
    // Going from 32 to 30 is stored as a movement of -2, not as a new total.
    EXPECT_EQ(rowsOf("SELECT dealdate, qty, bigo FROM jego"), QStringList{"2024-03-15|-2|현재고수정"});
    // nstock holds the movements alone, 20 - 3 - 2 = 15. The opening 15 stays in invn_base, and
    // GetProdStock adds both to 30.
    EXPECT_EQ(rowsOf({"SELECT bprice, bstock, nstock FROM product WHERE code = ?", cola}), QStringList{"750|0|15"});

    window.close();
    EXPECT_EQ(rowText(*openWindow<FrmInvnBase_spr>().spList, 1), cola + "||콜라|||15|750|30");
}

// Each edit adds to what is stored, so another PC's change counts, and the row shows the sum that was stored.
TEST_F(OpeningStockTest, AnEditShowsWhatItStoredBesideAnotherPcsChange) {
    auto& window = openWindow<FrmInvnBase_spr>();
    Sheet& list = *window.spList;
    click(window, "chkViewCurJego");
    enter(list, Opening, "80");
    const int office = g_nOfficeCode;
    onOtherPc("02", [&] { addToOpeningStock(office, cola, 10); });
    // Going from the shown 80 to 85 adds 5 to the stored 80 + 10, which makes 95 and not the 85
    // typed.
    enter(list, Opening, "85");
    EXPECT_EQ(rowsOf("SELECT qnt FROM invn_base"), QStringList{"95"});
    EXPECT_EQ(list.number(1, Opening), 95);
    EXPECT_EQ(list.number(1, Current), 17 + 95);

    onOtherPc("02", [&] { InsertJego(cola, 1, sys::today(), -2, "다른 PC"); });
    // The row shows 112 while the other PC has brought the stock to 110. The edit stores 100 - 112
    // = -12, which leaves 98.
    enter(list, Current, "100");
    EXPECT_EQ(GetProdStock(cola), 98);
    EXPECT_EQ(list.number(1, Current), 98);
}

// A product that another PC deleted since the list was read takes no opening stock, price or adjustment.
TEST_F(OpeningStockTest, AProductDeletedOnAnotherPcTakesNoEdit) {
    auto& window = openWindow<FrmInvnBase_spr>();
    click(window, "chkViewCurJego");
    const QString before = rowText(*window.spList, 1);
    onOtherPc("02", [&] { db::exec({"DELETE FROM product WHERE code = ?", cola}); });
    for (const int column : {Opening, Price, Current}) {
        SCOPED_TRACE(column);
        prompts.expectMessage("다른 PC에서 이 자료가 삭제되어");
        enter(*window.spList, column, "5");
        // The row has to return to its earlier figures, or it would show an edit that was not
        // stored.
        EXPECT_EQ(rowText(*window.spList, 1), before);
    }
    EXPECT_EQ(rowsOf("SELECT c_product FROM invn_base UNION ALL SELECT pcode FROM jego"), QStringList{});
}

TEST_F(OpeningStockTest, AnotherOfficeHasItsOwnOpeningStockAndClasses) {
    const int branch = addOffice("지점");
    // The class of this product belongs to a third office, so the first office lists it and the
    // branch does not.
    addProduct("회", 9000, {{"gcode", addProductClass("수산", {{"ocode", addOffice("포구점")}})}});
    auto& window = openWindow<FrmInvnBase_spr>();
    click(window, "chkViewCurJego");
    EXPECT_EQ(columnText(*window.spList, Name), "콜라|회");

    control<HCCombo>(window, "cmbOffice").setListIndex(1);
    EXPECT_EQ(columnText(*window.spList, Name), "콜라");
    enter(*window.spList, Opening, "8");
    EXPECT_EQ(rowsOf("SELECT c_office, qnt FROM invn_base WHERE qnt <> 0"), QStringList{QString("%1|8").arg(branch)});
    // The 8 belongs to the branch alone and does not enter the current stock, which stays at 17.
    EXPECT_EQ(window.spList->number(1, Current), 17);

    window.close();
    logInAs(addStaff("kim", {{"ocode", branch}}));
    // A member of the branch staff gets a single office to choose from.
    EXPECT_EQ(control<HCCombo>(openWindow<FrmInvnBase_spr>(), "cmbOffice").count(), 1);
}

TEST_F(OpeningStockTest, ARefusedOrFailedEditIsTakenBack) {
    auto& window = openWindow<FrmInvnBase_spr>();
    click(window, "chkViewCurJego");
    const QString before = rowText(*window.spList, 1);

    // The edit's statements succeed and the commit fails, so the row must be taken back at the
    // very end of storing.
    failStatements("COMMIT");
    for (const int column : {Opening, Price, Current}) {
        prompts.expectMessage(statementFailure);
        enter(*window.spList, column, "5");
    }
    stopFailing();
    // With this box ticked an edit is asked about first, and No has to restore the row just as a
    // failure does.
    click(window, "chkEditLock");
    prompts.expectNo("정말 수정하시겠습니까?");
    enter(*window.spList, Opening, "5");

    EXPECT_EQ(rowText(*window.spList, 1), before);
    press(Qt::Key_F5);
    EXPECT_EQ(rowText(*window.spList, 1), before);
}

} // namespace
