// Rows read in several statements, put in the order that one statement's ORDER BY would have given them.
#pragma once

#include "platform/db/recordset.h"

#include <QStringList>

#include <vector>

namespace db {

// By the texts of these fields, one after the other, as columns that compare without regard to case order them,
// Null first. Rows that agree in all of them keep the order in which they were read.
std::vector<Row> orderedByTexts(const Recordset& rows, const QStringList& fields);

} // namespace db
