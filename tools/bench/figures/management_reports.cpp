// The management reports and the trade graph, each in the slowest of its modes.
#include "bench/report_timing.h"
#include "bench/till_wait.h"

#include "platform/db/db.h"
#include "platform/db/sql.h"
#include "reports/graphs/trade_graph.h"
#include "reports/management/monthly_report.h"
#include "reports/management/period_totals_report.h"
#include "reports/management/profit_report.h"
#include "reports/management/trade_list.h"
#include "reports/money/cash_report.h"
#include "reports/money/money_report.h"
#include "reports/stock/adjustment_list.h"
#include "reports/stock/stock_report.h"

#include <list>

namespace {

constexpr int month = 30;
constexpr int year = 365;
constexpr double noticedMs = 100; // a window that answers within it seems to answer at once

template <class T>
double slowest(int days, const QString& chooser = "cmbSumType", std::initializer_list<int> modes = {0},
               TradeKind kind = TradeKind::Sale) {
    return bench::slowestMs<T>(days, modes, chooser, kind);
}

double tradeList(int days, TradeKind kind = TradeKind::Sale) {
    return slowest<frmRPT_List>(days, "cmbBranch", {0, 1, 2, 3, 4, 5, 6}, kind);
}

double profit(int days, std::initializer_list<int> kinds) {
    return slowest<FrmRPT_profit>(days, "cmbSumType", kinds);
}

double monthly(int days, TradeKind kind = TradeKind::Sale) {
    return slowest<FrmRPT_sale_month>(days, "optSUMType", {0, 1, 2, 3, 4}, kind);
}

double periodTotals(int days) {
    return slowest<FrmRPT_total_sum>(days, "cmbSumType", {0, 1, 2});
}

double graph(int days, TradeKind kind = TradeKind::Sale) {
    return slowest<FrmRPT_graph>(days, "optType", {0, 1, 2, 3, 4, 5, 6, 7}, kind);
}

double smallLists(int days) {
    return std::max({slowest<FrmRPT_recv_cust>(days), slowest<FrmRPT_total_hm>(days), slowest<FrmRPT_invnedit>(days)});
}

// What the engine alone takes for the year's profit by customer, without names, order or grid.
double bareProfitSums() {
    const ReportFilter filter{bench::lastDay.addDays(1 - year).toString(Qt::ISODate),
                              bench::lastDay.toString(Qt::ISODate)};
    const db::Sql keys = "p.ccode, t.pcode, t.pname, t.pnorm, t.pdany, t.price";
    return bench::elapsedMs([&] {
        db::query("SELECT " + keys + ", sum(t.qty), sum(t.tprice + t.tax)" +
                  fromFilteredLines(filter, TradeKind::Sale, isItemLine) + " GROUP BY " + keys);
    });
}

// Each report window over a year, in the slowest of its modes in one kind, and the kinds it reports on: a window
// without a kind of its own (the period totals show both sides at once) is timed once.
struct Window {
    const char* name;
    std::function<double(TradeKind)> slowestYear;
    bench::Kinds kinds = bench::saleOnly;
    // A year of it is a short list, read in well under a millisecond, beside which the window's own few milliseconds
    // make any ratio large: it is held to a time that a user would notice instead.
    bool shortList = false;

