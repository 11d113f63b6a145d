// The statements of the sales and purchase reports.
//
// Each gives sqty, mprice, stprice, stax, ssale and stotal. Where a row is of one product it also gives, at today's
// prices, cost (the unit price of the other side: the purchase price for a sale), costamount and profit.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/trade/trade_keys.h"

#include <vector>

// One row for each combination of the keys, in their order, as one statement: what tradeSummaryRows()
// (trade_summary.h) makes of the lines it reads by days, for keys other than the product.
db::Sql tradeSummaryQuery(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys);

// One row for each line, with gcode, code and the fields of every key.
db::Sql linesByCustomerQuery(const ReportFilter& filter, TradeKind kind); // within each day
db::Sql linesBySlipQuery(const ReportFilter& filter, TradeKind kind);     // without the marker lines

// One row for each document, named after its lines; `paid` is its card amount, or the cash paid for a purchase.
db::Sql slipsQuery(const ReportFilter& filter, TradeKind kind);
