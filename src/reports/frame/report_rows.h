// Rows that are summed, named and ordered outside the database. The engine can group only by sorting, which takes
// seconds for a year's lines; a hash does it as fast as they are read. Groups and orders are the engine's
// (platform/db/text_order.h).
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/sheet/cell_value.h"

#include <vector>

using ReportRow = std::vector<CellValue>;
using ReportRows = std::vector<ReportRow>;

ReportRows readRows(const db::Sql& sql);
ReportRows readRows(const db::Recordset& records);

// One row for each combination of the first `keyCount` fields, with the sums of the others, in the order of those
// fields; as the engine groups them, texts that differ in case alone are one, shown as the last record spells them.
// A sum of nothing but Nulls is empty. It is a GroupKey of those fields and the GroupSums of the rest, for records
// whose every other field is summed.
ReportRows sumByKeys(const db::Recordset& records, int keyCount);

// By the cells at these positions, counted from 0, in the engine's order, Null before "". Letter case counts
// last: only where the texts agree without it at every position, as the engine's case-blind order leaves them.
void sortRows(ReportRows& rows, const std::vector<int>& positions);
