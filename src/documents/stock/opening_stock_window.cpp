/*
 * Lists products with their opening stock, purchase price and, on request, current stock, and
 * stores each edited cell at once. The sheet reports a finished edit to finishEdit, which may ask
 * first and then lets storeEdit pick the write by column. Stock figures are written as differences
 * from the value before the edit, the price as typed. When a write returns false, the old value
 * goes back into the cell; when a stock write succeeds, the figures shown are taken from what is
 * stored.
 */
#include "documents/stock/opening_stock_window.h"

#include "common/messages.h"
#include "common/phrases.h"
#include "common/stored_tick.h"
#include "core/connection.h"
#include "core/session.h"
#include "core/stock.h"
#include "documents/stock/opening_stock.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "masterdata/products/product_store.h"
#include "platform/system/clock.h"
#include "platform/ui/application.h"

using namespace ui;

namespace {

// These are the sheet's column numbers, counted from 1 in the order of setColumns in the
// constructor. Moving or adding a column there means changing this list as well, or edits reach
// the wrong write.
enum { Code = 1, Barcode, Name, Spec, Memo, OpeningStock, BuyPrice, CurrentStock };

const StoredTick askBeforeStoring{.key = "BaseInvn_Lock"};
const StoredTick viewCurrentStock{.key = "기초재고_현재고보기", .section = "Config_Form"};

// False, after saying so, for a product that another PC deleted since the list was read.
bool productFound(bool found) {
    if (!found)
        MsgWarn(phrase::deletedMeanwhile);
    return found;
}

GridReport report() {
    return {.headLeft = g_sOfficeName, .orientation = QPageLayout::Portrait, .margins = {.left = 0.8, .right = 0.1}};
}

} // namespace

FrmInvnBase_spr::FrmInvnBase_spr() : ListWindow("FrmInvnBase_spr", "기초재고 관리", {900, 590}) {
    setColumns(*spList, {
                            {"코드", 7.5, ColumnKind::Code, "code"},
                            {"바코드", 14, ColumnKind::Text, "bcode1"},
                            {"상품명", 22, ColumnKind::Text, "pname", Stretched},
                            {"규격", 12, ColumnKind::Text, "pnorm"},
                            {"상품비고사항", 13, ColumnKind::Text, "bigo"},
                            {"기초재고수량", 11, ColumnKind::Quantity, "qnt", Editable},
                            {"기초재고단가", 11, ColumnKind::Price, "bprice", Editable},
                            {"현재고", 9, ColumnKind::Quantity, "stock", Editable | Hidden},
                        });
    spList->setSelectionMode(Sheet::Selection::Cell);
    on(spList, &Sheet::editEnded, [this](const CellEdit& edit) { finishEdit(edit); });

    cmbOffice->AutoShowItem = false;
    setList(Column{Row{"사업장:", sized(cmbOffice, 150), Space(8), chkViewCurJego, chkEditLock, Stretch{},
                       makePrintButton(report), makeExcelButton(), makeHelpButton(), makeCloseButton()},
                   Row{"대분류:", sized(hcmbPCls, 150), Space(8), grow(m_search), makeQueryButton()}});
}

void FrmInvnBase_spr::onLoad() {
    ListWindow::onLoad();
    FillProdGroupCombo(hcmbPCls, AllEntry::With);
    // Away from the head office the list holds the user's own office alone, so other offices'
    // opening stock can't be chosen.
    FillComboFromTable(cmbOffice, IsHeadOffice() ? everyOffice() : ownOffice());
    cmbOffice->setListIndex(0);
    askBeforeStoring.keepIn(chkEditLock);
    viewCurrentStock.keepIn(chkViewCurJego);

    // Connected after the combos are filled and the ticks restored, so that setting them up does
    // not start queries; the one call below fills the list.
    on(cmbOffice, &HCCombo::Click, [this] { Refresh_Sheet(); });
    on(hcmbPCls, &HCCombo::Click, [this] { query(); });
    on(chkViewCurJego, &QCheckBox::toggled, [this] { showCurrentStock(); });
    Refresh_Sheet();
}

