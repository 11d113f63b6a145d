#include "grid/search.h"

#include <algorithm>

namespace {

bool matches(const CellTable& sheet, CellAddress cell, const GridSearch& search) {
    const auto fits = [&search](const QString& text) {
        return search.wholeCell ? text.compare(search.text, Qt::CaseInsensitive) == 0
                                : text.contains(search.text, Qt::CaseInsensitive);
    };
    const CellValue value = sheet.value(cell.row, cell.column);
    if (value.isEmpty())
        return false;
    if (fits(value.text()))
        return true;
    const bool mayBeFormatted = search.text.contains(',') || search.text.contains('.') || search.text.contains('%');
    return mayBeFormatted && fits(sheet.displayText(cell.row, cell.column));
}

} // namespace

std::optional<CellAddress> findNextCell(const CellTable& sheet, CellAddress from, const GridSearch& search,
                                        const ColumnLimits& limits) {
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    if (rows == 0 || columns == 0 || search.text.isEmpty())
        return std::nullopt;
    from = {std::clamp(from.row, 1, rows), std::clamp(from.column, 1, columns)};

    const auto next = [&](CellAddress cell) -> CellAddress {
        const int nextRow = cell.row % rows + 1;
        const int nextColumn = cell.column % columns + 1;
        if (search.direction == GridSearch::Direction::AlongRows)
            return {nextColumn == 1 ? nextRow : cell.row, nextColumn};
        return {nextRow, nextRow == 1 ? nextColumn : cell.column};
    };
    for (CellAddress cell = next(from); cell != from; cell = next(cell)) {
        const bool isInLimits = cell.column >= limits.first && cell.column <= limits.last.value_or(columns);
        if (isInLimits && sheet.isColumnShown(cell.column) && matches(sheet, cell, search))
            return cell;
    }
    return std::nullopt;
}
