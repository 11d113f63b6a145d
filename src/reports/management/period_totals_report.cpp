/*
 * Shows what was bought and sold in one grid whose columns stay the same for each kind of total.
 * arrangeColumns() hides the columns that the chosen kind leaves empty, and RefreshList() fills
 * the rows and then adds totals.
 */
#include "reports/management/period_totals_report.h"

#include "reports/management/period_totals_columns.h"

namespace {

using enum TotalsField;

int columnOf(TotalsField field) {
    return periodTotalsColumns().columnOf(field);
}

} // namespace

FrmRPT_total_sum::FrmRPT_total_sum() : ReportWindow("FrmRPT_total_sum", "기간별 집계현황") {
    setColumns(*spList, periodTotalsColumns().designs());
    setFilterRows({periodFilter(), timeFilter(), officeFilter(), ui::Row{"집  계:", cmbSumType}.spacing(4)},
                  {productFilter(), ui::Stretch{}.grow(4)});
}

void FrmRPT_total_sum::arrangeColumns() {
    spList->setColumnHidden(columnOf(Day), chosenKind() != TotalsKind::ByDay);
    for (const TotalsField field : {Class, Name, Norm, Unit})
        spList->setColumnHidden(columnOf(field), chosenKind() != TotalsKind::ByProduct);
}

// The whole period gets no totals, as its one row is already the sum. By product, subtotals follow
// the class code and show the class name, so two classes of one name stay apart.
void FrmRPT_total_sum::RefreshList() {
    fillRows([this] { return periodTotalRows(filter(), chosenKind()); });
    spList->setActiveCell(spList->activeRow(), columnOf(Name));
    if (chosenKind() == TotalsKind::ByDay)
        addTotals(columnOf(Day));
    const int productClass = columnOf(Class);
    if (chosenKind() == TotalsKind::ByProduct)
        addTotals(productClass, Subtotals{.keyColumn = columnOf(ClassCode), .labelColumn = productClass});
}