void FrmInvnBase_spr::Refresh_Sheet() {
    fillList([this] { return readOpeningStock(cmbOffice->ItemData(), hcmbPCls->Text2(), m_search->condition()); });
    // The query has no stock column, so the new rows need their current stock filled in again.
    showCurrentStock();
    spList->setActiveCell(spList->activeRow(), OpeningStock);
    noticeIfEmpty();
}

// An edit is booked as a difference, so the column appears only once it holds the real figures.
void FrmInvnBase_spr::showCurrentStock() {
    // Hidden before the read, so the column stays out of reach if that fails. Over a blank cell,
    // typing 7 for a stock of 7 would book 7 more.
    spList->setColumnHidden(CurrentStock, true);
    if (!chkViewCurJego->isChecked())
        return;

    const WaitCursor hourglass;
    // One read covers the chosen class, and the rows then look their figures up in the table
    // instead of querying one by one.
    const StockTable stock = stockOfAllProducts(hcmbPCls->Text2());
    const Sheet::Batch batch(*spList);
    for (int row = 1; row <= spList->rowCount(); ++row)
        spList->setValue(row, CurrentStock, FindInCalcCache(stock, spList->text(row, Code)));
    spList->setColumnHidden(CurrentStock, false);
}

void FrmInvnBase_spr::finishEdit(const CellEdit& edit) {
    if (!edit.changed || (chkEditLock->isChecked() && !ReallyEdit(*spList, edit)))
        return;
    // The sheet already shows the typed value, so each refusal has to put the earlier one back.
    if (!storeEdit(edit))
        spList->setValue(edit.row, edit.column, edit.before);
}

bool FrmInvnBase_spr::storeEdit(const CellEdit& edit) {
    const QString product = spList->text(edit.row, Code);
    const double typed = spList->number(edit.row, edit.column);
    const double difference = typed - edit.before.number();
    // Text can change without the number changing, as from 5 to 5.0; that counts as not stored,
    // and the cell gets its old value back.
    if (edit.column == OpeningStock)
        return difference != 0 && storeOpeningStock(edit.row, difference);
    if (edit.column == CurrentStock)
        return storeCurrentStock(edit.row, difference);

    // Two outcomes are kept apart: execTogether tells whether the write went through, `found`
    // whether it met a product. The message about a deleted product comes only after a write that
    // ran.
    bool found = false;
    return execTogether([&] { found = saveBuyPrice(product, typed); }) && productFound(found);
}

// Both add the difference to what is stored, and show the sum, which may hold another PC's change too.
bool FrmInvnBase_spr::storeOpeningStock(int row, double difference) {
    const int office = cmbOffice->ItemData();
    // Stays empty when addToOpeningStock finds no product, which productFound then reports.
    std::optional<double> stored;
    if (!execTogether([&] { stored = addToOpeningStock(office, spList->text(row, Code), difference); }) ||
        !productFound(stored.has_value()))
        return false;
    spList->setValue(row, OpeningStock, *stored);
    if (office == g_nOfficeCode) // the current stock is always that of the user's own office
        showCurrentStockOf(row);
    return true;
}

bool FrmInvnBase_spr::storeCurrentStock(int row, double difference) {
    // The adjustment refuses a product that is gone as well; asked first, the user hears why.
    const QString product = spList->text(row, Code);
    // The current stock is not overwritten but corrected by an adjustment dated today: changing 7
    // to 5 books -2.
    if (!productFound(isProductCodeTaken(product)) ||
        !InsertJego(product, g_nStaffCode, sys::today(), difference, "현재고수정"))
        return false;
    showCurrentStockOf(row);
    return true;
}

void FrmInvnBase_spr::showCurrentStockOf(int row) {
    // The edit is already stored at this point, so a failing read is trapped here and the callers
    // still report success.
    trap("showCurrentStockOf of Form FrmInvnBase_spr",
         [&] { spList->setValue(row, CurrentStock, GetProdStock(spList->text(row, Code))); });
}
