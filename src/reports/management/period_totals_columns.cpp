#include "reports/management/period_totals_columns.h"

const ReportColumns<TotalsField, ReportRow>& periodTotalsColumns() {
    using enum TotalsField;
    using K = ColumnKind;
    static const ReportColumns<TotalsField, ReportRow> columns({
        {Day, {"일자", 49, K::Code}},
        {Class, {"대분류", 14.7}, nullptr, "pr.gcode"},
        {Code, {"상품코드", 8, K::Code, {}, Hidden}, nullptr, "pr.code"},
        {Name, {"상품명", 14.7, K::Text, {}, Stretched}, nullptr, "pr.pname"},
        {Norm, {"규  격", 14.7}, nullptr, "pr.pnorm"},
        {Unit, {"단위", 4.9, K::Code}, nullptr, "pr.pdany"},
        {BoughtQuantity, {"매입수량", 10, K::Quantity, {}, Summed}},
        {BoughtAmount, {"매입합계액", 14.25, K::Amount, {}, Summed}},
        {SoldQuantity, {"판매수량", 10, K::Quantity, {}, Summed}},
        {SoldAmount, {"판매합계액", 14.25, K::Amount, {}, Summed}},
    });
    return columns;
}
