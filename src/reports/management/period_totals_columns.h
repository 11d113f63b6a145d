// The period totals' columns, in their order: what the window shows in each, what the query reads for it and how
// its cell is made.
#pragma once

#include "reports/frame/report_columns.h"

enum class TotalsField {
    Day,
    Class,
    Code,
    ClassCode,
    Name,
    Norm,
    Unit,
    BoughtQuantity,
    BoughtAmount,
    SoldQuantity,
    SoldAmount
};

// What a row is made of beside what was read: the day of a day's row, or the whole period's "".
struct TotalsLine {
    const CellValue& day;
};

// The product's columns are read from the product, by its code; the figures' from the records of both sides, which
// say which side they are of by `bought` and hold its quantity and amount as `qty` and `amount`. Their cells are
// those reads' and sums'.
const ReportColumns<TotalsField, TotalsLine>& periodTotalsColumns();
