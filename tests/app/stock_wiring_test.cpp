/*
 * Drives the stock windows through their buttons and menu items, checking that each click loads
 * the expected window and that a quantity entered in a dialog reaches the list behind it.
 */
#include "app/wiring.h"
#include "backoffice/main/main_window.h"
#include "documents/imports/product_import_window.h"
#include "documents/imports/purchase_import_window.h"
#include "documents/slips/slip_list.h"
#include "documents/stock/adjustment_dialog.h"
#include "documents/stock/clean_up_window.h"
#include "documents/stock/opening_stock_window.h"
#include "masterdata/products/product_admin.h"
#include "reports/stock/adjustment_list.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

namespace {

using StockWiring = ShopTest;

TEST_F(StockWiring, TheProductListShowsAnAdjustmentAtOnce) {
    wireProgram();
    addProduct("콜라");
    auto& list = openWindow<frmProd_admin>();
    click(list, "chkStock");
    // Set up before the click below, because the dialog is answered while that click is still
    // being handled; the notice is likewise expected before F2 brings it up.
    prompts.expectWindow<FrmSlip_invn>([this](FrmSlip_invn&) {
        type("37");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    });
    click(list, "btnEditQnt");
    // The bars on both sides make this match a whole cell, so 137 or 370 would not pass.
    EXPECT_TRUE(rowText(*list.spList, 1).contains("|37|"));

    click(list, "btnEditList");
    EXPECT_TRUE(ui::loaded<FrmRPT_invnedit>());
    click(list, "btnDataImp");
    EXPECT_TRUE(ui::loaded<FrmTool_ImpData>());
}

TEST_F(StockWiring, MenusAndThePurchaseListOpenTheirWindows) {
    // Stored before the main window opens, so the window finds it from the start.
    SaveOption("pellacor", "YES", OptionScope::Common);
    const frmMain& main = openWindow<frmMain>();
    for (const char* command : {"mnuInvnBase", "mnuSlip1"})
        control<QAction>(main, command).trigger();
    settle();
    click(ui::window<frmTrade_Mst>(), "btnExcelRe");
    control<QAction>(main, "mnuDataRegulate").trigger();
    // Checked last, so the first window must still be loaded after the others have opened.
    EXPECT_TRUE(ui::loaded<FrmInvnBase_spr>());
    EXPECT_TRUE(ui::loaded<FrmTool_BatchSale>());
    EXPECT_TRUE(ui::loaded<FrmRegulate>());
}

} // namespace
