#include "reports/frame/group_key.h"

#include "platform/db/row_order.h"
#include "platform/system/parts.h"
#include "reports/frame/field_names.h"
#include "reports/frame/place_table.h"
#include "reports/frame/report_row_order.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Different values, each spelled as its fields are (spellField()), kept end to end in one buffer and found by their
// exact bytes.
class Spellings {
public:
    struct Value {
        quint32 hash = 0;
        quint32 start = 0, size = 0;
    };

    int count() const { return int(m_byPlace.size()); }
    const Value& at(int place) const { return m_byPlace[size_t(place)]; }
    std::string_view spelling(const Value& value) const {
        return std::string_view(m_bytes).substr(value.start, value.size);
    }

    // Where the value of this hash and spelling is, or would go.
    PlaceTable::Slot& slotOf(quint32 hash, std::string_view spelling) {
        return m_table.slotOf(hash, [&](int place) { return this->spelling(at(place)) == spelling; });
    }
    // Adds a value at the free slot that slotOf() found for it, and gives its place.
    int add(PlaceTable::Slot& free, quint32 hash, std::string_view spelling) {
        const int place = count();
        m_byPlace.push_back({hash, quint32(m_bytes.size()), quint32(spelling.size())});
        m_bytes += spelling;
        m_table.add(free, hash, place);
        return place;
    }

private:
    std::string m_bytes;
    PlaceTable m_table;
    std::vector<Value> m_byPlace;
};

// The different values among records [first, end), in the order of their first records.
struct ValuesFound {
    int first = 0;
    Spellings spellings;
    std::vector<int> places;    // for each record
    std::vector<int> firstUses; // for each value
};

// A field as its value's spelling holds it: its kind, then a number by its value or a text by its length and bytes, so
// that Null and "" are two values, 1 and 1.0 one, and the fields of two values never run into each other.
void spellField(std::string& spelling, const db::Recordset& records, int record, int field) {
    if (const std::optional<double> number = records.number(record, field)) {
        const double value = *number == 0 ? 0 : *number; // -0 is 0
        spelling.push_back('n');
        spelling.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if (records.isText(record, field)) {
        const QByteArrayView bytes = records.bytes(record, field);
        const qsizetype size = bytes.size();
        spelling.push_back('t');
        spelling.append(reinterpret_cast<const char*>(&size), sizeof size).append(bytes.data(), size_t(size));
    } else {
        spelling.push_back('-');
    }
}

ValuesFound valuesIn(const db::Recordset& records, int firstField, int fieldCount, int first, int end) {
    ValuesFound found{first};
    Spellings& spellings = found.spellings;
    std::string spelling;
    found.places.reserve(size_t(end - first));
    for (int number = first; number < end; ++number) {
        spelling.clear();
        for (int field = firstField; field < firstField + fieldCount; ++field)
            spellField(spelling, records, number, field);
        const quint32 hash = quint32(qHash(QByteArrayView(spelling)));
        PlaceTable::Slot& slot = spellings.slotOf(hash, spelling);
        if (slot.place >= 0) {
            found.places.push_back(slot.place);
        } else {
            found.places.push_back(spellings.add(slot, hash, spelling));
            found.firstUses.push_back(number);
        }
    }
    return found;
}

} // namespace

GroupKey::GroupKey(const db::Recordset& records, int firstField, int fieldCount)
    : m_names(records.columnNames().mid(firstField, fieldCount)), m_records(records), m_firstField(firstField) {
    // The values of each part of the records are found at once, and then those of later parts added to the first's,
    // which keeps them in the order of their first records.
    std::vector<ValuesFound> parts =
        sys::resultsOfParts<ValuesFound>(size_t(records.size()), sys::smallPart, [&](size_t first, size_t end) {
            return valuesIn(records, firstField, fieldCount, int(first), int(end));
        });
    ValuesFound& all = parts.front();
    m_firstUses = std::move(all.firstUses);
    std::vector<std::vector<int>> placesInAll(parts.size()); // for each later part, of each of its values
    for (size_t part = 1; part < parts.size(); ++part) {
        const Spellings& own = parts[part].spellings;
        std::vector<int>& places = placesInAll[part];
        places.reserve(size_t(own.count()));
        for (int place = 0; place < own.count(); ++place) {
            const Spellings::Value& value = own.at(place);
            const std::string_view spelling = own.spelling(value);
            PlaceTable::Slot& slot = all.spellings.slotOf(value.hash, spelling);
            if (slot.place >= 0) {
                places.push_back(slot.place);
            } else {
                places.push_back(all.spellings.add(slot, value.hash, spelling));
                m_firstUses.push_back(parts[part].firstUses[size_t(place)]);
            }
        }
    }
    if (parts.size() == 1) {
        m_places = std::move(all.places);
    } else {
        m_places.resize(size_t(records.size()));
        sys::inParts(parts.size(), 1, [&](size_t part, size_t) {
            const ValuesFound& found = parts[part];
            int* places = m_places.data() + found.first;
            for (size_t record = 0; record < found.places.size(); ++record)
                places[record] = part == 0 ? found.places[record] : placesInAll[part][size_t(found.places[record])];
        });
    }

    m_lastUses.resize(m_firstUses.size());
    for (size_t record = 0; record < m_places.size(); ++record)
        m_lastUses[size_t(m_places[record])] = int(record);

    // Making the values' cells takes about as long as finding them, and each value is made by itself.
    m_values.resize(m_firstUses.size());
    sys::inParts(m_values.size(), sys::smallPart, [&](size_t first, size_t end) {
        for (size_t place = first; place < end; ++place) {
            ReportRow& value = m_values[place];
            for (int field = firstField; field < firstField + fieldCount; ++field)
                value.emplace_back(records.value(m_firstUses[place], field));
        }
    });
}

