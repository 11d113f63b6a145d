// Cell addresses. Data rows and columns count from 1; row 0 holds the captions and column 0 the row numbers.
#pragma once

#include <algorithm>
#include <compare>

struct CellAddress {
    int row = 0;
    int column = 0;

    auto operator<=>(const CellAddress&) const = default;
};

// A block of cells, both corners included.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    static CellRange between(CellAddress a, CellAddress b) {
        return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                std::max(a.column, b.column)};
    }

    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool isSingleCell() const { return top == bottom && left == right; }

    bool operator==(const CellRange&) const = default;
};
