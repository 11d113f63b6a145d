/*
 * Builds the profit report's column table once and shares it between the window, which takes the
 * designs, and the query, which has each row's cells made from a ProfitLine.
 */
#include "reports/management/profit_columns.h"

namespace {

ReportColumns<ProfitField, ProfitLine> columnsOfReport() {
    using enum ProfitField;
    using K = ColumnKind;
    using Line = const ProfitLine&;
    // A ProfitLine holds mostly references to the caller's cells, but these lambdas return by
    // value, so a finished row doesn't depend on the line. With quantity 3, unit cost 700 and
    // amount 2800, Cost is 2100 and Profit 700; Rate has no lambda here and comes from the formula
    // below, 700 / 2800 = 25%.
    ReportColumns<ProfitField, ProfitLine> columns({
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
        {Rate, {"이익률", 7.5, K::Percent}},
        {GroupCode, {"구분코드", 8, K::Code, {}, Hidden}, [](Line line) { return line.groupCode; }},
    });
    // Worked out by the grid, so that subtotals and totals have their own rate.
    columns.setFormula(Rate, "RC%1/RC%2", {Profit, Amount});
    // Two customers of one name next to each other are two blocks, as they are two runs of the subtotals.
    columns.setMergeKey(Group, GroupCode);
    return columns;
}

} // namespace

const ReportColumns<ProfitField, ProfitLine>& profitColumns() {
    // Built at the first call and const from then on, so the reference handed out holds until the
    // program ends.
    static const ReportColumns<ProfitField, ProfitLine> columns = columnsOfReport();
    return columns;
}
