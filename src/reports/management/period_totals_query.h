// Purchases and sales of a period side by side.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

enum class TotalsKind { Whole, ByDay, ByProduct };

// Day, class, product code, name, norm and unit as far as the kind has them; then the quantity and amount bought and
// those sold, empty for a side without lines. Whole always gives one row.
ReportRows periodTotalRows(const ReportFilter& filter, TotalsKind kind);
