/*
 * Tests through the windows themselves that a find box searches the right kind of partner, and
 * that menu entries and address buttons open what they should. Expected prompts are queued before
 * the action that raises them, because the action meets them before it returns.
 */
#include "app/wiring.h"
#include "backoffice/main/main_window.h"
#include "backoffice/offices/office_dialog.h"
#include "backoffice/staff/staff_dialog.h"
#include "controls/find_box.h"
#include "masterdata/addresses/address_window.h"
#include "masterdata/customers/customer_list.h"
#include "support/shop_test.h"

namespace {

using CustomerWiring = ShopTest;

struct FinderWindow : ui::Window {
    FinderWindow() : Window("FinderWindow", {}) { setBody(ui::Row{finder}); }
    ucFindBox* finder = make<ucFindBox>("fbCust");
};

TEST_F(CustomerWiring, TheFinderLooksOnItsOwnSide) {
    wireProgram();
    // Both names begin with the typed 한빛, so only the side chosen by FilterVal can tell them
    // apart.
    addSupplier("한빛 도매");
    const QString customer = addCustomer("한빛 식당");
    ucFindBox* finder = openWindow<FinderWindow>().finder;
    finder->FilterVal = 1;
    type("한빛\n");
    EXPECT_EQ(finder->code(), customer);
}

TEST_F(CustomerWiring, MenusAndAddressButtonsOpenTheirWindows) {
    const frmMain& main = openWindow<frmMain>();
    control<QAction>(main, "mnuCustomer").trigger();
    EXPECT_TRUE(ui::loaded<FrmCust_admin>());
    prompts.expectPassword("");
    prompts.expectNo("미수금 초기화");
    control<QAction>(main, "mnuETCRoot_InitUncol").trigger();

    const auto closeSearch = [](frmZipcode& search) { click(search, "btnClose"); };
    prompts.expectWindow<frmZipcode>(closeSearch);
    click(openWindow<FrmStaff_save>(), "btnZipcode");
    prompts.expectWindow<frmZipcode>(closeSearch);
    click(openWindow<FrmOffice_save>(), "btnZipcode");
}

} // namespace
