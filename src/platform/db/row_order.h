// Rows read in several statements, put in the order that one statement's ORDER BY would have given them.
#pragma once

#include "platform/db/recordset.h"

#include <QStringList>

#include <span>
#include <vector>

namespace db {

// By these fields, one after the other, in the engine's order (platform/db/text_order.h). Rows that agree in all of
// them keep the order in which they were read.
std::vector<Row> orderedByFields(const Recordset& rows, const QStringList& fields);
// The same order, as the rows' numbers.
std::vector<int> orderOfFields(const Recordset& rows, const QStringList& fields);
// The same by the fields at these positions, for a caller that finds its fields by rules of its own.
std::vector<int> orderOfFields(const Recordset& rows, const std::vector<int>& positions);

// The numbers of `count` rows ordered by the first column of ranks, then by the next, and so on; rows of equal ranks
// keep their numbers' order. A column holds a rank from 0 for each row, below `rankCounts` of its own.
std::vector<int> orderByRanks(size_t count, const std::vector<std::span<const int>>& columns,
                              const std::vector<int>& rankCounts);

} // namespace db
