// The sales and purchase reports.
#include "bench/report_timing.h"

#include "reports/trade/slip_report.h"
#include "reports/trade/summary_reports.h"

namespace {

using bench::reportMs;

constexpr int month = 30;
constexpr int year = 365;

template <class T>
double slowestOfYear(std::initializer_list<int> modes) {
    double slowest = 0;
    for (const int mode : modes) {
        const double ms = reportMs<T>(year, mode);
        qInfo("  %s %d %.0f", typeid(T).name(), mode, ms);
        slowest = std::max(slowest, ms);
    }
    return slowest;
}

const bench::Figures figures{
    {"report_day_detail", 100, "ms", [] { return reportMs<FrmRPT_sale_date>(1, 0, 5); }},
    {"report_month_detail", 1000, "ms", [] { return reportMs<FrmRPT_sale_date>(month, 0, 3); }},
    {"report_month_by_slip", 1000, "ms", [] { return reportMs<FrmRPT_sale_ea>(month, 0, 3); }},
    // Each is the slowest of the report's modes.
    {"report_year_by_staff", 2000, "ms",
     [] {
         return slowestOfYear<FrmRPT_sale_chrg>({0, 1, 2, 3, 4, 5});
     }},
    {"report_year_by_date", 2000, "ms",
     [] {
         return slowestOfYear<FrmRPT_sale_date>({1, 2, 3, 4});
     }},
    {"report_year_by_customer", 2000, "ms",
     [] {
         return slowestOfYear<FrmRPT_sale_cust>({0, 1, 2, 3, 4, 5});
     }},
    {"report_year_by_pos", 2000, "ms",
     [] {
         return slowestOfYear<FrmRPT_sale_pos>({0, 1, 2, 3, 4, 5});
     }},
    {"report_year_by_product", 2000, "ms",
     [] {
         return slowestOfYear<FrmRPT_sale_prod>({0, 1, 2, 3, 4, 5});
     }},
};

} // namespace
