/*
 * Shows the products short of their proper stock in a list whose order quantity and unit price can
 * be edited, and prints an order sheet from it. RefreshList turns the filters into shortStockQuery
 * and fills the list, after which the user may change the open cells. printOrderSheet copies the
 * rows to be ordered into a hidden second grid and prints that, so the edits reach the paper. Both
 * grids take their column designs from one set, keyed by ShortField.
 */
#include "reports/stock/short_stock_report.h"

#include "common/focus.h"
#include "core/session.h"
#include "grid/design.h"
#include "reports/frame/report_columns.h"
#include "reports/stock/short_stock.h"

using namespace ui;

namespace {

enum class ShortField { Code, Name, Norm, UnitsPerBox, ProperStock, Stock, OrderQuantity, UnitPrice, Amount };

// Their cells are the query's fields of the same names.
using ShortColumns = ReportColumns<ShortField, db::Row>;

ShortColumns columnsOfList() {
    using enum ShortField;
    using K = ColumnKind;
    ShortColumns columns({
        {Code, {"코드", 7, K::Code, "pcode", Locked}},
        {Name, {"상품명", 18.25, K::Text, "pname", Locked | Merged | Stretched}},
        {Norm, {"규격", 12.75, K::Text, "norm", Locked}},
        {UnitsPerBox, {"내품수", 6, K::Quantity, "packqnt", Locked}},
        {ProperStock, {"적정량", 10, K::Quantity, "sumsafeqnt", Locked}},
        {Stock, {"현재고", 10, K::Quantity, "sumqnt", Locked}},
        {OrderQuantity, {"발주량", 10, K::Quantity, "shortage", Summed}},
        {UnitPrice, {"단가", 10, K::Price, "buyprice"}},
        {Amount, {"금액", 12, K::Amount, {}, Locked | Summed}},
    });
    // The amount has no query field. Its formula multiplies the 7th and 8th columns of the same
    // row, so 3 to order at 500 gives 1500, and an edit to either cell changes it.
    columns.setFormula(Amount, "RC%1*RC%2", {OrderQuantity, UnitPrice});
    return columns;
}

// Built on the first call and shared from then on by the list, the order sheet and columnOf.
const ShortColumns& listColumns() {
    static const ShortColumns columns = columnsOfList();
    return columns;
}

// Counts from 1, as the grid does; subtract 1 to index columns().
int columnOf(ShortField field) {
    return listColumns().columnOf(field);
}

// The order sheet shows some of the list's columns, with widths and traits of its own, and is filled from the list
// by their fields.
const ShortColumns& orderSheetColumns() {
    using enum ShortField;
    // Starts from a copy of the list's design, so the caption, kind and field name are the same in
    // both grids. The traits are replaced, not added to: without that argument, Locked and Summed
    // are dropped.
    const auto shown = [](ShortField field, double width, ColumnTraits traits = {}) {
        GridColumn design = listColumns().columns()[size_t(columnOf(field) - 1)].design;
        design.width = width;
        design.traits = traits;
        return ReportColumn<ShortField, db::Row>{field, design};
    };
    static const ShortColumns columns({
        shown(Code, 6, Hidden),
        shown(Name, 31.5, Merged),
        shown(Norm, 25.62),
        shown(UnitsPerBox, 7.62),
        shown(ProperStock, 11, Hidden),
        shown(Stock, 11, Hidden),
        shown(OrderQuantity, 12),
    });
    return columns;
}

constexpr QColor editableColor(224, 255, 224);

} // namespace

