/*
 * Lets the user find and choose products, with a search word, a class or both. FindRecords sets
 * the word and the scope and fills the grids; afterwards search repeats the query with what is
 * typed. select turns the ticked rows, or else the active one, into m_result and closes the
 * window. The caller reads Result, which stays empty when the window is closed without a choice.
 */
#include "masterdata/products/product_picker.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/windows.h"
#include "controls/form_style.h"
#include "controls/search_fields_window.h"
#include "grid/ticks.h"
#include "masterdata/products/class_store.h"
#include "masterdata/products/product_store.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

// Grid columns count from 1, and these numbers follow the order of setColumns below. The row built
// in showSaved has the same order, so a new column must be put in all three places.
enum { Tick = 1, Code, Barcode, Name, Spec, Tax, BuyPrice, SalePrice, ClassName, PiecesPerBox };

constexpr QColor selectedColor(224, 255, 224);

QString taxText(bool taxed) {
    return taxed ? "과세" : "면세";
}

} // namespace

FrmProd_sel::FrmProd_sel()
    : ProductBrowser("FrmProd_sel", "상품 검색", {940, 520}, Kind::Sizable, ClassList::Use::Choose,
                     {Code, ClassName, BuyPrice}) {
    // The tick column stays hidden until offerTicks shows it. The sale price is hidden too but
    // must remain, as productAt reads it for the result. The tax column has no field, because
    // FillProductList writes its text.
    setColumns(*spList, {
                            {"S", 3.5, ColumnKind::Check, {}, Editable | Hidden},
                            {"코드", 8, ColumnKind::Code, "code"},
                            {"바코드", 15, ColumnKind::Text, "bcode1"},
                            {"상품명", 18, ColumnKind::Text, "pname", Stretched},
                            {"규격", 8, ColumnKind::Text, "pnorm"},
                            {"구분", 5.5, ColumnKind::Code},
                            {"매입가", 9, ColumnKind::Price, "bprice"},
                            {"매출가", 9, ColumnKind::Price, "sprice", Hidden},
                            {"대분류명", 11.5, ColumnKind::Text, "cname"},
                            {"박스당수량", 9.5, ColumnKind::Quantity, "pices"},
                        });
    spList->setColors({.selectionBack = selectedColor});
    setLists(Column{Row{"검색(F3) :", grow(txtInput),
                        makeButton("btnFind", "검색범위", [this] { chooseSearchFields(nullptr); }),
                        makeButton("btnSel", "선택 &S", [this] { select(); }), makeCloseButton()},
                    Row{chkAllPList, chkHidePrice, Stretch{},
                        makeKeyedButton("btnRecAdd", "추가", Qt::Key_F2, [this] { add(); }),
                        makeButton("btnRecEdit", "수정 &E", [this] { edit(); })}},
             spCList, spList);
    connectKeys();
}

void FrmProd_sel::connectKeys() {
    bindKey(Qt::Key_F3, [this] { SafeSetFocus(txtInput); });
    bindKey(Qt::SHIFT | Qt::Key_F3, [this] { chooseSearchFields(txtInput); });
    onKey(txtInput, Qt::Key_Return, [this] { search(); });
    onKey(spCList, Qt::Key_Return, [this] {
        if (spList->rowCount() > 0)
            SafeSetFocus(spList);
    });
    // Product rows count from 1, so an activation at row 0 or below chooses nothing.
    on(spList, &Sheet::rowActivated, [this](int row) {
        if (row > 0)
            select();
    });
}

void FrmProd_sel::onLoad() {
    InitFormStyle(this);
    m_searchFields.AddFItem("코드", "p.code", SearchMode::StartsWith);
    m_searchFields.AddFItem("상품명", "p.pname", SearchMode::Contains);
    m_searchFields.AddFItem("바코드", "p.bcode1", SearchMode::Equals);
    m_searchFields.AddFItem("규격", "p.pnorm", SearchMode::Contains);
    m_searchFields.AddFItem("메모", "p.bigo", SearchMode::Contains);
    // Code, name and barcode are searched by default, by their position in the list above. The
    // settings are read last, when the fields and these defaults are in place.
    for (const int position : {0, 1, 2})
        m_searchFields.SelDefFItem(position);
    m_searchFields.ReadSetting();
}

