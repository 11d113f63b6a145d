/*
 * Checks which windows the document menu commands open, and what becomes of an edited slip when a
 * command closes all windows. Paired commands share one window class, so the title tells which
 * side was opened. Dialogs are handled by callbacks registered before the command is chosen.
 */
#include "backoffice/back_office_test.h"
#include "backoffice/main/user_switch.h"
#include "backoffice/maintenance/clearing_window.h"
#include "controls/dates/date_box.h"
#include "documents/money/money_slip_dialog.h"
#include "documents/reservations/reservation_window.h"
#include "documents/slips/slip_editor.h"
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
        // The callback runs while the command is being carried out, so it has to be registered
        // first and close the dialog itself.
        prompts.expectWindow<FrmSlip_recv>([&](FrmSlip_recv& dialog) {
            EXPECT_EQ(dialog.windowTitle(), command.second);
            dialog.close();
        });
        choose(command.first);
    }
}

// Only a close asked of the slip itself keeps it open on 아니오; another action closes it, writing nothing over.
TEST_F(DocumentMenu, AnActionThatClosesEveryWindowClosesASlipKeptOnAnotherPcsHeader) {
    const QString slip = addPurchase({{addProduct("콜라"), 1}}, {{"dealdate", "2024-03-10"}});
    // Runs when the action's own window appears, by which time the slip must already be gone.
    const auto closedWithSlip = [](auto& window) {
        EXPECT_EQ(ui::loaded<frmTrade_Detail>(), nullptr);
        window.close();
    };
    // The dates differ so that in each round the other PC's date is new to the editor: the second
    // round loads 2024-03-04 and meets 2024-03-05.
    const std::tuple<const char*, const char*, std::function<void()>> actions[]{
        {"mnuReLogin", "2024-03-04", [&] { prompts.expectWindow<FrmReLogin>(closedWithSlip); }},
        {"mnuETCRoot_Del", "2024-03-05", [&] { prompts.expectWindow<FrmTool_ClearAll>(closedWithSlip); }},
        {"mnuAllWinClose", "2024-03-06", {}},
    };
    for (const auto& [item, theirDate, expectAction] : actions) {
        SCOPED_TRACE(item);
        auto& editor = ui::window<frmTrade_Detail>();
        editor.SetFormMode(EditMode::Edit, TradeKind::Purchase, slip);
        openWindow<frmTrade_Detail>();
        // An unsaved change is needed here, as it is what conflicts with the row updated next.
        control<hcDate>(editor, "hdField_1").setText("2024-03-02");
        db::exec({"UPDATE buy SET dealdate = ? WHERE code = ?", theirDate, slip}); // as another PC
        prompts.expectNo("다른 PC에서 이 자료가 변경되었습니다.");
        // Closing all windows opens none of its own, so its function is empty, and calling an
        // empty std::function would throw.
        if (expectAction)
            expectAction();
        choose(item);
        // Verifying inside the loop ties an unmet prompt to the menu item named by the trace.
        prompts.verify();
        EXPECT_EQ(ui::loadedWindows(), QList<ui::Window*>{&mainWindow()});
        EXPECT_EQ(rowsOf({"SELECT dealdate FROM buy WHERE code = ?", slip}), QStringList{theirDate});
    }
}
