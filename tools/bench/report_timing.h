// Times a report from its query to its painted grid.
#pragma once

#include "bench/bench.h"

#include "reports/frame/report_window.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace bench {

// The sales or purchases of the last `days` days, with that mode chosen in a list or among option buttons.
template <class T>
ReportWindow& openReport(int days, int mode = 0, const QString& chooser = "cmbSumType",
                         TradeKind kind = TradeKind::Sale) {
    ReportWindow& window = ui::window<T>();
    window.InitForm(kind);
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
double reportMs(int days, int mode = 0, int runs = 1, const QString& chooser = "cmbSumType",
                TradeKind kind = TradeKind::Sale) {
    ReportWindow& window = openReport<T>(days, mode, chooser, kind);
    const double ms = medianMs(runs, [&](int) { queryAndPaint(window); });
    ui::closeAllWindows();
    return ms;
}

// The kinds a window reports on: the windows that also show purchases are timed on both.
using Kinds = std::span<const TradeKind>;
inline constexpr TradeKind saleOnly[] = {TradeKind::Sale};
inline constexpr TradeKind bothKinds[] = {TradeKind::Sale, TradeKind::Purchase};

// The slowest of the modes over `days`, each shown once.
template <class T>
double slowestMs(int days, const std::vector<int>& modes, const QString& chooser = "cmbSumType",
                 TradeKind kind = TradeKind::Sale) {
    double slowest = 0;
    for (const int mode : modes)
        slowest = std::max(slowest, reportMs<T>(days, mode, 1, chooser, kind));
    return slowest;
}

// The largest of a figure taken in each kind, one after the other.
inline double largestOverKinds(Kinds kinds, const std::function<double(TradeKind)>& figure) {
    double largest = 0;
    for (const TradeKind kind : kinds)
        largest = std::max(largest, figure(kind));
    return largest;
}

} // namespace bench
