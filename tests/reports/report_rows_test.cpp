#include "reports/frame/report_rows.h"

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

} // namespace
