#include "reports/frame/report_rows.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <string>
#include <string_view>

namespace {

// For each row a number that sorts as its cell does. Texts repeat, so only the different ones are compared.
std::vector<double> ranksOf(const ReportRows& rows, int position) {
    QHash<QString, int> textRanks;
    for (const ReportRow& row : rows) {
        if (!row[position].isNumber())
            textRanks.insert(row[position].text(), 0);
    }
    QStringList texts = textRanks.keys();
    std::ranges::sort(texts, [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order == 0 ? a < b : order < 0;
    });
    for (int rank = 0; rank < texts.size(); ++rank)
        textRanks[texts[rank]] = rank;

    std::vector<double> ranks;
    for (const ReportRow& row : rows)
        ranks.push_back(row[position].isNumber() ? row[position].number() : textRanks.value(row[position].text()));
    return ranks;
}

std::vector<int> numbersBelow(size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Whether each of these columns holds only texts or only numbers. Where a column holds both, a text's rank among the
// texts is compared with the numbers, which only ranksOf() tells.
bool holdsOneKind(const ReportRows& rows, const std::vector<int>& positions) {
    return std::ranges::all_of(positions, [&](int position) {
        return std::ranges::all_of(
            rows, [&](const ReportRow& row) { return row[position].isNumber() == rows.front()[position].isNumber(); });
    });
}

// As their ranks compare: texts by their letters, then by case; numbers by value.
int compareCells(const CellValue& a, const CellValue& b) {
    if (a.isNumber())
        return a.number() < b.number() ? -1 : (b.number() < a.number() ? 1 : 0);
    const QString first = a.text();
    const QString second = b.text();
    if (first == second) // as names and norms often are, which is quicker to tell than their order
        return 0;
    const int order = first.compare(second, Qt::CaseInsensitive);
    return order != 0 ? order : (first < second ? -1 : (second < first ? 1 : 0));
}

std::vector<int> sortedOrder(const ReportRows& rows, const std::vector<int>& positions) {
    std::vector<int> order = numbersBelow(rows.size());
    // Most reports read their rows in order already.
    const auto before = [&](int a, int b) {
        for (const int position : positions) {
            if (const int order = compareCells(rows[a][position], rows[b][position]); order != 0)
                return order < 0;
        }
        return false;
    };
    if (holdsOneKind(rows, positions) && std::ranges::is_sorted(order, before))
        return order;
    // Otherwise each column's different texts are compared once, and the rows by their ranks.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        const std::vector<double> ranks = ranksOf(rows, *position);
        std::ranges::stable_sort(order, {}, [&ranks](int row) { return ranks[row]; });
    }
    return order;
}

// A counting sort, which keeps the order of records with the same value.
std::vector<int> sortedByKey(const std::vector<int>& records, const GroupKey& key) {
    std::vector<int> starts(key.values().size() + 1);
    for (const int record : records)
        ++starts[key.placeOf(record) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());

    std::vector<int> sorted(records.size());
    for (const int record : records)
        sorted[starts[key.placeOf(record)]++] = record;
    return sorted;
}

} // namespace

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
    const GroupKey key(records, 0, keyCount);
    ReportRows rows = key.values();
    for (ReportRow& row : rows)
        row.resize(fieldCount);

    for (int number = 0; number < records.size(); ++number) {
        const db::Row record = records[number];
        ReportRow& row = rows[key.placeOf(number)];
        for (int field = keyCount; field < fieldCount; ++field) {
            if (const db::Value value = record[field]; !value.isNull())
                row[field] = row[field].number() + value.number();
        }
    }
    return rows;
}

void sortRows(ReportRows& rows, const std::vector<int>& positions) {
    ReportRows sorted;
    sorted.reserve(rows.size());
    for (const int row : sortedOrder(rows, positions))
        sorted.push_back(std::move(rows[row]));
    rows = std::move(sorted);
}

RecordsByCode::RecordsByCode(const db::Sql& sql) : RecordsByCode(db::query(sql)) {}

RecordsByCode::RecordsByCode(db::Recordset records) : m_records(std::move(records)) {
    for (int place = 0; place < m_records.size(); ++place)
        m_places.insert(m_records[place][0].text(), place);
}

CellValue RecordsByCode::field(const QString& code, int position) const {
    const auto place = m_places.constFind(code);
    return place == m_places.cend() ? CellValue() : CellValue(m_records[*place][position]);
}

