// Rows read in several statements, put in the order that one statement's ORDER BY would have given them.
#pragma once

#include "platform/db/recordset.h"

#include <QStringList>

#include <vector>

namespace db {

// By these fields, one after the other, as the engine orders them: Null first, then numbers by value, then texts as
// columns that compare without regard to case order them. Rows that agree in all of them keep the order in which they
// were read.
std::vector<Row> orderedByFields(const Recordset& rows, const QStringList& fields);
// The same order, as the rows' numbers.
std::vector<int> orderOfFields(const Recordset& rows, const QStringList& fields);

} // namespace db
