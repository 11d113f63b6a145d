#include "reports/management/likely_order.h"

#include "platform/db/slices.h"

#include <algorithm>

namespace {

// What a cell is compared by: its number, or its text as UTF-8, made once for the whole sort.
struct SortCell {
    bool isNumber;
    double number;
    QByteArray text;
};

int compare(const SortCell& a, const SortCell& b) {
    if (a.isNumber)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (const int order = db::compareNoCase(a.text, b.text); order != 0)
        return order;
    return a.text < b.text ? -1 : (b.text < a.text ? 1 : 0);
}

} // namespace

void sortByBytes(ReportRows& rows, const std::vector<int>& positions) {
    // Where a column holds both, sortRows() ranks texts among the numbers, and this would order rows that tie there.
    const bool oneKindEach = std::ranges::all_of(positions, [&](int position) {
        return std::ranges::all_of(
            rows, [&](const ReportRow& row) { return row[position].isNumber() == rows.front()[position].isNumber(); });
    });
    if (!oneKindEach)
        return;
    const size_t width = positions.size();
    std::vector<SortCell> cells;
    cells.reserve(rows.size() * width);
    for (const ReportRow& row : rows) {
        for (const int position : positions) {
            const CellValue& cell = row[position];
            cells.push_back(cell.isNumber() ? SortCell{true, cell.number(), {}}
                                            : SortCell{false, 0, cell.text().toUtf8()});
        }
    }
    std::vector<int> order(rows.size());
    for (int row = 0; row < int(rows.size()); ++row)
        order[row] = row;
    std::ranges::stable_sort(order, [&](int a, int b) {
        for (size_t cell = 0; cell < width; ++cell) {
            if (const int order = compare(cells[a * width + cell], cells[b * width + cell]); order != 0)
                return order < 0;
        }
        return false;
    });
    ReportRows sorted;
    sorted.reserve(rows.size());
    for (const int row : order)
        sorted.push_back(std::move(rows[row]));
    rows = std::move(sorted);
}
