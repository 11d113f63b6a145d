// The windows around the sale, from their loading to their first picture.
#include "bench/bench.h"
#include "pos/desk/status_window.h"
#include "pos/history/earlier_sales_window.h"

namespace {

template <class T>
double openingMs(const std::function<bool(const T&)>& isFilled) {
    // The window is opened, painted, checked and closed within each timed run; grab renders it at
    // once, without waiting for the event loop.
    return bench::medianMs(5, [&](int) {
        T& window = ui::window<T>();
        window.open();
        window.grab();
        // Checked before the closing, so that an empty window fails the figure instead of passing
        // as a fast one.
        bench::require(isFilled(window), "the day's sales");
        window.close();
    });
}

const bench::Figures figures{
    {"desk_earlier_sales_open", 150, "ms",
     [] { return openingMs<fPMBefore>([](const fPMBefore& window) { return window.spList->rowCount() > 50; }); }},
    {"desk_status_open", 150, "ms",
     [] {
         return openingMs<fPSaleStatus>(
             [](const fPSaleStatus& window) { return !window.findChild<QLabel*>("lblPName9")->text().isEmpty(); });
     }},
};

} // namespace
