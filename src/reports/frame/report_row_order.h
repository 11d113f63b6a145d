// The order of report rows: the engine's order of their cells (platform/db/text_order.h), with letter case last.
#pragma once

#include "platform/db/text_order.h"
#include "reports/frame/report_rows.h"

// The ranks of the rows' cells at a position; a cell tells Null from "" (CellValue::isNull()).
db::Ranks ranksOfCells(const ReportRows& rows, int position);

struct RowOrder {
    std::vector<int> rows; // their numbers, in order
    // For each place in `rows`, whether that row agrees with the one before at every position, texts without regard
    // to case: the engine would make one group of them.
    std::vector<bool> agreesWithBefore;
};
// By the cells at these positions in turn; where all agree without regard to case, by case in the same turn; rows that
// agree in all keep their order.
RowOrder orderOfRows(const ReportRows& rows, const std::vector<int>& positions);
