// The sales and purchase summaries that have the product among their keys. They are summed here, because the engine
// would have to sort every line.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"
#include "reports/trade/trade_keys.h"

// One row for each combination of the keys, in their order, with a cell for each of `fields`. Those are named as in
// trade_queries.h; any other stays empty.
ReportRows productSummaryRows(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys,
                              const QStringList& fields);
