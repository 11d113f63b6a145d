// The statements of the sales and purchase reports.
//
// Each gives sqty, mprice, stprice, stax, ssale and stotal. Where a row is of one product it also gives, at today's
// prices, cost (the unit price of the other side: the purchase price for a sale), costamount and profit.
#pragma once

#include "reports/frame/report_filter.h"

#include <vector>

// What lines are summed by, and the fields that each adds to the result.
enum class TradeKey {
    Date,             // sdate
    Month,            // sdate
    Pos,              // posno
    Staff,            // scode, staffname
    StaffName,        // staffname; namesakes share a row
    Customer,         // ccode, tname
    CustomerAsStored, // the same, but a missing name stays empty
    Product,          // gname, pcode, pname, pnorm, pdany, margin (over the purchase price)
};

// One row for each combination of the keys, in their order.
db::Sql tradeSummaryQuery(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys);

// One row for each line, with gcode, code and the fields of every key.
db::Sql linesByCustomerQuery(const ReportFilter& filter, TradeKind kind); // within each day
db::Sql linesBySlipQuery(const ReportFilter& filter, TradeKind kind);     // without the marker lines

// One row for each document, named after its lines; `paid` is its card amount, or the cash paid for a purchase.
db::Sql slipsQuery(const ReportFilter& filter, TradeKind kind);
