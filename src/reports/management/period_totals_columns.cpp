/*
 * Builds, once, the columns of a report of what was bought and sold. Those without a function name
 * the SQL expression that fills them, over pr, bought, qty and amount, which the query must
 * supply; Day and ClassCode are made from a TotalsLine instead.
 */
#include "reports/management/period_totals_columns.h"

const ReportColumns<TotalsField, TotalsLine>& periodTotalsColumns() {
    using enum TotalsField;
    using K = ColumnKind;
    // A CASE without ELSE gives NULL for the other side: a bought quantity of 5 puts 5 in
    // BoughtQuantity and NULL in SoldQuantity.
    static const ReportColumns<TotalsField, TotalsLine> columns({
        {Day, {"일자", 49, K::Code}, [](const TotalsLine& line) { return line.day; }},
        {Class, {"대분류", 14.7}, nullptr, "pr.gcode"},
        {Code, {"상품코드", 8, K::Code, {}, Hidden}, nullptr, "pr.code"},
        {Name, {"상품명", 14.7, K::Text, {}, Stretched}, nullptr, "pr.pname"},
        {Norm, {"규  격", 14.7}, nullptr, "pr.pnorm"},
        {Unit, {"단위", 4.9, K::Code}, nullptr, "pr.pdany"},
        {BoughtQuantity, {"매입수량", 10, K::Quantity, {}, Summed}, nullptr, "CASE WHEN bought THEN qty END"},
        {BoughtAmount, {"매입합계액", 14.25, K::Amount, {}, Summed}, nullptr, "CASE WHEN bought THEN amount END"},
        {SoldQuantity, {"판매수량", 10, K::Quantity, {}, Summed}, nullptr, "CASE WHEN NOT bought THEN qty END"},
        {SoldAmount, {"판매합계액", 14.25, K::Amount, {}, Summed}, nullptr, "CASE WHEN NOT bought THEN amount END"},
        {ClassCode, {"분류코드", 8, K::Code, {}, Hidden}, [](const TotalsLine& line) { return line.classCode; }},
    });
    return columns;
}
