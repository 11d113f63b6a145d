/*
 * Runs the two-grid window shared by the product list and the picker. Moving in the class grid, or
 * refilling it, leads through followClass to Refresh_Sheet, which remembers the class it lists in
 * m_listedClass and has the derived window fill the product grid. After a save the editor calls
 * SyncUpdateProd, which compares the product's class with m_listedClass and so touches one row
 * instead of querying again.
 */
#include "masterdata/products/product_browser.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "grid/editing.h"
#include "masterdata/products/product_editor.h"
#include "masterdata/products/product_store.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

constexpr int classListWidth = 212;

// The arrow key leads to the other grid, when that has something to show.
void leadAcross(Sheet* from, Qt::Key arrow, Sheet* to) {
    onKey(from, [=](const QKeyEvent& key) {
        const bool crosses = keyOf(key) == QKeyCombination(arrow) && CanFocus(to) && to->rowCount() > 0;
        if (crosses && mayLeaveFocus(Window::of(from), to))
            to->setFocus();
        // The key counts as handled even when mayLeaveFocus refuses, so the arrow then moves
        // nothing in the grid it was pressed in.
        return crosses;
    });
}

} // namespace

ProductBrowser::ProductBrowser(const QString& name, const QString& title, QSize size, Kind kind,
                               ClassList::Use classUse, Columns columns)
    : ListWindow(name, title, size, kind, "spPList"),
      spCList(make<ClassList>("spCList", classUse)),
      m_columns(columns) {
    on(spCList, &Sheet::activeCellChanged, [this] { followClass(); });
    // A refill can put another class under an active cell that has not moved, so both signals are
    // needed. When both fire for one change, followClass queries only once.
    on(spCList, &Sheet::contentChanged, [this] { followClass(); });
    on(chkAllPList, &QCheckBox::clicked, [this] { query(); });
    leadAcross(spCList, Qt::Key_Right, spList);
    leadAcross(spList, Qt::Key_Left, spCList);
}

void ProductBrowser::setLists(const Item& bars, const Item& classes, const Item& products) {
    QWidget* classPanel = sized(panel(classes), classListWidth);
    setList(bars, Row{classPanel, grow(products)});

    spList->setColumnHidden(m_columns.className, true);
    // This hangs on toggled and the query on clicked. Ticking the box from code therefore only
    // rearranges the columns and the panel, and the caller has to refresh the list itself.
    on(chkAllPList, &QCheckBox::toggled, [this, classPanel](bool all) {
        classPanel->setHidden(all);
        spList->setColumnHidden(m_columns.className, !all);
    });
    on(chkHidePrice, &QCheckBox::toggled, [this](bool hidden) { spList->setColumnHidden(m_columns.buyPrice, hidden); });
    hideBuyPrice.keepIn(chkHidePrice);
}

QString ProductBrowser::activeClass() const {
    return listsAllClasses() ? QString() : spCList->activeCode();
}

void ProductBrowser::Refresh_Sheet() {
    m_listedClass = activeClass();
    FillProductList(m_listedClass);
}

// Without the comparison, each move within the same class would run the query again.
void ProductBrowser::followClass() {
    if (activeClass() != m_listedClass)
        Refresh_Sheet();
}

// With class 01 listed, a product saved in 01 is shown. One edited from 01 to 02 loses its row,
// and one added to 02 changes nothing here.
void ProductBrowser::SyncUpdateProd(const Product& product, EditMode mode) {
    if (listsAllClasses() || product.classCode == m_listedClass)
        trap("SyncUpdateProd of Form " + objectName(), [&] { showSaved(product, mode); }); // it is saved all the same
    else if (mode == EditMode::Edit)
        DeleteSpreadRow(*spList, {.notify = false});
}

void ProductBrowser::add() {
    if (spCList->hasClasses()) {
        openEditor(EditMode::Add);
    } else {
        showNoClassYet();
        SafeSetFocus(spCList);
    }
}

void ProductBrowser::edit() {
    const std::optional<QString> code = codeToEdit(m_columns.code);
    if (!code)
        return SafeSetFocus(spList);
    if (!mayChangeProduct(*code))
        return MsgInfo(phrase::mayNotEdit);
    openEditor(EditMode::Edit, *code);
}

void ProductBrowser::openEditor(EditMode mode, const QString& code) {
    auto& editor = ui::window<FrmProd_save>();
    editor.SetFormMode(mode, activeClass(), std::bind_front(&ProductBrowser::SyncUpdateProd, this), code);
    showEditor(editor);
    // The editor has its own box for the same stored choice, so this window reads it again once
    // the editor is done.
    chkHidePrice->setChecked(hideBuyPrice.read());
    SafeSetFocus(spList);
}
