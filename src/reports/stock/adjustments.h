// The stock adjustments of a period, and the deletion of one.
#pragma once

#include "reports/frame/removal.h"
#include "reports/frame/report_filter.h"

enum class AdjustmentDirection { Both, In, Out };

// Of all offices.
db::Sql adjustmentsQuery(const ReportFilter& filter, AdjustmentDirection direction);

// Also takes the stored quantity out of the running stock. Throws when it fails, with nothing changed.
Removal DeleteAdjustment(int code);
