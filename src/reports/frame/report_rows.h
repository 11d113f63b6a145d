// Rows that are summed, named and ordered outside the database. The engine can group only by sorting, which takes
// seconds for a year's lines; a hash does it as fast as they are read.
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/sheet/cell_value.h"

#include <QHash>

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

using ReportRow = std::vector<CellValue>;
using ReportRows = std::vector<ReportRow>;

ReportRows readRows(const db::Sql& sql);
ReportRows readRows(const db::Recordset& records);

// One row for each combination of the first `keyCount` fields, with the sums of the others; as the engine groups them,
// texts that differ in case alone are one. A sum of nothing but Nulls is empty.
ReportRows sumByKeys(const db::Recordset& records, int keyCount);

// By the cells at these positions, counted from 0; each holds either texts or numbers. Letter case counts last: only
// where the texts agree without it at every position, as the engine's case-blind order leaves them.
void sortRows(ReportRows& rows, const std::vector<int>& positions);

// The cells of records' fields, each text made once and shared by every record that holds it, as a class's name is
// by its products. Valid while the records are.
class SharedTexts {
public:
    CellValue cellOf(const db::Recordset& records, int row, int field);

private:
    std::unordered_map<std::string_view, CellValue> m_cells; // by the bytes of the text
};

// The records of a query, found by their first field.
class RecordsByCode {
public:
    explicit RecordsByCode(const db::Sql& sql);
    explicit RecordsByCode(db::Recordset records); // of which the last record of a code counts

    bool contains(const QString& code) const { return placeOf(code) >= 0; }
    // Empty when there is no such record.
    CellValue field(const QString& code, int position) const;
    std::optional<db::Row> recordOf(const QString& code) const;
    int placeOf(const QString& code) const; // among records(); -1 for none
    int placeOf(QByteArrayView code) const; // the same for a code spelled in UTF-8
    // The places of many codes, found faster than one after the other.
    std::vector<int> placesOf(const std::vector<QByteArrayView>& codes) const;
    // The same for the codes in a field of other records: of each record, or of each of `rows`.
    std::vector<int> placesIn(const db::Recordset& records, int field) const;
    std::vector<int> placesIn(const db::Recordset& records, int field, std::span<const int> rows) const;
    const db::Recordset& records() const { return m_records; }
    QStringList fieldNames() const { return m_records.columnNames(); }
    int fieldCount() const { return m_records.columnCount(); }

private:
    // Codes are found by their bytes in an open table of places: a year's report looks up tens of thousands, and a
    // text for each would cost more than the search.
    template <class RowOf>
    std::vector<int> placesIn(const db::Recordset& records, int field, size_t count, RowOf rowOf) const;
    size_t firstSlotOf(QByteArrayView code) const;
    // From `slot` on, the code's slot, or the free one where it would go.
    size_t slotOf(QByteArrayView code, size_t slot) const;

    db::Recordset m_records;
    std::vector<QByteArrayView> m_codes; // of each record, the bytes of its code's text
    std::vector<QByteArray> m_spelled;   // the texts of the codes that are not texts, which m_codes views
    std::vector<int> m_slots;            // places, or -1
};

// The records of these codes, read a range of codes at a time so that the tills' commits get in between (see
// platform/db/slices.h). `statement` is given the range as a condition on `codeColumn`.
RecordsByCode recordsOfCodes(const QStringList& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement);
RecordsByCode recordsOfCodes(const QList<QByteArray>& codes, const db::Sql& codeColumn, // spelled in UTF-8
                             const std::function<db::Sql(const db::Sql& range)>& statement);

// Something that records are summed by: the different values of some adjacent fields. Half a million lines have far
// fewer products or customers, so each of those is read, named and sorted only once.
class GroupKey {
public:
    GroupKey(const db::Recordset& records, int firstField, int fieldCount);

    // Extends each value by all fields of the record that its first cell finds, or by `notOnFile` (empty cells
    // beyond it) where it finds none.
    void lookUp(const RecordsByCode& table, const ReportRow& notOnFile = {});
    // As sortRows(). Values that agree at these positions, texts without regard to case, become one.
    void sortBy(const std::vector<int>& positions);

    const ReportRows& values() const { return m_values; }
    // For changing a cell of each value, such as a code into its name, where that keeps the values apart.
    ReportRows& values() { return m_values; }
    QStringList codes() const; // the texts of each value's first cell
    // The same in UTF-8, read from the records where they are texts: valid while the key is.
    QList<QByteArray> codeBytes() const;
    int placeOf(int record) const { return m_places[record]; }
    const ReportRow& valueOf(int record) const { return m_values[placeOf(record)]; }

private:
    ReportRows m_values;
    std::vector<int> m_places; // for each record
    db::Recordset m_records;   // that the values come from
    int m_firstField = 0;
    std::vector<int> m_firstUses; // for each value, a record that has it
};

// The records that share a value of every key. Groups count from 0, in the order of the keys and their values.
struct Groups {
    std::vector<int> ofRecord;
    std::vector<int> firstRecords; // for each group

    static Groups byKeys(int recordCount, std::span<const GroupKey> keys);
    static Groups ofOneRecordEach(int recordCount);

    int count() const { return int(firstRecords.size()); }
};
