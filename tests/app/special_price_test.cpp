/*
 * Enters a special price for one customer and one product through its window, moves the clock to a
 * given day, and sells the product once on a slip and once on the sale screen. Both ways of
 * selling must store the same price. A last test opens three windows from the back office menu.
 */
#include "app/wiring.h"
#include "backoffice/main/main_window.h"
#include "documents/slips/slip_editor.h"
#include "masterdata/labels/label_list.h"
#include "masterdata/sms/sms_window.h"
#include "masterdata/special_prices/special_price_list.h"
#include "pos/sale/sale_screen.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

namespace {

// The day of the sale, and the price that holds on it.
class DatedSpecialPrice : public ShopTest, public testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(DatedSpecialPrice, HoldsOnTheSaleScreenAndOnSlipsInsideItsPeriodOnly) {
    wireProgram();
    addProduct("콜라", 1100, {{"bcode1", "8801"}});
    addCustomer("김민준", {{"card", "77"}});
    auto& list = openWindow<frmProd_Special>();
    fill(list, "htField_3", "김민준\n");
    fill(list, "htField_2", "콜라\n");
    press(Qt::Key_F5);
    clickCell(*list.spList, 1, 2);
    type("20240320\n20240331\n900\n");
    list.close();

    const auto& [day, price] = GetParam();
    setNow(QString::fromStdString(day) + " 10:00:00");
    ui::window<frmTrade_Detail>().SetFormMode(EditMode::Add, TradeKind::Sale);
    auto& slip = openWindow<frmTrade_Detail>();
    type("김민준\n콜라\n");
    slip.forceClose();

    openWindow<fPMain1024>();
    // The goods are scanned before the customer's card 77, so the price of a line already in the
    // cart has to follow the customer.
    type("8801\n\t\t77\n");
    EXPECT_EQ(rowsOf("SELECT price FROM sale_detail WHERE code <> '0000'"), QStringList(2, QString::number(price)));
}

// The days on both sides of each limit: the first and the last day of the period still have 900,
// the day before and the day after 1100.
INSTANTIATE_TEST_SUITE_P(Days, DatedSpecialPrice,
                         testing::Values(std::pair{"2024-03-19", 1100}, std::pair{"2024-03-20", 900},
                                         std::pair{"2024-03-31", 900}, std::pair{"2024-04-01", 1100}));

using MasterDataMenu = ShopTest;

TEST_F(MasterDataMenu, OpensLabelsSpecialPricesAndMessages) {
    const frmMain& main = openWindow<frmMain>();
    for (const char* command : {"mnuBarcodePrn", "mnuBase_SpecialPrice", "mnuETCRoot_SMS"})
        control<QAction>(main, command).trigger();
    EXPECT_TRUE(ui::loaded<FrmProd_prnbar>() && ui::loaded<frmProd_Special>() && ui::loaded<FrmTool_SMS>());
}

} // namespace
