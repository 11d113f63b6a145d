// Rows that are summed, named and ordered outside the database. The engine can group only by sorting, which takes
// seconds for a year's lines; a hash does it as fast as they are read.
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/sheet/cell_value.h"

#include <QHash>

#include <vector>

using ReportRow = std::vector<CellValue>;
using ReportRows = std::vector<ReportRow>;

ReportRows readRows(const db::Sql& sql);

// One row for each combination of the first `keyCount` fields, with the sums of the others. A sum of nothing but Nulls
// is empty.
ReportRows sumByKeys(const db::Recordset& records, int keyCount);

// By the cells at these positions, counted from 0; each holds either texts or numbers. Letter case counts last.
void sortRows(ReportRows& rows, const std::vector<int>& positions);

// The records of a query, found by their first field.
class RecordsByCode {
public:
    explicit RecordsByCode(const db::Sql& sql);

    bool contains(const QString& code) const { return m_places.contains(code); }
    // Empty when there is no such record.
    CellValue field(const QString& code, int position) const;

private:
    db::Recordset m_records;
    QHash<QString, int> m_places;
};
