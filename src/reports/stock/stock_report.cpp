/*
 * Shows the stock of products over a period and leads to entering and listing adjustments.
 * RefreshList has readStock turn the filters and tick boxes into a StockSelection, passes the
 * result of stockByPeriod through the column getters into cells, and adds subtotals by class.
 * Choosing another class or product clears the rows, while the remembered boxes read the stock
 * anew. adjustActiveProduct hands the product of the active row to the adjustment dialog and
 * refreshes the list afterwards.
 */
#include "reports/stock/stock_report.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/progress_window.h"
#include "common/windows.h"
#include "core/rights.h"
#include "core/session.h"
#include "documents/stock/adjustment_dialog.h"
#include "grid/design.h"
#include "reports/frame/report_columns.h"
#include "reports/stock/adjustment_list.h"
#include "reports/stock/period_stock.h"

namespace {

// Columns are found by these names, so they can be moved in the design without touching the code
// that uses them.
enum class StockField {
    ClassCode,
    ClassName,
    Code,
    Name,
    Norm,
    Opening,
    Carried,
    Bought,
    Sold,
    Adjusted,
    Net,
    Closing,
    Running,
    Boxes,
    Pieces,
    UnitPrice,
    Value,
    UnitsPerBox
};

// Keeps a missing sum apart from zero: a period without such entries leaves the cell empty, while
// entries that cancel out show 0.
CellValue sumOrNone(std::optional<double> sum) {
    return sum ? CellValue(*sum) : CellValue();
}

// Splits the net movement of the period, not the closing stock. At 10 to a box, a net of 27 gives
// 2 boxes and 7 pieces, and -27 gives -2 and -7.
Boxes boxesOf(const PeriodStock& stock) {
    return splitIntoBoxes(stock.movements.net(), stock.unitsPerBox);
}

ReportColumns<StockField, PeriodStock> columnsOfReport() {
    using enum StockField;
    using K = ColumnKind;
    using Line = const PeriodStock&;
    // Opening, closing and running stock lack the Summed trait that the movements have, so they
    // get no totals. The hidden code columns are still needed: RefreshList groups by ClassCode and
    // adjustActiveProduct reads Code. The value is the closing stock times the unit price, so 12
    // at 500 gives 6000.
    return ReportColumns<StockField, PeriodStock>({
        {ClassCode, {"C코드", 8, K::Code, {}, Hidden | Merged}, [](Line line) { return CellValue(line.classCode); }},
        {ClassName, {"분류명", 8, K::Text, {}, MergedWithin}, [](Line line) { return CellValue(line.className); }},
        {Code, {"코드", 8, K::Code, {}, Hidden | Merged}, [](Line line) { return CellValue(line.code); }},
        {Name,
         {"상품명", 13.25, K::Text, {}, MergedWithin | Stretched},
         [](Line line) { return CellValue(line.name); }},
        {Norm, {"규격", 7, K::Text, {}, MergedWithin}, [](Line line) { return CellValue(line.norm); }},
        {Opening, {"기초", 6, K::Quantity}, [](Line line) { return CellValue(line.opening); }},
        {Carried, {"이월", 7.5, K::Quantity, {}, Summed}, [](Line line) { return CellValue(line.movements.carried); }},
        {Bought, {"입고", 7, K::Quantity, {}, Summed}, [](Line line) { return sumOrNone(line.movements.bought); }},
        {Sold, {"출고", 7, K::Quantity, {}, Summed}, [](Line line) { return sumOrNone(line.movements.sold); }},
        {Adjusted, {"수정", 6, K::Quantity, {}, Summed}, [](Line line) { return sumOrNone(line.movements.adjusted); }},
        {Net, {"기간재고", 7.5, K::Quantity, {}, Summed}, [](Line line) { return CellValue(line.movements.net()); }},
        {Closing, {"현재고", 6.5, K::Quantity}, [](Line line) { return CellValue(line.closing()); }},
        {Running, {"최종재고", 7.5, K::Quantity}, [](Line line) { return CellValue(line.running); }},
        {Boxes, {"박스", 6, K::Quantity, {}, Summed}, [](Line line) { return CellValue(boxesOf(line).boxes); }},
        {Pieces, {"수량", 6.5, K::Quantity, {}, Summed}, [](Line line) { return CellValue(boxesOf(line).pieces); }},
        {UnitPrice, {"단가", 7, K::Price}, [](Line line) { return CellValue(line.unitPrice); }},
        {Value,
         {"재고금액", 12, K::Amount, {}, Summed},
         [](Line line) { return CellValue(line.closing() * line.unitPrice); }},
        {UnitsPerBox, {"내품수", 8, K::Quantity, {}, Hidden}, [](Line line) { return CellValue(line.unitsPerBox); }},
    });
}

// Can be built once and shared, because the getters depend on nothing but the line they are given.
const ReportColumns<StockField, PeriodStock>& stockColumns() {
    static const ReportColumns<StockField, PeriodStock> columns = columnsOfReport();
    return columns;
}

int columnOf(StockField field) {
    return stockColumns().columnOf(field);
}

// The list has a right of its own, apart from the one for entering adjustments, and stays closed
// when PassAuthority refuses.
void showAdjustmentList() {
    if (PassAuthority("FrmRPT_invnedit", "재고조정(수정) 내역"))
        FormFocus(ui::window<FrmRPT_invnedit>());
}

} // namespace

