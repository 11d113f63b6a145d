/*
 * Drives the back office and the sale screen as one program and checks what passes between them
 * when one gives way to the other. Control goes over by F8, by the menu or by
 * handOverToSaleScreen(), and the tests look at which window is visible, at the cart, the user and
 * the waiting calls. Expected prompts are set before the key or click that raises them, because
 * the answer is needed while that action is still running.
 */
#include "app/wiring.h"
#include "backoffice/main/main_window.h"
#include "backoffice/staff/staff_list.h"
#include "core/calls.h"
#include "core/login/login_window.h"
#include "platform/settings/store.h"
#include "pos/desk/user_switch_window.h"
#include "pos/sale/sale_screen.h"
#include "support/fake_ports.h"
#include "support/shop_test.h"

namespace {

class HandOver : public ShopTest {
protected:
    HandOver() { wireProgram(); }
};

TEST_F(HandOver, TheTwoScreensTakeTurnsAndTheEndKeyAsksForNoBackup) {
    addProduct("콜라", 1100, {{"bcode1", "8801"}});
    loginScreens().openSaleScreen();
    frmMain& backOffice = *ui::loaded<frmMain>();
    fPMain1024& till = *ui::loaded<fPMain1024>();
    EXPECT_FALSE(backOffice.isVisible());
    type("8801\n");

    press(Qt::Key_F8);
    EXPECT_TRUE(backOffice.isVisible() && !till.isVisible() && backOffice.m_DataBackup);
    // Changes the stored line behind the sale screen's back, so the new name can reach the cart
    // only if the screen reads the sale again on its return.
    db::exec("UPDATE sale_detail SET pname = '바뀜' WHERE code = '0001'");
    control<QAction>(backOffice, "mnuSaleMove").trigger();
    EXPECT_TRUE(till.isVisible() && !backOffice.isVisible());
    EXPECT_EQ(till.cart().lines().value(0).name, "바뀜");
    EXPECT_EQ(focusedName(), "txtInput");

    prompts.expectWindow<fPLoginChg>([&](fPLoginChg& window) {
        prompts.expectNo("작업을 마감 하시겠습니까?");
        click(window, "cmdClose");
    });
    click(till, "cmdEnd");
    EXPECT_TRUE(ui::loadedWindows().isEmpty());
}

TEST_F(HandOver, TheNextCashierDoesNotInheritBackOfficeWindows) {
    addStaff("KIM");
    frmMain& backOffice = openWindow<frmMain>();
    openWindow<FrmStaff_admin>();
    backOffice.handOverToSaleScreen();
    prompts.expectWindow<fPLoginChg>([&](fPLoginChg&) {
        prompts.expectNo("작업을 마감 하시겠습니까?");
        // The name is typed in small letters, yet the user becomes KIM.
        type("kim\n\n\n");
    });
    click(g_frmPosMain(), "cmdEnd");
    EXPECT_EQ(g_sUserID, "KIM");
    EXPECT_FALSE(ui::loaded<FrmStaff_admin>());
}

TEST_F(HandOver, EachScreenNeedsItsAuthority) {
    g_nAuth = Authority::Manager;
    prompts.expectMessage("판매자 권한이 없습니다.");
    // The refusal comes before the sale screen is even loaded.
    openWindow<frmMain>().handOverToSaleScreen();
    EXPECT_FALSE(ui::loaded<fPMain1024>());

    g_nAuth = Authority::Seller;
    ui::window<frmMain>().handOverToSaleScreen();
    prompts.expectMessage("관리자 권한이 없습니다.");
    press(Qt::Key_F8);
    EXPECT_FALSE(ui::window<frmMain>().isVisible());
}

TEST_F(HandOver, ACallGoesToTheSaleScreenOrWaits) {
    addProduct("콜라", 1100, {{"bcode1", "8801"}});
    const QString caller = addCustomer("김민준", {{"telno1", "02-123-4567"}});
    const PseudoTerminal unit("COM3");
    settings::own().write("환경설정", "OpenSeeIDPort1", 3);
    loginScreens().openSaleScreen();
    settle();
    // The digits must find the customer although the number is stored with hyphens.
    unit.send("NMBR=021234567\r\n");
    ASSERT_TRUE(waitUntil([] { return receivedCalls().rowCount() == 1; }));
    EXPECT_EQ(g_frmPosMain().cart().sale().customerCode, caller);

    // With goods in the cart, the next call must not change the sale's customer, so it is kept for
    // later.
    type("8801\n");
    ui::window<frmMain>().InputFromSeeID("0311112222");
    EXPECT_EQ(PopSeeIDStanby(), "0311112222");
}

TEST_F(HandOver, CallsDuringBackOfficeWorkWaitThoughTheCartIsEmpty) {
    const QString first = addCustomer("김민준", {{"telno1", "02-123-4567"}});
    loginScreens().openSaleScreen();
    press(Qt::Key_F8);
    for (const char* number : {"021234567", "0311112222"})
        ui::window<frmMain>().InputFromSeeID(number);
    EXPECT_EQ(standbyCalls().rowCount(), 2);

    ui::window<frmMain>().handOverToSaleScreen();
    // Of the two waiting calls, the one that came first is given to the sale.
    click(g_frmPosMain(), "cmdCaller");
    EXPECT_EQ(g_frmPosMain().cart().sale().customerCode, first);
}

} // namespace
