/*
 * Drives the window that lists products by class and lets the user add, edit, delete and restock
 * them. The active class, the search and the ticks decide what FillProductList reads; a callback
 * then completes each row with its stock, shortage and red marks. After an edit, showSaved brings
 * the one row up to date instead of reading the list again. Stock adjustment, its history and the
 * product import are reached through the functions in productTools.
 */
#include "masterdata/products/product_admin.h"

#include "common/file_trouble.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/stored_tick.h"
#include "core/rights.h"
#include "core/stock.h"
#include "grid/design.h"
#include "masterdata/products/class_store.h"
#include "masterdata/products/product_store.h"
#include "platform/settings/store.h"
#include "platform/system/program.h"
#include "platform/ui/input.h"

#include <algorithm>

using namespace ui;

namespace {

// Counted from 1, in the order of setColumns in the constructor and of the values in showSaved. A
// new column must go into all three at the same place.
enum {
    ClassCode = 1,
    ClassName,
    Code,
    Barcode,
    Name,
    Spec,
    BuyPrice,
    SalePrice,
    ProperStock,
    Stock,
    Shortage,
    Memo,
    IsHidden
};

// A tick hides the stock: FillProductList shows the two stock columns while chkStock is clear.
const StoredTick hideStock{"PRODUCT_STOCK_VIEW", true};
const StoredTick listAllClasses{"PRODUCT_TOTAL"};
const StoredTick listHidden{"VIEW_HIDDEN", true};
constexpr char searchKeySetting[] = "SEARCH_INDEX";

// The function is called without a test for null; productSide disables the button when it is not
// set.
void showAdjustmentHistory() {
    if (PassAuthority("FrmRPT_invnedit", "재고조정(수정) 내역"))
        productTools().openAdjustmentHistory();
}

} // namespace

// One shared object, made on the first call. Its functions must be set before a frmProd_admin is
// built, because the constructor looks at them once to enable the buttons.
ProductTools& productTools() {
    static ProductTools tools;
    return tools;
}

frmProd_admin::frmProd_admin()
    : ProductBrowser("frmProd_admin", "상품 관리", {1010, 590}, Kind::MdiChild, ClassList::Use::Maintain,
                     {Code, ClassName, BuyPrice}) {
    setColumns(*spList, {
                            {"C코드", 5.37, ColumnKind::Code, "gcode", Hidden},
                            {"대분류명", 12, ColumnKind::Text, "cname", MergedWithin},
                            {"상품코드", 8, ColumnKind::Code, "code"},
                            {"바코드", 14, ColumnKind::Text, "bcode1"},
                            {"상품명", 15.33, ColumnKind::Text, "pname", Stretched},
                            {"규격", 8, ColumnKind::Text, "pnorm"},
                            {"매입가", 8, ColumnKind::Amount, "bprice"},
                            {"매출가", 8, ColumnKind::Amount, "sprice"},
                            {"적정재고", 7.25, ColumnKind::Quantity, "fstock"},
                            {"현재고", 6.5, ColumnKind::Quantity},
                            {"부족재고", 7.25, ColumnKind::Quantity},
                            {"비   고", 7, ColumnKind::Text, "bigo"},
                            {"숨김", 5.12, ColumnKind::Code, "hidden2", Hidden},
                        });

    // F4 deletes in whichever grid has the focus.
    QPushButton* deleteButton = makeButton("btnRecDel", "삭제 F4", thenFocusGrid([this] { remove(); }));
    deleteButton->setToolTip("품목삭제");
    onKey(spList, Qt::Key_F4, [deleteButton] { deleteButton->click(); });

    setLists(Column{Row{chkAllPList, chkHidePrice, chkStock, chkViewHidden, Stretch{},
                        makePrintButton([this] { return report(); }), makeExcelButton(), makeHelpButton(),
                        makeCloseButton()},
                    Row{grow(m_search), makeQueryButton(),
                        makeKeyedButton("btnRecAdd", "추가", Qt::Key_F2, [this] { add(); }),
                        makeEditButton([this] { edit(); }), deleteButton}},
             classSide(), productSide());
}

Item frmProd_admin::classSide() {
    QPushButton* refresh = makeButton("btnCRefresh", {}, [this] { reloadClasses(); });
    refresh->setToolTip("대분류 새로고침");
    QPushButton* remove = makeButton("btnPClsDel", "삭제 F4", [this] {
        spCList->deleteActiveClass();
        // The click moved the focus to the button. With the focus back, the list selects single
        // cells again and its names can be edited.
        SafeSetFocus(spCList);
    });
    remove->setToolTip("대분류 삭제");
    onKey(spCList, Qt::Key_F4, [remove] { remove->click(); });
    return Column{Row{"【 대분류 목록 】", Stretch{}, sized(refresh, 30), sized(remove, 80)}.spacing(3), grow(spCList)};
}

Item frmProd_admin::productSide() {
    const ProductTools& tools = productTools();
    QPushButton* adjust = makeKeyedButton("btnEditQnt", "재고수정", Qt::Key_F11, [this] { adjustStock(); });
    QPushButton* history = makeKeyedButton("btnEditList", "수정내역", Qt::Key_F12, showAdjustmentHistory);
    QPushButton* import = makeButton("btnDataImp", "가져오기 F9", tools.openProductImport);
    adjust->setEnabled(tools.loadStockAdjustment != nullptr);
    history->setEnabled(tools.openAdjustmentHistory != nullptr);
    import->setEnabled(tools.openProductImport != nullptr);
    return Column{Row{"【 상품 목록 】", Stretch{}, adjust, history, import}, grow(spList)};
}

