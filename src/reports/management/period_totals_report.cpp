#include "reports/management/period_totals_report.h"

namespace {

enum Column { Day = 1, Class, Name = 4, Norm, Unit };

} // namespace

FrmRPT_total_sum::FrmRPT_total_sum() : ReportWindow("FrmRPT_total_sum", "기간별 집계현황") {
    using enum ColumnKind;
    setColumns(*spList, {
                            {"일자", 49, Code},
                            {"대분류", 14.7},
                            {"상품코드", 8, Code, {}, Hidden},
                            {"상품명", 14.7, Text, {}, Stretched},
                            {"규  격", 14.7},
                            {"단위", 4.9, Code},
                            {"매입수량", 10, Quantity, {}, Summed},
                            {"매입합계액", 14.25, Amount, {}, Summed},
                            {"판매수량", 10, Quantity, {}, Summed},
                            {"판매합계액", 14.25, Amount, {}, Summed},
                        });
    setFilterRows({periodFilter(), timeFilter(), officeFilter(), ui::Row{"집  계:", cmbSumType}.spacing(4)},
                  {productFilter(), ui::Stretch{}.grow(4)});
}

void FrmRPT_total_sum::arrangeColumns() {
    spList->setColumnHidden(Day, chosenKind() != TotalsKind::ByDay);
    for (const int column : {Class, Name, Norm, Unit})
        spList->setColumnHidden(column, chosenKind() != TotalsKind::ByProduct);
}

void FrmRPT_total_sum::RefreshList() {
    fillRows([this] { return periodTotalRows(filter(), chosenKind()); });
    spList->setActiveCell(spList->activeRow(), Name);
    if (chosenKind() == TotalsKind::ByDay)
        addTotals(Day);
    if (chosenKind() == TotalsKind::ByProduct)
        addTotals(Class, Subtotals{.keyColumn = Class, .labelColumn = Class});
}
