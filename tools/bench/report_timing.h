// Times a report from its query to its painted grid.
#pragma once

#include "bench/bench.h"

#include "reports/frame/report_window.h"

namespace bench {

// The sales of the last `days` days, with that mode chosen in a list or among option buttons.
template <class T>
ReportWindow& openReport(int days, int mode = 0, const QString& chooser = "cmbSumType") {
    ReportWindow& window = ui::window<T>();
    window.InitForm(TradeKind::Sale);
    if (auto* period = window.findChild<HCTerm*>("hmDate"))
        period->setPeriod({lastDay.addDays(1 - days), lastDay});
    if (auto* modes = window.findChild<HCCombo*>(chooser))
        modes->setListIndex(mode);
    if (auto* option = window.findChild<QRadioButton*>(chooser + '_' + QString::number(mode)))
        option->setChecked(true);
    window.open();
    return window;
}

inline void queryAndPaint(ReportWindow& window) {
    window.Refresh_Sheet();
    window.grab();
    require(window.spList->lastFilledRow() > 0, "rows");
}

// The median of the runs.
template <class T>
double reportMs(int days, int mode = 0, int runs = 1, const QString& chooser = "cmbSumType") {
    ReportWindow& window = openReport<T>(days, mode, chooser);
    const double ms = medianMs(runs, [&](int) { queryAndPaint(window); });
    ui::closeAllWindows();
    return ms;
}

} // namespace bench