int GroupKey::cellOf(QAnyStringView name) const {
    return placeOfName(m_names, name);
}

QStringList GroupKey::codes() const {
    QStringList codes;
    codes.reserve(qsizetype(m_values.size()));
    for (const ReportRow& value : m_values) {
        if (!value.front().isNull())
            codes << value.front().text();
    }
    return codes;
}

QList<QByteArray> GroupKey::codeBytes() const {
    QList<QByteArray> codes;
    codes.reserve(qsizetype(m_values.size()));
    for (size_t number = 0; number < m_values.size(); ++number) {
        if (const int use = m_firstUses[number]; m_records.isText(use, m_firstField)) {
            const QByteArrayView bytes = m_records.bytes(use, m_firstField);
            codes << QByteArray::fromRawData(bytes.data(), bytes.size());
        } else if (!m_values[number].front().isNull()) {
            codes << m_values[number].front().text().toUtf8();
        }
    }
    return codes;
}

void GroupKey::lookUp(const RecordsByCode& table, const ReportRow& notOnFile) {
    const db::Recordset& records = table.records();
    m_names += table.fieldNames();
    // Codes are found all at once, as the engine's join finds them. Where a code is a text, the record's own is the
    // value's.
    const std::vector<int> places = table.placesIn(m_records, m_firstField, m_firstUses);

    // The records lie in no order, so those of later values are fetched meanwhile.
    sys::inParts(m_values.size(), sys::smallPart, [&](size_t first, size_t end) {
        constexpr size_t ahead = 8;
        for (size_t number = first; number < end; ++number) {
            if (const size_t next = number + ahead; next < end && places[next] >= 0) {
                for (int field = 1; field < table.fieldCount(); ++field)
                    __builtin_prefetch(records.bytes(places[next], field).data());
            }
            ReportRow& value = m_values[number];
            const int place = places[number];
            for (int field = 0; field < table.fieldCount(); ++field) {
                if (place < 0) {
                    value.push_back(field < std::ssize(notOnFile) ? notOnFile[field] : CellValue());
                } else if (field == 0 && m_records.isText(m_firstUses[number], m_firstField) &&
                           records.isText(place, 0)) {
                    CellValue code = value.front(); // copied before the vector may grow
                    value.push_back(std::move(code));
                } else {
                    value.push_back(records.value(place, field));
                }
            }
        }
    });
}

void GroupKey::sortBy(const std::vector<int>& positions) {
    const RowOrder order = orderOfRows(m_values, positions);
    ReportRows sorted;
    std::vector<int> firstUses, lastUses;
    std::vector<int> newPlaces(m_values.size());
    for (size_t at = 0; at < order.rows.size(); ++at) {
        const size_t place = size_t(order.rows[at]);
        // Of values that become one, the engine shows the spelling of the last record that it reads.
        if (!order.agreesWithBefore[at] || m_lastUses[place] > lastUses.back()) {
            if (!order.agreesWithBefore[at]) {
                sorted.emplace_back();
                firstUses.emplace_back();
                lastUses.emplace_back();
            }
            sorted.back() = std::move(m_values[place]);
            firstUses.back() = m_firstUses[place];
            lastUses.back() = m_lastUses[place];
        }
        newPlaces[place] = int(sorted.size()) - 1;
    }
    m_values = std::move(sorted);
    m_firstUses = std::move(firstUses);
    m_lastUses = std::move(lastUses);
    sys::inParts(m_places.size(), sys::smallPart, [&](size_t first, size_t end) {
        for (size_t record = first; record < end; ++record)
            m_places[record] = newPlaces[size_t(m_places[record])];
    });
}

Groups Groups::byKeys(int recordCount, std::span<const GroupKey> keys) {
    if (keys.size() == 1) { // each value is a group
        const GroupKey& key = keys.front();
        Groups groups{.firstRecords = std::vector<int>(key.values().size(), -1)};
        groups.ofRecord.reserve(recordCount);
        for (int record = 0; record < recordCount; ++record) {
            const int place = key.placeOf(record);
            groups.ofRecord.push_back(place);
            if (groups.firstRecords[place] < 0)
                groups.firstRecords[place] = record;
        }
        return groups;
    }
    std::vector<std::span<const int>> places;
    std::vector<int> valueCounts;
    for (const GroupKey& key : keys) {
        places.push_back(key.places());
        valueCounts.push_back(int(key.values().size()));
    }
    const auto differ = [keys](int a, int b) {
        return std::ranges::any_of(keys, [=](const GroupKey& key) { return key.placeOf(a) != key.placeOf(b); });
    };
    Groups groups{.ofRecord = std::vector<int>(recordCount)};
    for (const int record : db::orderByRanks(size_t(recordCount), places, valueCounts)) {
        if (groups.firstRecords.empty() || differ(groups.firstRecords.back(), record))
            groups.firstRecords.push_back(record);
        groups.ofRecord[record] = groups.count() - 1;
    }
    return groups;
}
