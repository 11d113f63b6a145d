/*
 * Runs the profit query for the chosen grouping and shows its rows with subtotals for each group.
 * The combo's index is used both as ProfitKind and as the index of the group column's caption, so
 * the choices, the enum and the captions must keep one order.
 */
#include "reports/management/profit_report.h"

#include "common/stored_tick.h"
#include "reports/management/profit_columns.h"
#include "reports/management/profit_query.h"

FrmRPT_profit::FrmRPT_profit() : ReportWindow("FrmRPT_profit", "기간별 영업 이익 현황") {
    setColumns(*spList, profitColumns().designs());
    // Subtotals and merged cells rely on a group's rows being neighbours, which sorting by another
    // column would break up.
    spList->setSortable(false);
    cmbSumType = makeChoiceList(
        "cmbSumType", {"상  세 이익현황", "상품별 이익현황", "고객별 이익현황", "POS 별 이익현황", "담당별 이익현황"},
        "기간별영업이익현황", [this] { captionGroupColumn(); });
    setFilterRows({periodFilter(), timeFilter(), officeFilter(), ui::Row{"집  계:", cmbSumType}.spacing(4)},
                  {customerFilter(), staffFilter(), productFilter(), chkVat});
    namedInPrint.staff = true;

    on(chkVat, &QCheckBox::toggled, [this] { Refresh_Sheet(); });
}

void FrmRPT_profit::onLoad() {
    ReportWindow::onLoad();
    StoredTick{"부가세별도이익률"}.keepIn(chkVat); // a stored tick runs the query at once
}

void FrmRPT_profit::captionGroupColumn() {
    static const QStringList captions{"일    자", "구    분", "고 객 명", "POS 번호", "담 당 자"};
    spList->setCaption(profitColumns().columnOf(ProfitField::Group), captions[cmbSumType->ListIndex()]);
}

// The tick changes the amounts read, not the costs: a line of 1000 with tax of 100 counts as 1100
// unticked and as 1000 ticked, so its profit differs by 100.
void FrmRPT_profit::RefreshList() {
    fillRows([this] { return profitRows(filter(), ProfitKind(cmbSumType->ListIndex()), chkVat->isChecked()); });
    spList->setActiveCell(spList->activeRow(), profitColumns().columnOf(ProfitField::Name));
    // A group's run ends where the group does, though the next one shows the same name.
    addTotals(profitColumns().columnOf(ProfitField::Group),
              Subtotals{.keyColumn = profitColumns().columnOf(ProfitField::GroupCode),
                        .labelColumn = profitColumns().columnOf(ProfitField::Class)});
}
