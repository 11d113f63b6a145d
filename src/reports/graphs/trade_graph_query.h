// The totals behind the trade analysis graph.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

enum class GraphKey { Day, Month, Year, DayOfMonth, Weekday, Customer, Product, Staff };
enum class GraphData { Quantity, Amount };

// A row of the graph's columns for each group.
ReportRows tradeGraphRows(const ReportFilter& filter, TradeKind kind, GraphKey key, GraphData data);
