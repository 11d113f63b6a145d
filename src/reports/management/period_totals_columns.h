// The period totals' columns, in their order: what the window shows in each, what the query reads for it and how
// its cell is made.
#pragma once

#include "reports/frame/report_columns.h"

enum class TotalsField {
    Day,
    Class,
    Code,
    Name,
    Norm,
    Unit,
    BoughtQuantity,
    BoughtAmount,
    SoldQuantity,
    SoldAmount,
    ClassCode, // last, so that the shown columns keep their numbers, by which each PC saved their widths
};

// What a row is made of beside what was read: the day of a day's row, or the whole period's ""; and the class code
// of a product's row.
struct TotalsLine {
    const CellValue& day;
    const CellValue& classCode;
};

// The product's columns are read from the product, by its code; the figures' from the records of both sides, which
// say which side they are of by `bought` and hold its quantity and amount as `qty` and `amount`. Their cells are
// those reads' and sums'; the class code is what the class's column read, before the class is named.
const ReportColumns<TotalsField, TotalsLine>& periodTotalsColumns();