    double slowestOfKinds() const { return bench::largestOverKinds(kinds, slowestYear); }
};

const Window windows[] = {
    {"trade_list", [](TradeKind kind) { return tradeList(year, kind); }, bench::bothKinds},
    {"profit",
     [](TradeKind) {
         return profit(year, {0, 1, 2, 3, 4});
     }},
    {"monthly", [](TradeKind kind) { return monthly(year, kind); }, bench::bothKinds},
    {"period_totals", [](TradeKind) { return periodTotals(year); }},
    {"trade_graph", [](TradeKind kind) { return graph(year, kind); }, bench::bothKinds},
    {"money_slips", [](TradeKind kind) { return slowest<FrmRPT_recv_cust>(year, "cmbSumType", {0}, kind); },
     bench::bothKinds, true},
    {"cash_records", [](TradeKind) { return slowest<FrmRPT_total_hm>(year); }, bench::saleOnly, true},
    {"adjustments", [](TradeKind) { return slowest<FrmRPT_invnedit>(year); }, bench::saleOnly, true},
    {"stock_report", [](TradeKind) { return slowest<FrmRPT_invn>(year); }},
};

ReportFilter lastYear() {
    return {bench::lastDay.addDays(1 - year).toString(Qt::ISODate), bench::lastDay.toString(Qt::ISODate)};
}

// What the engine takes to hand over the year's lines of a kind with their documents' keys, in one statement and
// without grouping or order.
double readingMs(TradeKind kind) {
    const db::Sql sql = "SELECT p.code, p.dealdate, p.ccode, p.scode, p.posno, t.pcode, t.pname, t.pnorm, t.pdany,"
                        " t.price, t.qty, t.tprice, t.tax, t.total" +
                        fromFilteredLines(lastYear(), kind);
    return bench::medianMs(3, [&](int) { db::query(sql); });
}

// Each kind's slowest mode over the reading of that kind's lines just after; the larger over the kinds.
double toReading(const Window& window) {
    return bench::largestOverKinds(window.kinds, [&window](TradeKind kind) {
        const double shown = window.slowestYear(kind);
        return shown / readingMs(kind);
    });
}

QList<bench::Figure> windowFigures() {
    QList<bench::Figure> figures;
    for (const Window& window : windows) {
        static std::list<QByteArray> names; // the figures keep only pointers
        const auto name = [](const char* prefix, const char* window, const char* suffix = "") {
            return names.emplace_back(QByteArray(prefix) + window + suffix).constData();
        };
        figures += {name("report_year_", window.name), window.shortList ? noticedMs : 1500, "ms",
                    [&window] { return window.slowestOfKinds(); }};
        if (!window.shortList)
            figures +=
                {name("report_year_", window.name, "_to_reading"), 2, "x", [&window] { return toReading(window); }};
        figures += {name("till_wait_year_", window.name), 100, "ms",
                    [&window] { return bench::tillWaitMs([&window] { window.slowestOfKinds(); }); }};
    }
    return figures;
}

const bench::Figures figures{
    {"management_list_month", 1000, "ms", [] { return tradeList(month); }},
    {"management_list_year", 3000, "ms", [] { return tradeList(year); }},
    {"management_profit_month", 1000, "ms",
     [] {
         return profit(month, {0, 1, 2, 3, 4});
     }},
    {"management_profit_year_by_product", 3000, "ms", [] { return profit(year, {1}); }},
    {"management_profit_year_detail", 3000, "ms", [] { return profit(year, {0}); }},
    {"management_profit_year_other_kinds", 3000, "ms",
     [] {
         return profit(year, {2, 3, 4});
     }},
    {"management_profit_year_by_customer_bare_sql", bench::reference, "ms", bareProfitSums},
    {"management_monthly_month", 1000, "ms", [] { return monthly(month); }},
    {"management_monthly_year", 3000, "ms", [] { return monthly(year); }},
    {"management_totals_month", 1000, "ms", [] { return periodTotals(month); }},
    {"management_totals_year", 3000, "ms", [] { return periodTotals(year); }},
    {"management_graph_month", 1000, "ms", [] { return graph(month); }},
    {"management_graph_year", 3000, "ms", [] { return graph(year); }},
    {"management_money_cash_adjustments_month", 1000, "ms", [] { return smallLists(month); }},
    {"management_money_cash_adjustments_year", 3000, "ms", [] { return smallLists(year); }},
    {"management_stock_month", 3000, "ms", [] { return slowest<FrmRPT_invn>(month); }},
    {"management_stock_year", 3000, "ms", [] { return slowest<FrmRPT_invn>(year); }},
};

const int windowFiguresAdded = [] {
    bench::allFigures() += windowFigures();
    return 0;
}();

} // namespace
