/*
 * Opens the cash drawer through pretend ports and checks which device gets the pulse and what is
 * reported when that fails.
 */
#include "core/cash_drawer.h"

#include "platform/settings/store.h"
#include "support/app_test.h"
#include "support/fake_ports.h"

using CashDrawer = AppTest;

TEST_F(CashDrawer, ThePulseArrivesAtTheMappedDevice) {
    const PseudoTerminal first("LPT1");
    const PseudoTerminal second("LPT2");
    OpenCashDrawer();
    // Without this entry the first pulse went to LPT1.
    settings::own().write("환경설정", "DRAWPORT", "2");
    OpenCashDrawer();
    EXPECT_EQ(first.take(5).toHex(), "1b70305a5a");
    EXPECT_EQ(second.take(5).toHex(), "1b70305a5a");
}

TEST_F(CashDrawer, EachFailureIsReportedOnce) {
    FakePorts ports;
    prompts.expectMessage("in procedure cmdOpenCashDrawer_Click of Form FrmTrade");
    OpenCashDrawer();

    const FakePorts::Device& drawer = ports.plugIn("LPT1");
    // It starts with a valid number, but must not open LPT1.
    settings::own().write("환경설정", "DRAWPORT", "1/../x");
    prompts.expectMessage("포트 번호가 올바르지 않습니다");
    OpenCashDrawer();
    EXPECT_EQ(drawer.timesOpened, 0);
}
