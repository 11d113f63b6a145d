/*
 * Lists the stock adjustments of a period and deletes a chosen one. RefreshList passes the filter
 * and the direction combo to adjustmentsQuery and totals the quantities. RecDelete has
 * DeleteAdjustment change the database first, and then takes the row out of the list without a new
 * query.
 */
#include "reports/stock/adjustment_list.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "grid/editing.h"
#include "grid/totals.h"
#include "reports/frame/report_columns.h"
#include "reports/stock/adjustments.h"

FrmRPT_invnedit::FrmRPT_invnedit() : ReportWindow("FrmRPT_invnedit", "재고조정 내역", {862, 580}) {
    using enum ColumnKind;
    setColumns(*spList, {
                            {"일자", 11, Code, "dealdate", Merged},
                            {"PCODE", 8, Code, "pcode", Hidden | MergedWithin},
                            {"상품명", 22, Text, "pname", MergedWithin},
                            {"규격", 14, Text, "pnorm", MergedWithin},
                            {"단가", 10, Price, "bprice"},
                            {"수량", 8.25, Quantity, "qty", Summed},
                            {"사유", 24, Text, "bigo", Stretched},
                            {"CODE", 8, Code, "code", Hidden},
                        });
    cboFilter->setListIndex(0);
    // RecDelete catches nothing itself: a throw from DeleteAdjustment skips the row's removal from
    // the list and is left to trap().
    const auto remove = [this] { trap("RecDelete of Form FrmRPT_invnedit", [this] { RecDelete(); }); };
    setList(ui::Column{ui::Row{periodFilter(), cboFilter, ui::Stretch{}, makeQueryButton(), makeCloseButton()},
                       ui::Row{productFilter(), ui::Stretch{}.grow(2), makeDeleteButton(remove)}});
    bindKey(Qt::Key_F3, [this] { SafeSetFocus(fbProd); });
}

void FrmRPT_invnedit::RefreshList() {
    // The index is cast directly, so the combo's entries must keep the order of
    // AdjustmentDirection: index 2 becomes Out and lists only negative quantities.
    fillList(adjustmentsQuery(filter(), AdjustmentDirection(cboFilter->ListIndex())));
    const int date = columnOfField(*spList, "dealdate");
    spList->setActiveCell(1, date);
    addTotals(date);
}

void FrmRPT_invnedit::RecDelete() {
    const std::optional<QString> code = codeToDelete(columnOfField(*spList, "code"));
    if (!code || !MsgYesNo(phrase::reallyDelete, "재고조정 삭제"))
        return;

    const Removal removal = DeleteAdjustment(code->toInt());
    if (removal == Removal::NotFound)
        return MsgWarn(notDeletedText);
    // OwnerMissing removes the row as well, because the adjustment is deleted in that case too;
    // only the notice is held back, as a warning of its own follows.
    DeleteSpreadRow(*spList, {.notify = removal == Removal::Done});
    // The total still counts the removed row until it is set again.
    SetColSumFormula2(*spList, columnOfField(*spList, "qty"));
    if (removal == Removal::OwnerMissing)
        MsgWarn("자료는 삭제하였으나, 상품을 찾을 수 없어 재고에는 반영하지 못했습니다.");
}
