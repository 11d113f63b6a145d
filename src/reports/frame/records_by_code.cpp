#include "reports/frame/records_by_code.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"
#include "platform/system/parts.h"
#include "reports/frame/field_names.h"

RecordsByCode::RecordsByCode(const db::Sql& sql) : RecordsByCode(db::query(sql)) {}

RecordsByCode::RecordsByCode(db::Recordset records) : m_records(std::move(records)) {
    const int count = m_records.size();
    m_codes.reserve(count);
    for (int place = 0; place < count; ++place) {
        if (m_records.isText(place, 0)) {
            m_codes.push_back(m_records.bytes(place, 0));
        } else {
            m_spelled.push_back(m_records.value(place, 0).text().toUtf8());
            m_codes.push_back(m_spelled.back());
        }
    }
    m_slots = PlaceTable(size_t(count));
    for (int place = 0; place < count; ++place) {
        if (!m_records.isText(place, 0) && m_records.value(place, 0).isNull()) // a Null code is found by none
            continue;
        const quint32 hash = quint32(db::hashNoCase(m_codes[place]));
        PlaceTable::Slot& slot = m_slots.slotOf(hash, isCode(m_codes[place]));
        if (slot.place < 0)
            m_slots.add(slot, hash, place);
        else
            slot.place = place; // the last record of a code counts
    }
}

int RecordsByCode::fieldOf(QAnyStringView name) const {
    return placeOfName(fieldNames(), name);
}

int RecordsByCode::placeOf(QByteArrayView code) const {
    return m_slots.placeOf(quint32(db::hashNoCase(code)), isCode(code));
}

std::vector<int> RecordsByCode::placesOf(const std::vector<QByteArrayView>& codes) const {
    std::vector<int> places(codes.size());
    sys::inParts(codes.size(), sys::smallPart, [&](size_t first, size_t end) {
        for (size_t number = first; number < end; ++number)
            places[number] = placeOf(codes[number]);
    });
    return places;
}

template <class RowOf>
std::vector<int> RecordsByCode::placesIn(const db::Recordset& records, int field, size_t count, RowOf rowOf) const {
    // A code that is not a text, as a number, is found by its text, which its bytes are not; a Null finds nothing, as
    // in the engine's join.
    std::vector<QByteArrayView> codes(count);
    std::vector<size_t> notTexts;
    for (size_t number = 0; number < count; ++number) {
        if (records.isText(rowOf(number), field))
            codes[number] = records.bytes(rowOf(number), field);
        else
            notTexts.push_back(number);
    }
    std::vector<int> places = placesOf(codes);
    for (const size_t number : notTexts) {
        const db::Value code = records.value(rowOf(number), field);
        places[number] = code.isNull() ? -1 : placeOf(code.text());
    }
    return places;
}

std::vector<int> RecordsByCode::placesIn(const db::Recordset& records, int field) const {
    return placesIn(records, field, size_t(records.size()), [](size_t number) { return int(number); });
}

std::vector<int> RecordsByCode::placesIn(const db::Recordset& records, int field, std::span<const int> rows) const {
    return placesIn(records, field, rows.size(), [rows](size_t number) { return rows[number]; });
}

int RecordsByCode::placeOf(const QString& code) const {
    return placeOf(QByteArrayView(code.toUtf8()));
}

CellValue RecordsByCode::field(const QString& code, int position) const {
    const std::optional<db::Row> record = recordOf(code);
    return record ? CellValue((*record)[position]) : CellValue();
}

std::optional<db::Row> RecordsByCode::recordOf(const QString& code) const {
    const int place = placeOf(code);
    return place < 0 ? std::nullopt : std::optional(m_records[place]);
}

RecordsByCode recordsOfCodes(const QStringList& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement) {
    return recordsOfCodes(db::spelledInUtf8(codes), codeColumn, statement);
}

RecordsByCode recordsOfCodes(const QList<QByteArray>& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement) {
    // A range reads every record between its codes, and a day's lines name a few codes among the whole table: a
    // slice of few codes seeks each of them instead.
    constexpr qsizetype soughtAtMost = 500;
    // The slices go by places among the codes in the column's order. A code is made a value only where a statement
    // binds it, for a year names tens of thousands.
    if (codes.isEmpty()) // read all the same, so that the records know their fields
        return RecordsByCode(db::query(statement(db::in(codeColumn, {}))));
    const std::vector<qsizetype> sorted = db::orderOfCodes(codes);
    const auto codeAt = [&](qsizetype place) {
        return place < qsizetype(sorted.size()) ? db::Value(QString::fromUtf8(codes[sorted[size_t(place)]]))
                                                : db::aboveEveryText();
    };
    QList<db::Value> places;
    for (qsizetype place = 0; place <= qsizetype(sorted.size()); ++place)
        places << place;
    return RecordsByCode(db::querySliced(places, [&](const db::Value& from, const db::Value& to) {
        const qsizetype first = from.integer64(), end = to.integer64();
        if (end - first <= soughtAtMost) {
            QList<db::Value> sought;
            for (qsizetype place = first; place < end; ++place)
                sought << codeAt(place);
            return statement(db::in(codeColumn, sought));
        }
        return statement(codeColumn + db::Sql(" >= ? AND ", codeAt(first)) + codeColumn + db::Sql(" < ?", codeAt(end)));
    }));
}
