#include "reports/frame/report_rows.h"

#include "platform/db/db.h"
#include "platform/system/parts.h"
#include "reports/frame/group_key.h"
#include "reports/frame/report_row_order.h"

#include <algorithm>
#include <numeric>

ReportRows readRows(const db::Sql& sql) {
    return readRows(db::query(sql));
}

ReportRows readRows(const db::Recordset& records) {
    ReportRows rows;
    for (const db::Row& record : records) {
        ReportRow& row = rows.emplace_back(records.columnCount());
        for (int field = 0; field < records.columnCount(); ++field)
            row[field] = record[field];
    }
    return rows;
}

ReportRows sumByKeys(const db::Recordset& records, int keyCount) {
    const int fieldCount = records.columnCount();
    GroupKey key(records, 0, keyCount);
    if (keyCount > 0) {
        std::vector<int> positions(static_cast<size_t>(keyCount));
        std::iota(positions.begin(), positions.end(), 0);
        key.sortBy(positions);
    }
    ReportRows rows;
    rows.reserve(key.values().size());
    for (ReportRow& value : key.values()) {
        ReportRow& row = rows.emplace_back(fieldCount);
        std::ranges::move(value, row.begin());
    }

    // Each part sums the records of its own rows, so that a row's are still added in their order.
    sys::inParts(rows.size(), sys::smallPart, [&](size_t first, size_t end) {
        for (int number = 0; number < records.size(); ++number) {
            const size_t place = size_t(key.placeOf(number));
            if (place < first || place >= end)
                continue;
            ReportRow& row = rows[place];
            for (int field = keyCount; field < fieldCount; ++field) {
                if (const std::optional<double> figure = records.number(number, field))
                    row[field] = row[field].number() + *figure;
                else if (const db::Value value = records.value(number, field); !value.isNull())
                    row[field] = row[field].number() + value.number();
            }
        }
    });
    return rows;
}

void sortRows(ReportRows& rows, const std::vector<int>& positions) {
    const RowOrder order = orderOfRows(rows, positions);
    ReportRows sorted;
    sorted.reserve(rows.size());
    for (const int row : order.rows)
        sorted.push_back(std::move(rows[size_t(row)]));
    rows = std::move(sorted);
}
