// The gross profit of completed sales, against today's purchase prices.
#pragma once

#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

enum class ProfitKind { Detail, Product, Customer, Pos, Staff };

// The cells of profitColumns() (profit_columns.h): for each line, or else for each group, product and unit price.
ReportRows profitRows(const ReportFilter& filter, ProfitKind kind, bool withoutVat);
