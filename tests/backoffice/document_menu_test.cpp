#include "backoffice/back_office_test.h"
#include "documents/money/money_slip_dialog.h"
#include "documents/reservations/reservation_window.h"
#include "documents/slips/slip_list.h"

using DocumentMenu = BackOfficeTest;

TEST_F(DocumentMenu, EachCommandOpensItsWindowAfreshForItsSide) {
    for (const auto& [item, title] : {std::pair{"mnuSlip1", "매입등록관리"}, {"mnuSlip2", "매출등록관리"}}) {
        choose(item);
        EXPECT_EQ(ui::window<frmTrade_Mst>().windowTitle(), title);
    }
    for (const auto& [item, title] : {std::pair{"mnuOrdbook_B", "매입예약"}, {"mnuOrdbook_S", "판매예약"}}) {
        choose(item);
        EXPECT_EQ(ui::window<FrmOrd>().windowTitle(), title);
        EXPECT_EQ(focusedName(), "fbCust");
    }
    for (const auto& command : {std::pair{"mnuPayment", "출금전표"}, {"mnuDeposite", "입금전표"}}) {
        prompts.expectWindow<FrmSlip_recv>([&](FrmSlip_recv& dialog) {
            EXPECT_EQ(dialog.windowTitle(), command.second);
            dialog.close();
        });
        choose(command.first);
    }
}
