// Records looked up by their code, as the engine's joins find them: without regard to the case of ASCII letters, so
// that a line's "a00100" finds the product "A00100".
#pragma once

#include "platform/db/text_order.h"
#include "reports/frame/place_table.h"
#include "reports/frame/report_rows.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

// The records of a query, found by their first field; a record whose code is Null is found by none.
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
    // The places of many codes, found in parts at once.
    std::vector<int> placesOf(const std::vector<QByteArrayView>& codes) const;
    // The same for the codes in a field of other records: of each record, or of each of `rows`.
    std::vector<int> placesIn(const db::Recordset& records, int field) const;
    std::vector<int> placesIn(const db::Recordset& records, int field, std::span<const int> rows) const;
    const db::Recordset& records() const { return m_records; }
    QStringList fieldNames() const { return m_records.columnNames(); }
    // The place of the field of this name, as placeOfName() (field_names.h) finds it.
    int fieldOf(QAnyStringView name) const;
    int fieldCount() const { return m_records.columnCount(); }

private:
    // Codes are found by their UTF-8 bytes, A to Z folded: a year's report looks up tens of thousands, and a text for
    // each would cost more than the search.
    template <class RowOf>
    std::vector<int> placesIn(const db::Recordset& records, int field, size_t count, RowOf rowOf) const;
    auto isCode(QByteArrayView code) const {
        return [this, code](int place) { return db::compareNoCase(m_codes[size_t(place)], code) == 0; };
    }

    db::Recordset m_records;
    std::vector<QByteArrayView> m_codes; // of each record, the bytes of its code's text
    std::vector<QByteArray> m_spelled;   // the texts of the codes that are not texts, which m_codes views
    PlaceTable m_slots;                  // of the records by their codes
};

// The records of these codes, read a range of codes at a time so that the tills' commits get in between (see
// platform/db/slices.h). `statement` is given the range as a condition on `codeColumn`.
RecordsByCode recordsOfCodes(const QStringList& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement);
RecordsByCode recordsOfCodes(const QList<QByteArray>& codes, const db::Sql& codeColumn, // spelled in UTF-8
                             const std::function<db::Sql(const db::Sql& range)>& statement);
