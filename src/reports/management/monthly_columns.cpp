/*
 * Defines the columns that come before the months, each with the function that makes its cell from
 * a MonthlyLine. monthlyColumns() builds them on its first call and returns the same object
 * afterwards.
 */
#include "reports/management/monthly_columns.h"

namespace {

// No sum gives an empty cell, while a sum of 0 stays a number.
CellValue sumCell(const std::optional<double>& sum) {
    return sum ? CellValue(*sum) : CellValue();
}

ReportColumns<MonthlyField, MonthlyLine> columnsOfReport() {
    using enum MonthlyField;
    using K = ColumnKind;
    using Line = const MonthlyLine&;
    // NetTotal counts a missing sum as 0, so it is a number in every row: a total of 1000 with no
    // discount gives 1000.
    return ReportColumns<MonthlyField, MonthlyLine>({
        {Code, {"코드", 7, K::Code, {}, Merged}, [](Line line) { return line.code; }},
        {Name, {"구분", 27.12, K::Text, {}, MergedWithin | Stretched}, [](Line line) { return CellValue(line.name); }},
        {Norm, {"규격", 9, K::Text, {}, Hidden}, [](Line line) { return CellValue(line.norm); }},
        {Discount, {"할인", 10, K::Amount, {}, Summed | Hidden}, [](Line line) { return sumCell(line.discount); }},
        {Total, {"합계", 12, K::Amount, {}, Summed}, [](Line line) { return sumCell(line.total); }},
        {NetTotal,
         {"총합계", 12, K::Amount, {}, Summed | Hidden},
         [](Line line) { return CellValue(line.total.value_or(0) - line.discount.value_or(0)); }},
    });
}

} // namespace

const ReportColumns<MonthlyField, MonthlyLine>& monthlyColumns() {
    static const ReportColumns<MonthlyField, MonthlyLine> columns = columnsOfReport();
    return columns;
}
