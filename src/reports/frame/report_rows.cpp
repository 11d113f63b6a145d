#include "reports/frame/report_rows.h"

#include "platform/db/db.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace {

// For each row a number that sorts as its cell does. Texts repeat, so only the different ones are compared.
std::vector<double> ranksOf(const ReportRows& rows, int position) {
    QHash<QString, int> textRanks;
    for (const ReportRow& row : rows) {
        if (!row[position].isNumber())
            textRanks.insert(row[position].text(), 0);
    }
    QStringList texts = textRanks.keys();
    texts.sort(); // settles the order of texts that differ only in case
    std::ranges::stable_sort(texts,
                             [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (int rank = 0; rank < texts.size(); ++rank)
        textRanks[texts[rank]] = rank;

    std::vector<double> ranks;
    for (const ReportRow& row : rows)
        ranks.push_back(row[position].isNumber() ? row[position].number() : textRanks.value(row[position].text()));
    return ranks;
}

// Spells a number by its bytes: writing out its digits would cost more than all the rest.
void appendKeyPart(QString& key, const db::Value& part) {
    if (part.type() == db::Value::Type::Real) {
        const auto units = std::bit_cast<std::array<char16_t, 4>>(part.number());
        key.append(QStringView(units.data(), units.size()));
    } else {
        key += part.text();
    }
    key += QChar::Null;
}

} // namespace

ReportRows readRows(const db::Sql& sql) {
    const db::Recordset records = db::query(sql);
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
    ReportRows rows;
    QHash<QString, size_t> places;
    for (const db::Row& record : records) {
        QString key;
        for (int field = 0; field < keyCount; ++field)
            appendKeyPart(key, record[field]);

        auto place = places.constFind(key);
        if (place == places.cend()) {
            place = places.insert(key, rows.size());
            ReportRow& row = rows.emplace_back(fieldCount);
            for (int field = 0; field < keyCount; ++field)
                row[field] = record[field];
        }
        ReportRow& row = rows[*place];
        for (int field = keyCount; field < fieldCount; ++field) {
            if (const db::Value value = record[field]; !value.isNull())
                row[field] = row[field].number() + value.number();
        }
    }
    return rows;
}

void sortRows(ReportRows& rows, const std::vector<int>& positions) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        const std::vector<double> ranks = ranksOf(rows, *position);
        std::ranges::stable_sort(order, {}, [&ranks](int row) { return ranks[row]; });
    }

    ReportRows sorted;
    sorted.reserve(rows.size());
    for (const int row : order)
        sorted.push_back(std::move(rows[row]));
    rows = std::move(sorted);
}

RecordsByCode::RecordsByCode(const db::Sql& sql) : m_records(db::query(sql)) {
    for (int place = 0; place < m_records.size(); ++place)
        m_places.insert(m_records[place][0].text(), place);
}

CellValue RecordsByCode::field(const QString& code, int position) const {
    const auto place = m_places.constFind(code);
    return place == m_places.cend() ? CellValue() : CellValue(m_records[*place][position]);
}
