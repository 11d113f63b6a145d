/*
 * Finds the next cell that holds a text, along rows or down columns, from a given cell on and
 * round the grid. findNextCell checks its input and picks the direction; the two walkers go from
 * line to line and leave each line to SearchRow or SearchCol, which ask matches() cell by cell.
 * Hidden columns are skipped by the walkers, not by the line searches.
 */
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
    // The displayed form is tried only for a text with one of these signs: "1,234" is not in a
    // stored 1234567, but it is in a displayed 1,234,567.
    const bool mayBeFormatted = search.text.contains(',') || search.text.contains('.') || search.text.contains('%');
    return mayBeFormatted && fits(sheet.displayText(cell.row, cell.column));
}

// Both go round once, and so look at the line they start in twice: first its rest, at last its beginning.
std::optional<CellAddress> findAlongRows(const CellTable& sheet, CellAddress from, const GridSearch& search,
                                         int firstColumn, int lastColumn) {
    for (int step = 0; step <= sheet.rowCount(); ++step) {
        // From row 4 of 5 the rows come as 4, 5, 1, 2, 3 and 4 again.
        const int row = (from.row - 1 + step) % sheet.rowCount() + 1;
        // SearchRow begins one column after the one it is given, hence the first allowed column
        // less one.
        std::optional<int> column = std::max(step == 0 ? from.column : 0, firstColumn - 1);
        while ((column = SearchRow(sheet, {row, *column}, lastColumn, search))) {
            // A match in a hidden column only moves the starting point, and the same row is
            // searched further.
            if (sheet.isColumnShown(*column))
                return CellAddress{row, *column};
        }
    }
    return std::nullopt;
}

std::optional<CellAddress> findDownColumns(const CellTable& sheet, CellAddress from, const GridSearch& search,
                                           int firstColumn, int lastColumn) {
    for (int step = 0; step <= sheet.columnCount(); ++step) {
        const int column = (from.column - 1 + step) % sheet.columnCount() + 1;
        if (column < firstColumn || column > lastColumn || !sheet.isColumnShown(column))
            continue;
        // Only the first visit starts below the given row. The last one takes the whole column,
        // the starting cell included.
        if (const auto row = SearchCol(sheet, {step == 0 ? from.row : 0, column}, sheet.rowCount(), search))
            return CellAddress{*row, column};
    }
    return std::nullopt;
}

} // namespace

std::optional<int> SearchRow(const CellTable& sheet, CellAddress after, int lastColumn, const GridSearch& search) {
    for (int column = after.column + 1; column <= lastColumn; ++column) {
        if (matches(sheet, {after.row, column}, search))
            return column;
    }
    return std::nullopt;
}

std::optional<int> SearchCol(const CellTable& sheet, CellAddress after, int lastRow, const GridSearch& search) {
    for (int row = after.row + 1; row <= lastRow; ++row) {
        if (matches(sheet, {row, after.column}, search))
            return row;
    }
    return std::nullopt;
}

std::optional<CellAddress> findNextCell(const CellTable& sheet, CellAddress from, const GridSearch& search,
                                        const ColumnLimits& limits) {
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    // Must come before the clamping and the walkers' remainders, which need at least one row and
    // one column.
    if (rows == 0 || columns == 0 || search.text.isEmpty())
        return std::nullopt;
    from = {std::clamp(from.row, 1, rows), std::clamp(from.column, 1, columns)};

    const auto find = search.direction == GridSearch::Direction::AlongRows ? findAlongRows : findDownColumns;
    const std::optional<CellAddress> found = find(sheet, from, search, limits.first, limits.last.value_or(columns));
    // Coming back to the start means that it is the only match, since another would have been met
    // before it.
    return found == from ? std::nullopt : found;
}
