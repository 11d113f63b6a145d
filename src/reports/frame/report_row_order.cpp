#include "reports/frame/report_row_order.h"

#include "platform/db/row_order.h"

#include <QStringEncoder>

#include <algorithm>
#include <span>

namespace {

void appendUtf8(std::string& into, QStringView text) {
    QStringEncoder toUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const size_t start = into.size();
    into.resize(start + size_t(toUtf8.requiredSpace(text.size())));
    into.resize(size_t(toUtf8.appendToBuffer(into.data() + start, text) - into.data()));
}

} // namespace

db::Ranks ranksOfCells(const ReportRows& rows, int position) {
    // The one order compares UTF-8: the texts are spelled so end to end, then viewed.
    std::string spelled;
    std::vector<std::pair<size_t, size_t>> spans; // of each row's text, where it starts and how long it is
    std::vector<db::OrderedValue> values;
    values.reserve(rows.size());
    for (const ReportRow& row : rows) {
        const CellValue& cell = row[position];
        const size_t start = spelled.size();
        if (cell.isNumber()) {
            values.push_back(db::OrderedValue::ofNumber(cell.number()));
        } else if (cell.isNull()) {
            values.emplace_back();
        } else {
            appendUtf8(spelled, cell.textView());
            values.push_back({db::OrderedValue::Text, 0, {}});
        }
        spans.emplace_back(start, spelled.size() - start);
    }
    for (size_t value = 0; value < values.size(); ++value) {
        if (values[value].kind == db::OrderedValue::Text)
            values[value].text = QByteArrayView(spelled.data() + spans[value].first, qsizetype(spans[value].second));
    }
    return db::ranksOf(values);
}

RowOrder orderOfRows(const ReportRows& rows, const std::vector<int>& positions) {
    // Each position's ranks without regard to case, then each one's exact ranks, which put case last. Once a position
    // tells every row apart, neither the positions after it nor case can change the order, so they are not ranked.
    std::vector<db::Ranks> ranked;
    bool settled = false;
    for (size_t at = 0; at < positions.size() && !settled; ++at) {
        ranked.push_back(ranksOfCells(rows, positions[at]));
        settled = size_t(ranked.back().noCaseCount) == rows.size();
    }
    std::vector<std::span<const int>> columns;
    std::vector<int> rankCounts;
    for (const db::Ranks& ranks : ranked) {
        columns.emplace_back(ranks.noCase);
        rankCounts.push_back(ranks.noCaseCount);
    }
    for (size_t at = 0; at < ranked.size() && !settled; ++at) {
        columns.emplace_back(ranked[at].exact);
        rankCounts.push_back(ranked[at].exactCount);
    }
    RowOrder order{db::orderByRanks(rows.size(), columns, rankCounts), std::vector<bool>(rows.size())};
    for (size_t place = 1; place < order.rows.size() && !settled; ++place) {
        const size_t row = size_t(order.rows[place]), before = size_t(order.rows[place - 1]);
        order.agreesWithBefore[place] = std::ranges::all_of(
            ranked, [&](const db::Ranks& ranks) { return ranks.noCase[row] == ranks.noCase[before]; });
    }
    return order;
}
