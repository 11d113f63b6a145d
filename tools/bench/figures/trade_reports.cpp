// The sales and purchase reports.
#include "bench/report_timing.h"

#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"

#include <numeric>

namespace {

using bench::reportMs;

constexpr int month = 30;
constexpr int year = 365;

template <class T>
double slowestOfYear(std::initializer_list<int> modes) {
    return bench::slowestMs<T>(year, modes);
}

double slowestWithoutProducts() {
    return std::max({slowestOfYear<FrmRPT_sale_chrg>({0, 1, 2, 4, 5}), slowestOfYear<FrmRPT_sale_date>({2, 3, 4}),
                     slowestOfYear<FrmRPT_sale_cust>({0, 1, 3, 4, 5}),
                     slowestOfYear<FrmRPT_sale_pos>({0, 1, 2, 4, 5})});
}

double slowestWithProducts() {
    return std::max({slowestOfYear<FrmRPT_sale_chrg>({3}), slowestOfYear<FrmRPT_sale_date>({1}),
                     slowestOfYear<FrmRPT_sale_cust>({2}), slowestOfYear<FrmRPT_sale_pos>({3}),
                     slowestOfYear<FrmRPT_sale_prod>({1, 2, 3, 4, 5})});
}

// What the engine alone takes for the year's lines, without names, order or grid.
double bareSql(const db::Sql& fields, const db::Sql& grouping = {}, TradeKind kind = TradeKind::Sale) {
    const ReportFilter filter{bench::lastDay.addDays(1 - year).toString(Qt::ISODate),
                              bench::lastDay.toString(Qt::ISODate)};
    return bench::elapsedMs([&] { db::query("SELECT " + fields + fromFilteredLines(filter, kind) + grouping); });
}

const db::Sql product = "t.pcode, t.pname, t.pnorm, t.pdany";

double bareSums(const db::Sql& keys) {
    return bareSql(keys + ", sum(t.qty), min(t.price), sum(t.tprice), sum(t.tax), sum(t.sale), sum(t.total)",
                   " GROUP BY " + keys);
}

double bareReading(TradeKind kind = TradeKind::Sale) {
    return bareSql("p.ccode, " + product + ", t.qty, t.price, t.tprice, t.tax, t.sale, t.total", {}, kind);
}

// The slowest mode of a window over a year in one kind: every mode from 0 to `modes` - 1.
template <class T>
double slowestModeOfYear(TradeKind kind, int modes, const QString& chooser) {
    std::vector<int> all(modes);
    std::iota(all.begin(), all.end(), 0);
    return bench::slowestMs<T>(year, all, chooser, kind);
}

// The slowest mode of a window over a year in any of its kinds.
template <class T>
double slowestOfKinds(bench::Kinds kinds, int modes, const QString& chooser = "cmbSumType") {
    return bench::largestOverKinds(kinds, [&](TradeKind kind) { return slowestModeOfYear<T>(kind, modes, chooser); });
}

// How many times the bare reading of a kind's year of lines that kind's slowest mode takes, measured one after the
// other; the larger over the window's kinds.
template <class T>
double yearToReading(bench::Kinds kinds, int modes, const QString& chooser = "cmbSumType") {
    return bench::largestOverKinds(kinds, [&](TradeKind kind) {
        const double report = slowestModeOfYear<T>(kind, modes, chooser);
        return report / bareReading(kind);
    });
}

double monthDetailToBareSql() {
    ReportWindow& window = bench::openReport<FrmRPT_sale_date>(month);
    return bench::ratioToBareSql(5, [&] { bench::queryAndPaint(window); });
}

// What a year's daily detail, opened, read and closed `times` times over, leaves in the program's memory, measured as
// a user meets it: from before the first report to after the event loop has tidied the last window away.
double memoryKeptAfterYearReports(int times) {
    const double before = bench::residentMegabytes();
    for (int time = 0; time < times; ++time) {
        ReportWindow& window = bench::openReport<FrmRPT_sale_date>(year);
        bench::queryAndPaint(window);
        window.findChild<QPushButton*>("btnClose")->click();
        static_cast<ui::Application*>(qApp)->run(); // until no window is left on the screen
    }
    return bench::residentMegabytes() - before;
}

const bench::Figures figures{
    {"report_day_detail", 100, "ms", [] { return reportMs<FrmRPT_sale_date>(1, 0, 5); }},
    {"report_month_detail", 1000, "ms", [] { return reportMs<FrmRPT_sale_date>(month, 0, 3); }},
    {"report_month_detail_to_bare_sql", 3, "x", monthDetailToBareSql},
    {"report_month_by_slip", 1000, "ms", [] { return reportMs<FrmRPT_sale_ea>(month, 0, 3); }},
    {"report_year_slowest_mode_without_products", 2000, "ms", slowestWithoutProducts},
    {"report_year_by_product", 2000, "ms", [] { return reportMs<FrmRPT_sale_prod>(year); }},
    {"report_year_by_product_bare_sql", bench::reference, "ms", [] { return bareSums(product); }},
    {"report_year_slowest_mode_with_products", 2000, "ms", slowestWithProducts},
    {"report_year_by_customer_and_product_bare_sql", bench::reference, "ms",
     [] { return bareSums("p.ccode, " + product); }},
    {"report_year_reading_the_lines_bare_sql", bench::reference, "ms", [] { return bareReading(); }},
    {"report_year_by_date", 1500, "ms", [] { return slowestOfKinds<FrmRPT_sale_date>(bench::bothKinds, 5); }},
    {"report_year_by_date_to_reading", 2, "x", [] { return yearToReading<FrmRPT_sale_date>(bench::bothKinds, 5); }},
    {"report_year_by_slip", 1500, "ms",
     [] { return slowestOfKinds<FrmRPT_sale_ea>(bench::bothKinds, 2, "optSUMType"); }},
    {"report_year_by_slip_to_reading", 2, "x",
     [] { return yearToReading<FrmRPT_sale_ea>(bench::bothKinds, 2, "optSUMType"); }},
    {"report_year_by_product_window", 1500, "ms", [] { return slowestOfKinds<FrmRPT_sale_prod>(bench::bothKinds, 6); }},
    {"report_year_by_product_window_to_reading", 2, "x",
     [] { return yearToReading<FrmRPT_sale_prod>(bench::bothKinds, 6); }},
    {"report_year_by_customer", 1500, "ms", [] { return slowestOfKinds<FrmRPT_sale_cust>(bench::bothKinds, 6); }},
    {"report_year_by_customer_to_reading", 2, "x", [] { return yearToReading<FrmRPT_sale_cust>(bench::bothKinds, 6); }},
    {"report_year_by_staff", 1500, "ms", [] { return slowestOfKinds<FrmRPT_sale_chrg>(bench::bothKinds, 6); }},
    {"report_year_by_staff_to_reading", 2, "x", [] { return yearToReading<FrmRPT_sale_chrg>(bench::bothKinds, 6); }},
    {"report_year_by_pos", 1500, "ms", [] { return slowestOfKinds<FrmRPT_sale_pos>(bench::saleOnly, 6); }},
    {"report_year_by_pos_to_reading", 2, "x", [] { return yearToReading<FrmRPT_sale_pos>(bench::saleOnly, 6); }},
    {"memory_kept_after_year_report", 100, "MB", [] { return memoryKeptAfterYearReports(1); }, true},
    {"memory_kept_after_five_year_reports", 100, "MB", [] { return memoryKeptAfterYearReports(5); }, true},
};

} // namespace
