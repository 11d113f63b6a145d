// The sales and purchase summaries. They are read a few days at a time and summed here: the engine would have to sort
// every line, and would hold the tills for as long.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"
#include "reports/trade/trade_keys.h"

// One row for each combination of the keys, in their order, with a cell for each of `fields`: the rows that
// tradeSummaryQuery() would give, and with the product among the keys also its cost figures. Fields are named as in
// trade_queries.h and `summaryFigures` (trade_summary.cpp); any other stays empty.
ReportRows tradeSummaryRows(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys,
                            const QStringList& fields);
