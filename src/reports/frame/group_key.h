// What a report's records are grouped by: the different values of some of their fields, as the engine's GROUP BY
// makes them (platform/db/text_order.h).
#pragma once

#include "reports/frame/records_by_code.h"
#include "reports/frame/report_rows.h"

#include <span>
#include <vector>

// Something that records are summed by: the different values of some adjacent fields. Half a million lines have far
// fewer products or customers, so each of those is read, named and sorted only once. Until sortBy(), values are
// told apart by their spelling, so that each record's cells show its own; Null and "" are two values. A value's
// cells are named as the fields they come from, and found by those names.
class GroupKey {
public:
    GroupKey(const db::Recordset& records, int firstField, int fieldCount);

    // Extends each value by all fields of the record that its first cell finds, or by `notOnFile` (Null cells
    // beyond it, as a join that finds nothing gives them) where it finds none. A Null code finds none.
    void lookUp(const RecordsByCode& table, const ReportRow& notOnFile = {});
    // The place of the cell named so among each value's cells, as placeOfName() (field_names.h) finds it.
    int cellOf(QAnyStringView name) const;
    const QStringList& cellNames() const { return m_names; }
    // Orders the values by the cells at these positions as sortRows() orders rows, and makes one of the values that
    // the engine would group as one, shown as the last record of them spells it, as the engine shows them.
    void sortBy(const std::vector<int>& positions);

    const ReportRows& values() const { return m_values; }
    // For changing a cell of each value, such as a code into its name, where that keeps the values apart.
    ReportRows& values() { return m_values; }
    // The codes to look up: the texts of the values' first cells, but for Null, which finds nothing.
    QStringList codes() const;
    // The same in UTF-8, read from the records where they are texts: valid while the key is.
    QList<QByteArray> codeBytes() const;
    int placeOf(int record) const { return m_places[record]; }
    std::span<const int> places() const { return m_places; } // of each record
    const ReportRow& valueOf(int record) const { return m_values[placeOf(record)]; }

private:
    ReportRows m_values;
    QStringList m_names;       // of each value's cells
    std::vector<int> m_places; // for each record
    db::Recordset m_records;   // that the values come from
    int m_firstField = 0;
    std::vector<int> m_firstUses, m_lastUses; // for each value, the first and the last record that has it
};

// The records that share a value of every key. Groups count from 0, in the order of the keys and their values.
struct Groups {
    std::vector<int> ofRecord;
    std::vector<int> firstRecords; // for each group

    static Groups byKeys(int recordCount, std::span<const GroupKey> keys);

    int count() const { return int(firstRecords.size()); }
};
