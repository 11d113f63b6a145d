#include "reports/frame/report_rows.h"
#include "reports/management/likely_order.h"

#include <gtest/gtest.h>

namespace {

QStringList spelled(const ReportRows& rows) {
    QStringList spelled;
    for (const ReportRow& row : rows) {
        QStringList cells;
        for (const CellValue& cell : row)
            cells << (cell.isNumber() ? QString::number(cell.number()) : cell.text());
        spelled << cells.join('|');
    }
    return spelled;
}

TEST(ReportRows, AreSortedByEachKeyInTurnWhetherOrNotTheyCameInOrder) {
    const struct {
        ReportRows rows;
        std::vector<int> positions;
        QStringList sorted;
    } cases[] = {
        {{{"a", 1}, {"b", 0}, {"c", 2}}, {0}, {"a|1", "b|0", "c|2"}},
        {{{"b", 1}, {"a", 2}}, {0}, {"a|2", "b|1"}},
        {{{"a", 2}, {"a", 1}, {"b", 0}}, {0, 1}, {"a|1", "a|2", "b|0"}},
        {{{"a", 2}, {"a", 1}}, {0}, {"a|2", "a|1"}},
        {{{"b", 1}, {"B", 2}, {"a", 3}}, {0}, {"a|3", "B|2", "b|1"}},
        {{{"x", 5}, {"y", CellValue()}}, {1}, {"y|", "x|5"}},
        {{{"y", CellValue()}, {"x", 5}}, {1}, {"y|", "x|5"}},
        {{{"a", 3, "x"}, {"b", 1, "y"}, {"c", 1, "w"}}, {1, 2}, {"c|1|w", "b|1|y", "a|3|x"}},
    };
    for (const auto& [rows, positions, sorted] : cases) {
        ReportRows sorting = rows;
        sortRows(sorting, positions);
        EXPECT_EQ(spelled(sorting), sorted);
    }
}

// Whatever order the bytes suggest, sortRows() after it gives the order that it gives alone, ties included.
TEST(RowsSortedByBytes, EndInTheOrderOfSortRowsAlone) {
    const struct {
        ReportRows rows;
        std::vector<int> positions;
    } cases[] = {
        {{{"b", "2", 1}, {"B", "1", 2}, {"a", "9", 3}, {"b", "1", 4}, {"b", "2", 5}}, {0, 1}},
        {{{"é", 1}, {"f", 2}, {"É", 3}, {"e", 4}, {"E", 5}}, {0}},
        {{{"_x", 1}, {"a", 2}, {"Z", 3}, {"[", 4}, {"z", 5}}, {0}},
        {{{"과자", "P2", 1}, {"", "P1", 2}, {"음료", "p1", 3}, {"과자", "P1", 4}, {CellValue(), "P0", 5}}, {0, 1}},
        {{{"x", 5, 1}, {"y", CellValue(), 2}, {"z", 3, 3}, {"w", 3, 4}}, {1, 0}},
        {{{"a", 3, 1}, {"b", "3", 2}, {"c", 1, 3}, {"d", "1", 4}}, {1}}, // texts and numbers in one column
    };
    for (const auto& [rows, positions] : cases) {
        ReportRows alone = rows;
        sortRows(alone, positions);
        ReportRows byBytes = rows;
        sortByBytes(byBytes, positions);
        sortRows(byBytes, positions);
        EXPECT_EQ(spelled(byBytes), spelled(alone));
    }
}

} // namespace
