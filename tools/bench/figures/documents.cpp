/*
 * Times the list of sales and the editing of one of its slips. salesOf opens the list for a period
 * that ends on the shop's last day, and the figures then refresh it, edit through it or only open
 * it. They close all windows at the end, so that the next figure starts without them.
 */
#include "bench/bench.h"
#include "bench/till_wait.h"

#include "documents/slips/slip_editor.h"
#include "documents/slips/slip_list.h"

namespace {

frmTrade_Mst& salesOf(int days) {
    auto& list = ui::window<frmTrade_Mst>();
    // Both ends belong to the period: 31 days run from 31 May to 30 June.
    list.findChild<HCTerm*>()->setPeriod({bench::lastDay.addDays(1 - days), bench::lastDay});
    list.SetFormMode(TradeKind::Sale);
    list.open();
    return list;
}

frmTrade_Mst& salesOfAMonth() {
    return salesOf(31);
}

double documentList() {
    frmTrade_Mst& list = salesOfAMonth();
    // The list is already open here, so only reading it again and painting it are timed.
    const double ms = bench::medianMs(3, [&](int) {
        list.Refresh_Sheet();
        list.grab();
    });
    bench::require(list.spList->rowCount() > 5000, "a month of sales");
    ui::closeAllWindows();
    return ms;
}

// From the finished cell to the stored line and stock, the editor's row and the row of the month's list.
double slipCellEdit() {
    frmTrade_Mst& list = salesOfAMonth();
    const QString code = list.spList->text(1, 1);
    auto& editor = ui::window<frmTrade_Detail>();
    // The editor reports its changes to this list, which therefore has to stay open as long as the
    // editor.
    editor.SetFormMode(EditMode::Edit, TradeKind::Sale, code, std::bind_front(&frmTrade_Mst::SyncUpdateTrade, &list));
    editor.open();

    constexpr int runs = 21;
    const double ms = bench::medianMs(runs, [&](int run) {
        // Each run sets another quantity, 1 to 21, so every edit is a real change and the last one
        // can be recognised in the database.
        editor.spList->setValue(1, LineEdit::Quantity, run + 1);
        // setValue is followed by the signal given by hand, in place of a user leaving the cell.
        emit editor.spList->editEnded({.row = 1, .column = LineEdit::Quantity, .changed = true});
    });
    bench::require(loadSlipLines(TradeKind::Sale, code).front().quantity == runs, "the last quantity stored");
    ui::closeAllWindows();
    return ms;
}

const bench::Figures figures{
    {"document_list", 500, "ms", documentList},
    {"till_wait_document_list", 100, "ms", [] { return bench::tillWaitMs([] { documentList(); }); }},
    {"till_wait_document_list_year", 100, "ms",
     [] {
         return bench::tillWaitMs([] {
             salesOf(365); // which reads the list
             ui::closeAllWindows();
         });
     }},
    {"slip_cell_edit", 30, "ms", slipCellEdit},
};

} // namespace
