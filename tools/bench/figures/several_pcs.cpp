// How long a till is held up by other PCs: its commit waits for their writes, and for any query that is under way.
#include "bench/report_timing.h"
#include "bench/till_wait.h"

#include "grid/excel_export.h"

#include "reports/management/monthly_report.h"
#include "reports/management/period_totals_report.h"
#include "reports/management/profit_report.h"
#include "reports/management/trade_list.h"
#include "reports/stock/stock_report.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"
#include "shop/other_pc.h"

#include <QThread>

#include <algorithm>
#include <list>

namespace {

using bench::require;

constexpr int month = 30;
constexpr int year = 365;

// Shows modes 0 to `modes` - 1 once each and drops the times that reportMs returns: callers run
// this inside tillWaitMs, where only the till's wait counts. The chooser names the control that
// holds the modes, which differs between windows.
template <class T>
void showMonth(int modes, const QString& chooser = "cmbSumType") {
    for (int mode = 0; mode < modes; ++mode) {
        bench::reportMs<T>(month, mode, 1, chooser);
    }
}

// Every mode of a window over a year, in each kind it reports on.
template <class T>
double tillWaitOverYear(bench::Kinds kinds, int modes, const QString& chooser = "cmbSumType") {
    // All kinds and modes run within a single measurement, so six modes in both kinds are twelve
    // reports behind one figure.
    return bench::tillWaitMs([&] {
        for (const TradeKind kind : kinds)
            for (int mode = 0; mode < modes; ++mode)
                bench::reportMs<T>(year, mode, 1, chooser, kind);
    });
}

// The export works from the grid, so the report is queried first, and both the query and the
// writing of the workbook count as load. Asking and opening afterwards are turned off because
// nobody is there to answer. An empty result means that no workbook was written and fails the
// figure.
double tillWaitOverYearDetailExport() {
    return bench::tillWaitMs([] {
        ReportWindow& window = bench::openReport<FrmRPT_sale_date>(year);
        bench::queryAndPaint(window);
        require(!ExportToExcelFile(*window.spList, {.ask = false, .openAfterwards = false}).isEmpty(), "a workbook");
        ui::closeAllWindows();
    });
}

// 31 reports in a row: five by date, two by slip and six in each of the other four windows. A mode
// added to a window is left out until its number here is raised.
void showSalesReports() {
    showMonth<FrmRPT_sale_date>(5);
    showMonth<FrmRPT_sale_ea>(2, "optSUMType");
    showMonth<FrmRPT_sale_prod>(6);
    showMonth<FrmRPT_sale_cust>(6);
    showMonth<FrmRPT_sale_chrg>(6);
    showMonth<FrmRPT_sale_pos>(6);
}

// 20 reports in a row. Two of the windows keep their modes in a control other than the default
// one.
void showManagementReports() {
    showMonth<frmRPT_List>(7, "cmbBranch");
    showMonth<FrmRPT_profit>(5);
    showMonth<FrmRPT_sale_month>(5, "optSUMType");
    showMonth<FrmRPT_total_sum>(3);
}

// A list builds each till in place and never moves it afterwards. The tills scan for five seconds
// while this thread sleeps, and they end with the list on return. The check must come while they
// are still meant to be working: one that has stopped by itself fails the figure instead of
// quietly lightening the load.
void keepThreeTillsBusy() {
    std::list<shop::OtherPc> tills;
    for (const char* posNo : {"06", "07", "08"})
        tills.emplace_back(posNo, bench::scanning(0));
    QThread::sleep(5);
    require(std::ranges::all_of(tills, &shop::OtherPc::isRunning), "no lock error");
}

// The month figures for sales and management run a whole group of windows under one measurement,
// while the year figures take one window each, so a long wait there points to its report. The till
// report is timed for sales only, the other year summaries for both kinds. Three busy tills get
// 500 ms where each of the others gets 100.
const bench::Figures figures{
    {"till_wait_month_sales_reports", 100, "ms", [] { return bench::tillWaitMs(showSalesReports); }},
    {"till_wait_year_by_date", 100, "ms", [] { return tillWaitOverYear<FrmRPT_sale_date>(bench::bothKinds, 5); }},
    {"till_wait_year_by_slip", 100, "ms",
     [] { return tillWaitOverYear<FrmRPT_sale_ea>(bench::bothKinds, 2, "optSUMType"); }},
    {"till_wait_year_by_product", 100, "ms", [] { return tillWaitOverYear<FrmRPT_sale_prod>(bench::bothKinds, 6); }},
    {"till_wait_year_by_customer", 100, "ms", [] { return tillWaitOverYear<FrmRPT_sale_cust>(bench::bothKinds, 6); }},
    {"till_wait_year_by_staff", 100, "ms", [] { return tillWaitOverYear<FrmRPT_sale_chrg>(bench::bothKinds, 6); }},
    {"till_wait_year_by_pos", 100, "ms", [] { return tillWaitOverYear<FrmRPT_sale_pos>(bench::saleOnly, 6); }},
    {"till_wait_year_detail_export", 100, "ms", tillWaitOverYearDetailExport},
    {"till_wait_month_management_reports", 100, "ms", [] { return bench::tillWaitMs(showManagementReports); }},
    {"till_wait_month_stock_report", 100, "ms", [] { return bench::tillWaitMs([] { showMonth<FrmRPT_invn>(1); }); }},
    {"till_wait_three_busy_tills", 500, "ms", [] { return bench::tillWaitMs(keepThreeTillsBusy); }},
};

} // namespace
