// The products that are short of their proper stock.
#pragma once

#include "reports/frame/report_filter.h"

enum class ShortStockKind { All, WithProperStock, Short };

// Over the older product tables. The filter's customer is the supplier; `shortage` is Null unless something is missing.
db::Sql shortStockQuery(const ReportFilter& filter, const QString& productClass, ShortStockKind kind);