FrmRPT_safeInvn::FrmRPT_safeInvn() : ReportWindow("FrmRPT_safeInvn", "부족한 재고현황(적정 보유량 미달)", {900, 580}) {
    setUpGrids();
    // RefreshList casts the chosen index to ShortStockKind, so the captions must keep the order of
    // the enumerators. The default is given the same way: Short is index 2, the third caption.
    cboMode = makeChoiceList("cboMode", {"모든상품", "적정보유 관리상품", "적정보유 미달상품"}, "적정보유미달현황_구분",
                             {}, int(ShortStockKind::Short));
    QPushButton* order = makeButton("btnOrder", "발주서 F6", [this] { printOrderSheet(); });
    setFilterRows(
        {Row{"구   분:", cboMode}.spacing(4), Row{"상품분류:", sized(cmbPCls, 160)}.spacing(4), officeFilter()},
        {customerFilter("구매처:"), Row{"발주일자:", m_orderDate}.spacing(4), hint("※발주량,단가   수정가능"), order});
    // The customer box stands for the supplier here, so it is set to the purchase side.
    fbCust->FilterVal = int(TradeKind::Purchase);
    m_orderDate->ToDay();

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(cboMode); });
    bindKey(Qt::Key_F6, order);
    // The rows belong to the office chosen before, so they are cleared until the next query.
    on(cmbOffice, &HCCombo::Click, [this] { spList->clearRows(); });
    on(cmbPCls, &HCCombo::Click, [this] {
        // A choice made before the window is shown, as while the combo is being set up, reads
        // nothing.
        if (isVisible())
            Refresh_Sheet();
    });
}

void FrmRPT_safeInvn::setUpGrids() {
    // The sheet is left unlocked as a whole, so that the Locked trait of single columns decides
    // which cells can be edited.
    CommonSpreadDesign(*spList, {.locked = false});
    spList->setSelectionMode(Sheet::Selection::Cell);
    setColumns(*spList, listColumns().designs());
    // These are the two columns without the Locked trait; the colour has to follow if that
    // changes.
    for (const ShortField edited : {ShortField::OrderQuantity, ShortField::UnitPrice})
        spList->formatColumn(columnOf(edited), {.back = editableColor});

    spOrd->hide();
    CommonSpreadDesign(*spOrd);
    setColumns(*spOrd, orderSheetColumns().designs());
    SetColNumber(*spList, columnOf(ShortField::UnitsPerBox), 0);
    SetColNumber(*spOrd, orderSheetColumns().columnOf(ShortField::UnitsPerBox), 0);
}

void FrmRPT_safeInvn::onLoad() {
    // Filled before the base class loads, so that anything it does with the filters finds the
    // classes in place.
    FillProdGroupCombo(cmbPCls, AllEntry::With);
    ReportWindow::onLoad();
}

void FrmRPT_safeInvn::RefreshList() {
    ReportFilter chosen = filter();
    if (cmbOffice->ListIndex() < 1) // the first entry stands for every office, whichever it is
        chosen.office = 0;
    fillList(shortStockQuery(chosen, cmbPCls->Text2(), ShortStockKind(cboMode->ListIndex())));
    // Keeps the active row and moves to its order quantity, the cell most likely to be edited
    // next.
    spList->setActiveCell(spList->activeRow(), columnOf(ShortField::OrderQuantity));
    addTotals(columnOf(ShortField::Code));
}

GridReport FrmRPT_safeInvn::printout() const {
    const QString supplier = fbCust->code().isEmpty() ? QString() : "구매처: " + fbCust->Text() + ", ";
    return {.title = windowTitle(),
            .headLeft = g_sOfficeName,
            .headCenter = "( " + supplier + "사업장: " + cmbOffice->Text() + " )",
            .orientation = QPageLayout::Portrait,
            .margins = {0.3, 0.5, 0.2, 0.5}};
}

// Reads the cells of the list instead of querying again, so the sheet carries the quantities as
// edited.
void FrmRPT_safeInvn::printOrderSheet() {
    // Found by field, so the two grids need not have their columns in the same order.
    std::vector<int> listColumnOf; // of each column of the order sheet
    for (const auto& column : orderSheetColumns().columns())
        listColumnOf.push_back(columnOf(column.field));
    const int ordered = columnOf(ShortField::OrderQuantity);
    // Without this, the rows of an earlier printing would be printed again.
    spOrd->clearRows();
    for (int row = 1; row <= spList->rowCount(); ++row) {
        // Leaves out total rows and products with nothing to order. Order quantities of 3, 0 and 5
        // give a sheet of two rows.
        if (spList->rowKind(row) != RowKind::Data || spList->number(row, ordered) == 0)
            continue;
        ReportRow cells;
        for (const int column : listColumnOf)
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
