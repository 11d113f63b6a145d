#include "reports/stock/stock_report.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/progress_window.h"
#include "common/windows.h"
#include "core/rights.h"
#include "core/session.h"
#include "documents/stock/adjustment_dialog.h"
#include "grid/design.h"
#include "reports/stock/adjustment_list.h"
#include "reports/stock/period_stock.h"

namespace {

enum Column { ClassCode = 1, ClassName, ProductCode, ProductName };

std::vector<GridColumn> stockColumns() {
    using enum ColumnKind;
    return {
        {"C코드", 8, Code, {}, Hidden | Merged},
        {"분류명", 8, Text, {}, MergedWithin},
        {"코드", 8, Code, {}, Hidden | Merged},
        {"상품명", 13.25, Text, {}, MergedWithin | Stretched},
        {"규격", 7, Text, {}, MergedWithin},
        {"기초", 6, Quantity},
        {"이월", 7.5, Quantity, {}, Summed},
        {"입고", 7, Quantity, {}, Summed},
        {"출고", 7, Quantity, {}, Summed},
        {"수정", 6, Quantity, {}, Summed},
        {"기간재고", 7.5, Quantity, {}, Summed},
        {"현재고", 6.5, Quantity},
        {"최종재고", 7.5, Quantity},
        {"박스", 6, Quantity, {}, Summed},
        {"수량", 6.5, Quantity, {}, Summed},
        {"단가", 7, Price},
        {"재고금액", 12, Amount, {}, Summed},
        {"내품수", 8, Quantity, {}, Hidden},
    };
}

constexpr int wholeNumberColumns[] = {14, 15, 18};

ReportRow rowOf(const PeriodStock& stock) {
    const auto cell = [](std::optional<double> sum) { return sum ? CellValue(*sum) : CellValue(); };
    const StockMovements& moved = stock.movements;
    const auto [boxes, pieces] = splitIntoBoxes(moved.net(), stock.unitsPerBox);
    return {stock.classCode,
            stock.className,
            stock.code,
            stock.name,
            stock.norm,
            stock.opening,
            moved.carried,
            cell(moved.bought),
            cell(moved.sold),
            cell(moved.adjusted),
            moved.net(),
            stock.closing(),
            stock.running,
            boxes,
            pieces,
            stock.unitPrice,
            stock.closing() * stock.unitPrice,
            stock.unitsPerBox};
}

void showAdjustmentList() {
    if (PassAuthority("FrmRPT_invnedit", "재고조정(수정) 내역"))
        FormFocus(ui::window<FrmRPT_invnedit>());
}

} // namespace

FrmRPT_invn::FrmRPT_invn() : ReportWindow("FrmRPT_invn", "기간별 재고현황") {
    setColumns(*spList, stockColumns());
    for (const int column : wholeNumberColumns)
        SetColNumber(*spList, column, 0);

    QPushButton* adjust = makeButton("btnEditQnt", "재고 수정", [this] { adjustActiveProduct(); });
    setFilterRows({periodFilter(), officeFilter(160), ui::Stretch{}},
                  {ui::Row{"상품분류:", ui::sized(cmbPCls, 200)}.spacing(4), productFilter(), ui::Stretch{}},
                  ui::Row{chkViewZero, chkViewNoP, chkEditShow, ui::Stretch{}, adjust,
                          makeButton("btnEditList", "수정 내역", showAdjustmentList)});
    cmbOffice->setEditable(true); // it only labels the printout

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(fbProd); });
    on(cmbPCls, &HCCombo::Click, [this] { spList->clearRows(); });
    on(fbProd, &ucFindBox::AfterFind, [this] { spList->clearRows(); });
    on(spList, &Sheet::rowActivated, [adjust] { adjust->click(); });
    on(spList, &Sheet::sorted, [this] { Refresh_Sheet(); });
}

QCheckBox* FrmRPT_invn::makeRememberedBox(const QString& name, const QString& caption, const StoredTick& setting) {
    auto* box = make<QCheckBox>(name, caption);
    setting.keepIn(box);
    on(box, &QCheckBox::toggled, [this] {
        if (spList->rowCount() > 0)
            Refresh_Sheet();
        else
            query();
    });
    return box;
}

void FrmRPT_invn::onLoad() {
    FillProdGroupCombo(cmbPCls, AllEntry::With);
    ReportWindow::onLoad();
}

ReportRows FrmRPT_invn::readStock() const {
    const std::vector<PeriodStock> stocks = stockByPeriod(filter(), {.productClass = cmbPCls->Text2(),
                                                                     .withZeroStock = chkViewZero->isChecked(),
                                                                     .withUnmanaged = chkViewNoP->isChecked(),
                                                                     .movedOnly = chkEditShow->isChecked()});
    if (stocks.empty())
        return {};
    ReportRows rows;
    rows.reserve(stocks.size());
    Progress progress("상품 조회 중...", int(stocks.size()));
    for (const PeriodStock& stock : stocks) {
        rows.push_back(rowOf(stock));
        progress.step();
    }
    return rows;
}

void FrmRPT_invn::RefreshList() {
    fillRows([this] { return readStock(); });
    spList->setActiveCell(spList->activeRow(), ProductName);
    addTotals(ClassName,
              Subtotals{.keyColumn = ClassCode, .labelColumn = ClassName, .label = "[분류계]", .fillKey = true});
}

void FrmRPT_invn::adjustActiveProduct() {
    if (!PassAuthority("FrmSlip_invn", "재고조정(수정)"))
        return;
    if (spList->rowCount() == 0 || spList->rowKind(spList->activeRow()) != RowKind::Data)
        return MsgInfo("먼저 수정할 상품을 재고 목록에서 선택하세요.");

    auto& dialog = ui::window<FrmSlip_invn>();
    dialog.SetFormMode({GetSpreadText(*spList, ProductCode), GetSpreadText(*spList, ProductName)});
    showEditor(dialog);
    Refresh_Sheet();
}

GridReport FrmRPT_invn::printout() const {
    return {.title = windowTitle(),
            .headLeft = g_sOfficeName,
            .headCenter =
                "( 검색기간: " + hmDate->Text1() + " ~ " + hmDate->Text2() + ", 사업장: " + cmbOffice->Text() + " )",
            .margins = {0.5, 0.5, 0.5, 0.5}};
}
