#include "reports/management/profit_columns.h"

#include <algorithm>

namespace {

int columnOf(const std::vector<ProfitColumn>& columns, ProfitField field) {
    return int(std::ranges::find(columns, field, &ProfitColumn::field) - columns.begin()) + 1;
}

std::vector<ProfitColumn> columnsOfReport() {
    using enum ProfitField;
    using K = ColumnKind;
    using Line = const ProfitLine&;
    std::vector<ProfitColumn> columns{
        {Group, {"구분", 11.25, K::Text, {}, Merged}, [](Line line) { return line.group; }},
        {Class, {"대분류", 8}, [](Line line) { return line.productClass; }},
        {Code, {"PCODE", 8, K::Code, {}, Hidden}, [](Line line) { return line.code; }},
        {Name, {"상품명", 13, K::Text, {}, Stretched}, [](Line line) { return line.name; }},
        {Norm, {"규  격", 8}, [](Line line) { return line.norm; }},
        {Unit, {"단위", 4.5, K::Code}, [](Line line) { return line.unit; }},
        {Quantity, {"수량", 6.5, K::Amount, {}, Summed}, [](Line line) { return CellValue(line.quantity); }},
        {UnitCost, {"단위원가", 11, K::Amount, {}, Summed}, [](Line line) { return CellValue(line.unitCost); }},
        {Cost, {"판매원가", 11.5, K::Amount, {}, Summed}, [](Line line) { return CellValue(line.cost()); }},
        {Price, {"판매단가", 11, K::Amount, {}, Summed}, [](Line line) { return line.price; }},
        {Amount, {"판매금액", 11.5, K::Amount, {}, Summed}, [](Line line) { return CellValue(line.amount); }},
        {Profit, {"판매이익", 11, K::Amount, {}, Summed}, [](Line line) { return CellValue(line.profit()); }},
        {Rate, {"이익률", 7.5, K::Percent}, nullptr},
    };
    // Worked out by the grid, so that subtotals and totals have their own rate.
    std::ranges::find(columns, Rate, &ProfitColumn::field)->design.formula =
        QString("RC%1/RC%2").arg(columnOf(columns, Profit)).arg(columnOf(columns, Amount));
    return columns;
}

} // namespace

const std::vector<ProfitColumn>& profitColumns() {
    static const std::vector<ProfitColumn> columns = columnsOfReport();
    return columns;
}

int profitColumnOf(ProfitField field) {
    return columnOf(profitColumns(), field);
}

// The cells are made in place one by one: from a list of them, each would be copied twice, which a year's lines feel.
ReportRow profitRowOf(const ProfitLine& line) {
    const std::vector<ProfitColumn>& columns = profitColumns();
    static const size_t width = [&columns] {
        size_t width = columns.size();
        while (width > 0 && !columns[width - 1].cell)
            --width;
        return width;
    }();
    ReportRow row(width);
    for (size_t column = 0; column < width; ++column) {
        if (columns[column].cell)
            row[column] = columns[column].cell(line);
    }
    return row;
}
