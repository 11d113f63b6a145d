// The stock adjustments of a period, and the products that are short of their proper stock.
#pragma once

#include "reports/frame/removal.h"
#include "reports/frame/report_filter.h"

enum class AdjustmentDirection { Both, In, Out };

// Of all offices.
db::Sql adjustmentsQuery(const ReportFilter& filter, AdjustmentDirection direction);

// Also takes the stored quantity out of the running stock. Throws when it fails, with nothing changed.
Removal DeleteAdjustment(int code);

enum class ShortStockKind { All, WithProperStock, Short };

// Over the older product tables. The filter's customer is the supplier; `shortage` is Null unless something is missing.
db::Sql shortStockQuery(const ReportFilter& filter, const QString& productClass, ShortStockKind kind);