RecordsByCode recordsOfCodes(const QStringList& codes, const db::Sql& codeColumn,
                             const std::function<db::Sql(const db::Sql& range)>& statement) {
    return RecordsByCode(db::querySliced(db::boundsOfCodes(codes), [&](const db::Value& from, const db::Value& to) {
        return statement(codeColumn + db::Sql(" >= ? AND ", from) + codeColumn + db::Sql(" < ?", to));
    }));
}

GroupKey::GroupKey(const db::Recordset& records, int firstField, int fieldCount) {
    // Each value is spelled as the bytes of its fields, each ended by a zero, and the different spellings are kept end
    // to end in one buffer, which an open table finds by their hashes: a lookup reads memory that is close together.
    std::string spelling, previous, spellings;
    std::vector<std::pair<size_t, size_t>> spelled; // where each value's spelling starts, and its size
    std::vector<size_t> hashes;                     // of each value
    std::vector<int> table(64, -1);
    const auto slotOf = [&](size_t hash, std::string_view spelling) {
        for (size_t slot = hash & (table.size() - 1);; slot = (slot + 1) & (table.size() - 1)) {
            const int value = table[slot];
            if (value < 0 || (hashes[value] == hash && std::string_view(spellings).substr(
                                                           spelled[value].first, spelled[value].second) == spelling))
                return slot;
        }
    };

    m_places.reserve(records.size());
    for (const db::Row& record : records) {
        spelling.clear();
        for (int field = firstField; field < firstField + fieldCount; ++field) {
            const QByteArrayView bytes = record.bytes(field);
            spelling.append(bytes.data(), bytes.size()).push_back('\0');
        }
        // The lines of a document, and the documents of a day, come one after the other.
        if (!m_places.empty() && spelling == previous) {
            m_places.push_back(m_places.back());
            continue;
        }
        std::swap(spelling, previous);

        const size_t hash = qHash(QByteArrayView(previous));
        const size_t slot = slotOf(hash, previous);
        if (table[slot] >= 0) {
            m_places.push_back(table[slot]);
            continue;
        }

        const int place = int(m_values.size());
        m_places.push_back(place);
        table[slot] = place;
        hashes.push_back(hash);
        spelled.emplace_back(spellings.size(), previous.size());
        spellings += previous;
        ReportRow& value = m_values.emplace_back();
        value.reserve(fieldCount);
        for (int field = firstField; field < firstField + fieldCount; ++field)
            value.emplace_back(record[field]);

        if (2 * m_values.size() > table.size()) {
            table.assign(2 * table.size(), -1);
            for (int known = 0; known < int(hashes.size()); ++known) {
                const auto [start, size] = spelled[known];
                table[slotOf(hashes[known], std::string_view(spellings).substr(start, size))] = known;
            }
        }
    }
}

QStringList GroupKey::codes() const {
    QStringList codes;
    codes.reserve(qsizetype(m_values.size()));
    for (const ReportRow& value : m_values)
        codes << value.front().text();
    return codes;
}

void GroupKey::lookUp(const RecordsByCode& table) {
    for (ReportRow& value : m_values) {
        const QString code = value.front().text();
        value.reserve(value.size() + table.fieldCount());
        for (int field = 0; field < table.fieldCount(); ++field)
            value.push_back(table.field(code, field));
    }
}

void GroupKey::sortBy(const std::vector<int>& positions) {
    const auto agree = [&positions](const ReportRow& a, const ReportRow& b) {
        return std::ranges::all_of(positions, [&](int position) { return a[position] == b[position]; });
    };
    ReportRows sorted;
    std::vector<int> newPlaces(m_values.size());
    for (const int place : sortedOrder(m_values, positions)) {
        if (sorted.empty() || !agree(sorted.back(), m_values[place]))
            sorted.push_back(std::move(m_values[place]));
        newPlaces[place] = int(sorted.size()) - 1;
    }
    m_values = std::move(sorted);
    for (int& place : m_places)
        place = newPlaces[place];
}

Groups Groups::byKeys(int recordCount, std::span<const GroupKey> keys) {
    std::vector<int> sorted = numbersBelow(recordCount);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        sorted = sortedByKey(sorted, *key);

    const auto differ = [keys](int a, int b) {
        return std::ranges::any_of(keys, [=](const GroupKey& key) { return key.placeOf(a) != key.placeOf(b); });
    };
    Groups groups{.ofRecord = std::vector<int>(recordCount)};
    for (const int record : sorted) {
        if (groups.firstRecords.empty() || differ(groups.firstRecords.back(), record))
            groups.firstRecords.push_back(record);
        groups.ofRecord[record] = groups.count() - 1;
    }
    return groups;
}

Groups Groups::ofOneRecordEach(int recordCount) {
    return {numbersBelow(recordCount), numbersBelow(recordCount)};
}
