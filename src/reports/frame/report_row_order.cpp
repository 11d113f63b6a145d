#include "reports/frame/report_row_order.h"

#include "platform/db/row_order.h"

#include <algorithm>

namespace {

void appendUtf8(std::string& into, QStringView text) {
    if (std::ranges::all_of(text, [](QChar letter) { return letter.unicode() < 0x80; })) {
        for (const QChar letter : text)
            into.push_back(char(letter.unicode()));
    } else {
        const QByteArray bytes = text.toUtf8();
        into.append(bytes.constData(), size_t(bytes.size()));
    }
}

} // namespace

bool emptyIsNull(const ReportRows& rows, size_t row, int position) {
    return rows[row][position].isEmpty();
}

db::Ranks ranksOfCells(const ReportRows& rows, int position, const NullCells& isNull) {
    // The one order compares UTF-8: the texts are spelled so end to end, then viewed.
    std::string spelled;
    std::vector<std::pair<size_t, size_t>> spans(rows.size()); // of each text, where it starts and how long it is
    std::vector<db::OrderedValue> values(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        const CellValue& cell = rows[row][position];
        if (cell.isNumber()) {
            values[row] = db::OrderedValue::ofNumber(cell.number());
        } else if (!isNull(row, position)) {
            const size_t start = spelled.size();
            appendUtf8(spelled, cell.textView());
            spans[row] = {start, spelled.size() - start};
            values[row].kind = db::OrderedValue::Text;
        }
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        if (values[row].kind == db::OrderedValue::Text)
            values[row].text = QByteArrayView(spelled.data() + spans[row].first, qsizetype(spans[row].second));
    }
    return db::ranksOf(values);
}

RowOrder orderOfRows(const ReportRows& rows, const std::vector<int>& positions, const NullCells& isNull) {
    // Each position's ranks without regard to case, then each one's exact ranks, which put case last.
    const size_t count = positions.size();
    std::vector<std::vector<int>> columns(2 * count);
    std::vector<int> rankCounts(2 * count);
    for (size_t at = 0; at < count; ++at) {
        db::Ranks ranks = ranksOfCells(rows, positions[at], isNull);
        columns[at] = std::move(ranks.noCase);
        columns[count + at] = std::move(ranks.exact);
        rankCounts[at] = ranks.noCaseCount;
        rankCounts[count + at] = ranks.exactCount;
    }
    RowOrder order{db::orderByRanks(rows.size(), {columns.begin(), columns.end()}, rankCounts),
                   std::vector<bool>(rows.size())};
    for (size_t place = 1; place < order.rows.size(); ++place) {
        const size_t row = size_t(order.rows[place]), before = size_t(order.rows[place - 1]);
        order.agreesWithBefore[place] =
            std::all_of(columns.begin(), columns.begin() + qsizetype(count),
                        [&](const std::vector<int>& ranks) { return ranks[row] == ranks[before]; });
    }
    return order;
}
