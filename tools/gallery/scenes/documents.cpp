/*
 * Opens the slip, payment, money and reservation windows on records picked from the database by
 * query. The helpers for lists and editors take the trade kind, so one window serves both a
 * purchase and a sale scene.
 */
#include "gallery/scene.h"

#include "documents/money/money_slip_dialog.h"
#include "documents/reservations/reservation_search.h"
#include "documents/reservations/reservation_window.h"
#include "documents/slips/payment_dialog.h"
#include "documents/slips/slip_editor.h"
#include "documents/slips/slip_list.h"

namespace {

using enum TradeKind;

// Latest means the highest gcode among the lines with code 0004, not a date. The table name is
// joined into the text because SQL cannot bind a table name as a value.
QString latestSlip(TradeKind kind) {
    return db::value("SELECT gcode FROM " + lineTable(kind) + " WHERE code = '0004' ORDER BY gcode DESC").text();
}

void showList(TradeKind kind) {
    auto& list = ui::window<frmTrade_Mst>();
    list.findChild<HCTerm*>()->ThisMonth();
    list.SetFormMode(kind);
    list.open();
}

void showEditor(TradeKind kind) {
    ui::window<frmTrade_Detail>().SetFormMode(EditMode::Edit, kind, latestSlip(kind));
    gallery::open<frmTrade_Detail>();
}

const gallery::Scene purchases("frmTrade_Mst", [] { showList(Purchase); });
const gallery::Scene sales("frmTrade_Mst.sales", [] { showList(Sale); });
const gallery::Scene purchase("frmTrade_Detail", [] { showEditor(Purchase); });
const gallery::Scene sale("frmTrade_Detail.sale", [] { showEditor(Sale); });

const gallery::Scene payment("frmCount", [] {
    ui::window<frmCount>().SetFormMode(latestSlip(Purchase));
    gallery::open<frmCount>();
});

// Picks the customer with the largest nowprice among those with chk = 1, then enters 30000 as if
// typed.
const gallery::Scene money("FrmSlip_recv", [] {
    auto& dialog = ui::window<FrmSlip_recv>();
    dialog.SetFormMode(Sale, db::value("SELECT code FROM customer WHERE chk = 1 ORDER BY nowprice DESC").text());
    dialog.findChild<HCText*>("htField_1")->setValue(30000);
    dialog.open();
});

const gallery::Scene reservation("FrmOrd", [] {
    ui::window<FrmOrd>().SetFormMode(Sale);
    gallery::open<FrmOrd>();
});

// The period is widened to the year after DoReport, so the sheet is refreshed once more before
// opening.
const gallery::Scene search("FrmEsti_sel", [] {
    auto& search = ui::window<FrmEsti_sel>();
    search.DoReport(Sale);
    search.findChild<HCTerm*>()->ThisYear();
    search.Refresh_Sheet();
    search.open();
});

} // namespace
