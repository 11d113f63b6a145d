// The scene of a report: the last week, in the given summary mode.
#pragma once

#include "gallery/scene.h"

#include "platform/system/clock.h"
#include "reports/frame/report_window.h"

namespace gallery {

template <class T>
auto report(TradeKind kind = TradeKind::Sale, int mode = 0) {
    return [=] {
        ReportWindow& window = ui::window<T>();
        window.InitForm(kind);
        if (auto* period = window.findChild<HCTerm*>("hmDate"))
            period->setPeriod({sys::today().addDays(-6), sys::today()});
        if (auto* modes = window.findChild<HCCombo*>("cmbSumType"))
            modes->setListIndex(mode);
        window.open();
        window.Refresh_Sheet();
    };
}

} // namespace gallery