// With a single class there is nothing to choose on the left, so the focus goes straight to the
// products.
void FrmProd_sel::onActivate() {
    SafeSetFocus(spCList->rowCount() > 1 && CanFocus(spCList) ? spCList : spList);
}

// The word and the box for all classes must be set before Refresh_Sheet, which reads both. Setting
// the box from code starts no query of its own.
int FrmProd_sel::FindRecords(const QString& word, PickMode mode) {
    if (mode == PickMode::Multiple)
        offerTicks();
    txtInput->setText(word);
    chkAllPList->setChecked(!word.isEmpty());
    spCList->FillClassList();
    Refresh_Sheet();

    const int found = spList->rowCount();
    // An empty word merely lists a class, so a class with one product does not make that product
    // the result.
    if (found == 1 && !word.isEmpty())
        m_result = {productAt(1)};
    return found;
}

void FrmProd_sel::FillProductList(const QString& classCode) {
    const QString word = txtInput->Text();
    fillList(
        [&] {
            // Without a word no search condition is added, and the class alone limits the list.
            return readProductPicks({classCode, word.isEmpty() ? db::Sql() : m_searchFields.GetSQL(word)});
        },
        [this](int row, const db::Row& record) {
            spList->setValue(row, Tax, taxText(record["taxmode"].number() != 0));
        });
    spList->setActiveCell(1, Code);
}

void FrmProd_sel::showSaved(const Product& product, EditMode mode) {
    // syncRow gets a whole row, the tick included. An edited row therefore hands its own tick
    // back, or the edit would clear it; a new row starts without one.
    const CellValue tick = mode == EditMode::Edit ? spList->value(spList->activeRow(), Tick) : CellValue();
    syncRow(mode, {tick, product.code, product.barcode, product.name, product.spec, taxText(product.taxed),
                   product.buyPrice, product.salePrice, productClassName(product.classCode), product.piecesPerBox});
}

void FrmProd_sel::offerTicks() {
    spList->setColumnHidden(Tick, false);
    new RowTicker(*spList, Tick);
    // The caption of the tick column shows the count: three ticked rows give \"3\", none gives
    // \"S\" again.
    on(spList, &Sheet::contentChanged, [this] {
        const qsizetype ticked = tickedRows(*spList, Tick).size();
        spList->setCaption(Tick, ticked > 0 ? QString::number(ticked) : "S");
    });
}

PickedProduct FrmProd_sel::productAt(int row) const {
    return {spList->text(row, Code),           spList->text(row, Name),    spList->text(row, Spec),
            spList->number(row, PiecesPerBox), spList->text(row, Barcode), spList->number(row, SalePrice)};
}

void FrmProd_sel::search() {
    query();
    if (spList->rowCount() == 0)
        MsgInfo("검색된 자료가 없습니다.");
}

// With an anchor, as from Shift+F3, the chooser is placed below that field before it is shown; the
// button passes none and leaves the placing to the window.
void FrmProd_sel::chooseSearchFields(const QWidget* anchor) {
    auto& chooser = ui::window<FrmFindFldList>();
    chooser.SetFormMode(m_searchFields);
    if (anchor)
        ShowPopupBelow(chooser, anchor, Across::Left);
    chooser.showModal(this);
}

void FrmProd_sel::select() {
    if (spList->rowCount() == 0)
        return MsgInfo(phrase::chooseFromList);
    const QList<int> ticked = tickedRows(*spList, Tick);
    m_result.clear();
    // Ticks win over the active row: with rows 2 and 5 ticked and row 7 active, the result is 2
    // and 5. Without ticks, as in single mode, it is row 7.
    for (const int row : ticked.isEmpty() ? QList{spList->activeRow()} : ticked)
        m_result << productAt(row);
    close();
}