FrmRPT_invn::FrmRPT_invn() : ReportWindow("FrmRPT_invn", "기간별 재고현황") {
    setColumns(*spList, stockColumns().designs());
    for (const StockField counted : {StockField::Boxes, StockField::Pieces, StockField::UnitsPerBox})
        SetColNumber(*spList, columnOf(counted), 0);

    // The rowActivated handler below copies this pointer, so activating a row clicks the button
    // and passes through the same checks.
    QPushButton* adjust = makeButton("btnEditQnt", "재고 수정", [this] { adjustActiveProduct(); });
    setFilterRows({periodFilter(), officeFilter(160), ui::Stretch{}},
                  {ui::Row{"상품분류:", ui::sized(cmbPCls, 200)}.spacing(4), productFilter(), ui::Stretch{}},
                  ui::Row{chkViewZero, chkViewNoP, chkEditShow, ui::Stretch{}, adjust,
                          makeButton("btnEditList", "수정 내역", showAdjustmentList)});
    cmbOffice->setEditable(true); // it only labels the printout

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(fbProd); });
    // The rows shown were read for the class chosen before, so they are cleared until the next
    // query; the product box does the same.
    on(cmbPCls, &HCCombo::Click, [this] { spList->clearRows(); });
    on(fbProd, &ucFindBox::AfterFind, [this] { spList->clearRows(); });
    on(spList, &Sheet::rowActivated, [adjust] { adjust->click(); });
    on(spList, &Sheet::sorted, [this] { Refresh_Sheet(); });
}

// Called from the member initializers, before the constructor's body runs, so it may use members
// of the base class but none declared after the box being made.
QCheckBox* FrmRPT_invn::makeRememberedBox(const QString& name, const QString& caption, const StoredTick& setting) {
    auto* box = make<QCheckBox>(name, caption);
    // Comes before toggled is connected, so a tick set here cannot start a query while the window
    // is being built.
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
    // Returns before the progress window is made, as there would be no steps to count.
    if (stocks.empty())
        return {};
    ReportRows rows;
    rows.reserve(stocks.size());
    Progress progress("상품 조회 중...", int(stocks.size()));
    for (const PeriodStock& stock : stocks) {
        // The getters run here, once for each column, and give the cells in the order of the
        // columns.
        rows.push_back(stockColumns().rowOf(stock));
        progress.step();
    }
    return rows;
}

void FrmRPT_invn::RefreshList() {
    fillRows([this] { return readStock(); });
    spList->setActiveCell(spList->activeRow(), columnOf(StockField::Name));
    const int className = columnOf(StockField::ClassName);
    // Groups by the hidden class code, so two classes of the same name get subtotals of their own,
    // while the label goes into the visible name column.
    addTotals(className, Subtotals{.keyColumn = columnOf(StockField::ClassCode),
                                   .labelColumn = className,
                                   .label = "[분류계]",
                                   .fillKey = true});
}

void FrmRPT_invn::adjustActiveProduct() {
    if (!PassAuthority("FrmSlip_invn", "재고조정(수정)"))
        return;
    // A subtotal or total row has no product to adjust. The row count is tested first, so an empty
    // list is not asked for the kind of its active row.
    if (spList->rowCount() == 0 || spList->rowKind(spList->activeRow()) != RowKind::Data)
        return MsgInfo("먼저 수정할 상품을 재고 목록에서 선택하세요.");

    auto& dialog = ui::window<FrmSlip_invn>();
    dialog.SetFormMode(
        {GetSpreadText(*spList, columnOf(StockField::Code)), GetSpreadText(*spList, columnOf(StockField::Name))});
    showEditor(dialog);
    // Runs whether or not an adjustment was entered, since a new one changes the figures of the
    // row and its totals.
    Refresh_Sheet();
}

// The office is printed as it stands in the combo, typed text included, while the figures cover
// all offices.
GridReport FrmRPT_invn::printout() const {
    return {.title = windowTitle(),
            .headLeft = g_sOfficeName,
            .headCenter =
                "( 검색기간: " + hmDate->Text1() + " ~ " + hmDate->Text2() + ", 사업장: " + cmbOffice->Text() + " )",
            .margins = {0.5, 0.5, 0.5, 0.5}};
}
