#include "reports/stock/short_stock_report.h"

#include "common/focus.h"
#include "core/session.h"
#include "grid/design.h"
#include "reports/stock/short_stock.h"

using namespace ui;

namespace {

enum { ProductCode = 1, UnitsPerBox = 4, OrderQuantity = 7, UnitPrice };

constexpr QColor editableColor(224, 255, 224);

} // namespace

FrmRPT_safeInvn::FrmRPT_safeInvn() : ReportWindow("FrmRPT_safeInvn", "부족한 재고현황(적정 보유량 미달)", {900, 580}) {
    setUpGrids();
    cboMode = makeChoiceList("cboMode", {"모든상품", "적정보유 관리상품", "적정보유 미달상품"}, "적정보유미달현황_구분",
                             {}, int(ShortStockKind::Short));
    QPushButton* order = makeButton("btnOrder", "발주서 F6", [this] { printOrderSheet(); });
    setFilterRows(
        {Row{"구   분:", cboMode}.spacing(4), Row{"상품분류:", sized(cmbPCls, 160)}.spacing(4), officeFilter()},
        {customerFilter("구매처:"), Row{"발주일자:", m_orderDate}.spacing(4), hint("※발주량,단가   수정가능"), order});
    fbCust->FilterVal = int(TradeKind::Purchase);
    m_orderDate->ToDay();

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(cboMode); });
    bindKey(Qt::Key_F6, order);
    on(cmbOffice, &HCCombo::Click, [this] { spList->clearRows(); });
    on(cmbPCls, &HCCombo::Click, [this] {
        if (isVisible())
            Refresh_Sheet();
    });
}

void FrmRPT_safeInvn::setUpGrids() {
    using enum ColumnKind;
    CommonSpreadDesign(*spList, {.locked = false});
    spList->setSelectionMode(Sheet::Selection::Cell);
    setColumns(*spList, {
                            {"코드", 7, Code, "pcode", Locked},
                            {"상품명", 18.25, Text, "pname", Locked | Merged | Stretched},
                            {"규격", 12.75, Text, "norm", Locked},
                            {"내품수", 6, Quantity, "packqnt", Locked},
                            {"적정량", 10, Quantity, "sumsafeqnt", Locked},
                            {"현재고", 10, Quantity, "sumqnt", Locked},
                            {"발주량", 10, Quantity, "shortage", Summed},
                            {"단가", 10, Price, "buyprice"},
                            {"금액", 12, Amount, {}, Locked | Summed, "RC7*RC8"},
                        });
    for (const int column : {OrderQuantity, UnitPrice})
        spList->formatColumn(column, {.back = editableColor});

    spOrd->hide();
    CommonSpreadDesign(*spOrd);
    setColumns(*spOrd, {
                           {"코드", 6, Code, {}, Hidden},
                           {"상품명", 31.5, Text, {}, Merged},
                           {"규격", 25.62},
                           {"내품수", 7.62, Quantity},
                           {"적정량", 11, Quantity, {}, Hidden},
                           {"현재고", 11, Quantity, {}, Hidden},
                           {"발주량", 12, Quantity},
                       });
    for (Sheet* sheet : {spList, spOrd})
        SetColNumber(*sheet, UnitsPerBox, 0);
}

void FrmRPT_safeInvn::onLoad() {
    FillProdGroupCombo(cmbPCls, AllEntry::With);
    ReportWindow::onLoad();
}

void FrmRPT_safeInvn::RefreshList() {
    ReportFilter chosen = filter();
    if (cmbOffice->ListIndex() < 1) // the first entry stands for every office, whichever it is
        chosen.office = 0;
    fillList(shortStockQuery(chosen, cmbPCls->Text2(), ShortStockKind(cboMode->ListIndex())));
    spList->setActiveCell(spList->activeRow(), OrderQuantity);
    addTotals(ProductCode);
}

GridReport FrmRPT_safeInvn::printout() const {
    const QString supplier = fbCust->code().isEmpty() ? QString() : "구매처: " + fbCust->Text() + ", ";
    return {.title = windowTitle(),
            .headLeft = g_sOfficeName,
            .headCenter = "( " + supplier + "사업장: " + cmbOffice->Text() + " )",
            .orientation = QPageLayout::Portrait,
            .margins = {0.3, 0.5, 0.2, 0.5}};
}

void FrmRPT_safeInvn::printOrderSheet() {
    spOrd->clearRows();
    for (int row = 1; row <= spList->rowCount(); ++row) {
        if (spList->rowKind(row) != RowKind::Data || spList->number(row, OrderQuantity) == 0)
            continue;
        ReportRow cells;
        for (int column = 1; column <= OrderQuantity; ++column)
            cells.push_back(spList->value(row, column));
        spOrd->appendRow(std::move(cells));
    }
    const QString supplier = fbCust->code().isEmpty() ? QString() : ", " + fbCust->Text();
    printList(*spOrd, {.title = "발주서",
                       .headLeft = g_sOfficeName,
                       .headCenter = "( 발주일자: " + m_orderDate->Text() + supplier + " )",
                       .orientation = QPageLayout::Portrait,
                       .margins = {0.5, 0.5, 0.5, 0.5}});
}
