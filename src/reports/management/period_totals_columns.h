// The period totals' columns, in their order: what the window shows in each and, for a product's, what the query
// reads for it from the product. The query makes the cells as it sums, so none is made here.
#pragma once

#include "reports/frame/report_columns.h"

enum class TotalsField { Day, Class, Code, Name, Norm, Unit, BoughtQuantity, BoughtAmount, SoldQuantity, SoldAmount };

const ReportColumns<TotalsField, ReportRow>& periodTotalsColumns();
