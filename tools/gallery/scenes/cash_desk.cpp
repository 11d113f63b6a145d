/*
 * Registers the scenes of the till's windows for cash, cards, earlier sales, cancellation and
 * settings. Those that would otherwise open without content are given a sale, counted money or an
 * amount first.
 */
#include "gallery/scene.h"

#include "platform/db/db.h"
#include "pos/desk/cash_window.h"
#include "pos/desk/status_window.h"
#include "pos/desk/user_switch_window.h"
#include "pos/history/earlier_sales_window.h"
#include "pos/history/sale_lines_window.h"
#include "pos/payment/cancel_window.h"
#include "pos/payment/card_window.h"
#include "pos/settings/device_windows.h"
#include "pos/settings/settings_window.h"

namespace {

const gallery::Scene earlierSales("fPMBefore", gallery::open<fPMBefore>);

// The query picks the highest gcode among the lines with code 0005, so the scene does not depend
// on a fixed sale number in the generated shop.
const gallery::Scene saleLines("fPBefore", [] {
    ui::window<fPBefore>().Refresh_Sheet(db::value("SELECT max(gcode) FROM sale_detail WHERE code = '0005'").text());
    gallery::open<fPBefore>();
});

const gallery::Scene cash("fPHaveMoney", [] {
    auto& counter = ui::window<fPHaveMoney>();
    counter.findChild<HCText*>("htField1")->setValue(12);
    counter.findChild<HCText*>("htField4")->setValue(40);
    counter.open();
});

const gallery::Scene userSwitch("fPLoginChg", gallery::open<fPLoginChg>);
const gallery::Scene status("fPSaleStatus", gallery::open<fPSaleStatus>);
const gallery::Scene tillSettings("fPOption", gallery::open<fPOption>);
const gallery::Scene scannerLine("fPOption_Serial", gallery::open<fPOption_Serial>);
const gallery::Scene display("fPOption_Dis", gallery::open<fPOption_Dis>);
// Goes through ask() instead of gallery::open, because this window is given an amount.
const gallery::Scene card("CardWindow", [] { CardWindow::ask(38'500, nullptr); });
const gallery::Scene cancellation("fPResultCancle", gallery::open<fPResultCancle>);

} // namespace
