/*
 * Copies query results into rows of cells, and sums or reorders such rows in memory. sumByKeys()
 * gives each distinct key a group, adds up the other fields by group and joins key and sums into
 * one row again, while sortRows() works out an order first and then moves the rows into it.
 */
#include "reports/frame/report_rows.h"

#include "platform/db/db.h"
#include "reports/frame/group_sums.h"
#include "reports/frame/report_row_order.h"

#include <algorithm>
#include <numeric>
#include <span>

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
    // Sorting the key puts its groups in the order of the key fields, so the loop below can emit
    // them by number. With no key fields there is nothing to sort by.
    GroupKey key(records, 0, keyCount);
    if (keyCount > 0) {
        std::vector<int> positions(static_cast<size_t>(keyCount));
        std::iota(positions.begin(), positions.end(), 0);
        key.sortBy(positions);
    }
    const Groups groups = Groups::byKeys(records.size(), std::span(&key, 1)); // a group for each value
    std::vector<GroupFigure> figures;
    for (int field = keyCount; field < records.columnCount(); ++field)
        figures.push_back({field});
    const GroupSums sums(records, groups, figures);

    ReportRows rows;
    rows.reserve(key.values().size());
    for (int group = 0; group < groups.count(); ++group) {
        ReportRow& row = rows.emplace_back(records.columnCount());
        std::ranges::move(key.values()[size_t(group)], row.begin());
        // Sums keep the field positions of the records: with two key fields, the first sum goes to
        // cell 2. One that no value reached leaves its cell empty instead of 0.
        for (int field = keyCount; field < records.columnCount(); ++field) {
            if (sums.reached(group, field))
                row[field] = sums.of(group, field);
        }
    }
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