// The settings come before the classes, so that the first fill already follows the restored ticks
// and search key.
void frmProd_admin::onLoad() {
    ListWindow::onLoad();
    restoreSettings();
    reloadClasses();
}

void frmProd_admin::restoreSettings() {
    hideStock.keepIn(chkStock);
    listAllClasses.keepIn(chkAllPList);
    listHidden.keepIn(chkViewHidden);
    // Qt sends clicked for the user's click but not for setChecked, so setting the tick from code
    // does not refill the list here.
    on(chkStock, &QCheckBox::clicked, [this] { Refresh_Sheet(); });

    HCCombo* key = m_search->cmbFindKey;
    key->setListIndex(settings::own().readPosition("Config", searchKeySetting, key->ListCount(), key->ListIndex()));
    // Connected after the stored position is set, so restoring it does not write the setting
    // again.
    on(key, &HCCombo::Click, [key] { rememberSetting(settings::own(), "Config", searchKeySetting, key->ListIndex()); });
}

// FillClassList sends no signals, so the product list has to be refreshed explicitly.
void frmProd_admin::reloadClasses() {
    spCList->FillClassList();
    Refresh_Sheet();
}

void frmProd_admin::FillProductList(const QString& classCode) {
    const bool withStock = !chkStock->isChecked();
    spList->setColumnHidden(Stock, !withStock);
    spList->setColumnHidden(Shortage, !withStock);
    // The class code is empty in the row for a new class, which has no products to list, unless
    // all classes are being listed.
    if (classCode.isEmpty() && !listsAllClasses())
        return spList->clearRows();

    std::optional<StockTable> stock; // not summed for a list without rows
    fillList(
        [&] {
            return readProductList({classCode, m_search->condition(), chkViewHidden->isChecked()});
        },
        [&](int row, const db::Row&) {
            // Stands before the return below, so hidden products are marked even when the stock is
            // not shown.
            showWhetherHidden(row);
            if (!withStock)
                return;
            // The first row fetches the stock for the whole list and later rows look theirs up:
            // 300 products take one call of stockOfAllProducts, not 300 of GetProdStock.
            if (!stock)
                stock = stockOfAllProducts(classCode);
            showStock(row, FindInCalcCache(*stock, spList->text(row, Code)));
        });
}

void frmProd_admin::showSaved(const Product& product, EditMode mode) {
    // The two empty values hold the places of Stock and Shortage, which showStock fills below. It
    // reads ProperStock from the grid, so the row must be written first.
    syncRow(mode, {product.classCode,
                   productClassName(product.classCode),
                   product.code,
                   product.barcode,
                   product.name,
                   product.spec,
                   product.buyPrice,
                   product.salePrice,
                   product.properStock,
                   {},
                   {},
                   product.memo,
                   product.hidden});
    const int row = spList->activeRow();
    // The functions below set red but never remove it. Without this reset a product that is no
    // longer hidden or short would stay red.
    spList->replaceRowFormat(row, {});
    spList->replaceCellFormat(row, Shortage, {});
    showWhetherHidden(row);
    showStock(row, GetProdStock(product.code));
}

void frmProd_admin::showStock(int row, double stock) {
    // A proper stock of 10 with 4 in stock gives a shortage of 6, in red; with 12 in stock it
    // gives 0, and with -3 it gives 13.
    const double shortage = std::max(0.0, spList->number(row, ProperStock) - stock);
    spList->setValue(row, Stock, stock);
    spList->setValue(row, Shortage, shortage);
    if (shortage > 0)
        spList->formatCell(row, Shortage, {.fore = Qt::red});
}

void frmProd_admin::showWhetherHidden(int row) {
    // Goes by the hidden column of the grid, which is filled both by the list query and by
    // showSaved, so one test serves both.
    if (spList->number(row, IsHidden) == 1)
        spList->formatRow(row, {.fore = Qt::red});
}

GridReport frmProd_admin::report() const {
    const QString listed = listsAllClasses() ? "전체상품" : spCList->activeName();
    return {.title = "품목 리스트", .headLeft = g_sAppName, .headCenter = "( " + listed + " )"};
}

void frmProd_admin::remove() {
    // Empty when there is no code to delete; nothing more happens then.
    const std::optional<QString> code = codeToDelete(Code);
    if (!code)
        return;
    if (!mayChangeProduct(*code))
        return MsgInfo(phrase::mayNotDelete);
    // The deletion is passed as a function that refers to the local `code`, so it must run before
    // this method returns.
    deleteActiveRow({productUsages, "pcode", *code, [&] { return DeleteProduct(*code); }});
}

void frmProd_admin::adjustStock() {
    const CodeName product{GetSpreadText(*spList, Code), GetSpreadText(*spList, Name)};
    if (product.code.isEmpty())
        return MsgInfo("먼저 수정할 상품을 재고 목록에서 선택하세요.");
    // The adjustment gets query as a callback, through which it can have the list read again with
    // the changed stock. As with the history, the button is disabled while the function is not
    // set.
    showEditor(productTools().loadStockAdjustment(product, [this] { query(); }));
}
