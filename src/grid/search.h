// Finding a text in a grid, without a window.
#pragma once

#include "platform/sheet/cell_table.h"

#include <optional>

struct GridSearch {
    enum class Direction { AlongRows, DownColumns };

    QString text;
    Direction direction = Direction::AlongRows;
    bool wholeCell = false;
};

struct ColumnLimits {
    int first = 1;
    std::optional<int> last;
};

// The first match after the given cell in one row or one column, hidden cells included.
std::optional<int> SearchRow(const CellTable& sheet, CellAddress after, int lastColumn, const GridSearch& search);
std::optional<int> SearchCol(const CellTable& sheet, CellAddress after, int lastRow, const GridSearch& search);

// The next match after `from`, going round once; never `from` itself and never in a hidden column. Letter case is
// ignored, and a number is found with or without its separators.
std::optional<CellAddress> findNextCell(const CellTable& sheet, CellAddress from, const GridSearch& search,
                                        const ColumnLimits& limits = {});
