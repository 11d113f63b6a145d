/*
 * Lists the management, money and stock reports as pairs of a scene name and a callable. The
 * helpers return such callables, and report<T>() does too, hence the second pair of parentheses
 * where one is run at once. Two scenes prepare their own data: the stock shortage and the chart.
 */
#include "gallery/report_scene.h"

#include "platform/db/db.h"
#include "reports/graphs/chart_window.h"
#include "reports/graphs/trade_graph.h"
#include "reports/management/monthly_report.h"
#include "reports/management/period_totals_report.h"
#include "reports/management/profit_report.h"
#include "reports/management/trade_list.h"
#include "reports/money/cash_report.h"
#include "reports/money/money_report.h"
#include "reports/stock/adjustment_list.h"
#include "reports/stock/short_stock_report.h"
#include "reports/stock/stock_report.h"

namespace {

using gallery::report;

// The last three months, with that option button chosen.
template <class T>
auto quarter(const QString& option = {}) {
    // The option is captured by value because the lambda outlives this call. Period and option are
    // set after the report has run, so the sheet has to be refreshed at the end. From 31 May the
    // period begins on the last day of February, since addMonths cuts off at the month's end. An
    // empty option leaves the buttons as they are.
    return [option] {
        report<T>()();
        ReportWindow& window = ui::window<T>();
        window.findChild<HCTerm*>("hmDate")->setPeriod({sys::today().addMonths(-3), sys::today()});
        if (!option.isEmpty())
            window.findChild<QRadioButton*>(option)->setChecked(true);
        window.Refresh_Sheet();
    };
}

// The enum value serves as the list index, so the combo's entries must keep the order of
// ListGrouping.
auto tradeList(ListGrouping grouping) {
    return [grouping] {
        report<frmRPT_List>()();
        ui::window<frmRPT_List>().findChild<HCCombo*>("cmbBranch")->setListIndex(int(grouping));
    };
}

// The demo shop leaves the older product tables empty.
void shortStock() {
    // Never committed, so the inserted rows vanish when the function returns; the report has to
    // read them before that.
    const db::Transaction takenBack;
    db::exec("INSERT INTO pclass SELECT code, code FROM gproduct");
    db::exec("INSERT INTO product_m (code, name, norm, classcode, packqnt, bmanage)"
             " SELECT code, pname, pnorm, gcode, pices, hidden FROM product");
    // Gives each product the same safeqnt of 60, to be set against the nstock copied into
    // invn_real.
    db::exec("INSERT INTO product_d (pcode, ocode, buyprice, safeqnt) SELECT code, 1, bprice, 60 FROM product");
    db::exec("INSERT INTO invn_real SELECT 1, code, nstock FROM product");
    report<FrmRPT_safeInvn>(TradeKind::Purchase)();
}

// Adds one point per sale date. substr from position 6 drops the year, turning 2025-03-01 into
// 03-01. Type and options are chosen before the redraw.
void chart() {
    auto& window = ui::window<FrmZKGraph>();
    for (const db::Row& day : db::query("SELECT substr(dealdate, 6), sum(total) FROM sale GROUP BY dealdate"))
        window.AddData(day[1].number(), day[0].text());
    window.findChild<HCCombo*>("cboGraphType")->setListIndex(int(ChartKind::BarsAndLine));
    for (const char* option : {"chkGrpStat_0", "chkGrpStat_3"})
        window.findChild<QCheckBox*>(option)->setChecked(true);
    window.ReDrawGraph();
    window.open();
}

const gallery::Scene scenes[] = {
    {"frmRPT_List", tradeList(ListGrouping::Customer)},
    {"frmRPT_List.documents", tradeList(ListGrouping::Document)},
    {"FrmRPT_profit", report<FrmRPT_profit>(TradeKind::Sale, 2)},
    {"FrmRPT_sale_month", quarter<FrmRPT_sale_month>("optSUMType_0")},
    {"FrmRPT_sale_month.products", quarter<FrmRPT_sale_month>("optSUMType_3")},
    {"FrmRPT_total_sum", report<FrmRPT_total_sum>(TradeKind::Sale, 2)},
    {"FrmRPT_recv_cust", quarter<FrmRPT_recv_cust>()},
    {"FrmRPT_total_hm", report<FrmRPT_total_hm>()},
    {"FrmRPT_invn", report<FrmRPT_invn>()},
    {"FrmRPT_invnedit", quarter<FrmRPT_invnedit>()},
    {"FrmRPT_safeInvn", shortStock},
    {"FrmRPT_graph", quarter<FrmRPT_graph>()},
    {"FrmZKGraph", chart},
};

} // namespace
