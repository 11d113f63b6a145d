/*
 * Lists the product classes and, under Use::Maintain, lets the user add, rename and delete them in
 * the grid. A finished edit goes from takeEdit through acceptsEdit to saveRow, which stores the
 * name or tells why it cannot; after a refusal the old text returns. The hidden code column ties a
 * row to its record, and an empty code marks the row for a new class. keepEntryRow runs after a
 * fill, an accepted edit and a deletion to keep that row at the end.
 */
#include "masterdata/products/class_list.h"

#include "common/focus.h"
#include "common/input_mode.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "core/connection.h"
#include "grid/columns.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "grid/frames/list_window.h"
#include "masterdata/products/class_store.h"
#include "platform/ui/input.h"

namespace {

// In the order given to setColumns, counted from 1.
enum Column { Code = 1, Name };

const QString notSavedText = "대분류 자료저장을 실패하였습니다.";

void refuseFilledClass() {
    MsgInfo("선택된 대분류에 속하는 상품이 존재하므로 삭제할 수 없습니다.\r\n\r\n상품을 먼저 삭제해 주세요.");
}

} // namespace

void showNoClassYet() {
    MsgInfo("등록된 대분류가 하나도 없습니다. 먼저, 대분류를 등록하세요.");
}

ClassList::ClassList(Use use) : m_use(use) {
    setColumns(*this,
               {{"코드", 5, ColumnKind::Code, "code", Hidden}, {"대분류명", 16, ColumnKind::Text, "name", Stretched}});
    CommonSpreadDesign(*this, {.locked = use == Use::Choose});
    setSelectionMode(Selection::Row);
    setAllowsBlocks(false);
    if (use == Use::Maintain)
        allowEditing();
}

// Names are edited only while the list has the focus; otherwise it lights the class whose products are shown.
void ClassList::allowEditing() {
    SetHanMode(true, this);
    ui::onFocusIn(this, [this] { setSelectionMode(Selection::Cell); });
    ui::onFocusOut(this, [this] {
        // Committing can run takeEdit, which may show a message and take the focus back, so
        // visibility and focus are tested afresh below.
        if (isVisible())
            commitEdit();
        if (isVisible() && !hasFocus()) // a changed name takes the focus back
            setSelectionMode(Selection::Row);
    });
    connect(this, &Sheet::editEnded, this, &ClassList::takeEdit);
}

void ClassList::FillClassList() {
    const db::Recordset classes = rowsOrNone(classListQuery());
    const QSignalBlocker silence(this);
    const int row = activeRow();
    fillSheet(*this, classes);
    keepEntryRow();
    // If the cursor was in row 7 and the new list has 5 classes and the entry row, 7 exceeds 6 and
    // the cursor goes to row 1.
    setActiveCell(row <= rowCount() ? row : 1, Name);
}

void ClassList::keepEntryRow() {
    if (m_use == Use::Maintain)
        setRowCount(lastFilledRow() + 1);
}

QString ClassList::activeCode() const {
    return GetSpreadText(*this, Code);
}

QString ClassList::activeName() const {
    return GetSpreadText(*this, Name);
}

void ClassList::takeEdit(const CellEdit& edit) {
    if (!edit.changed)
        return;
    // An empty result from trap counts as a refusal, so the old text is put back.
    if (trap("spcList_EditMode of Form FrmProduct", [&] { return acceptsEdit(edit); }).value_or(false))
        keepEntryRow();
    else
        setValue(edit.row, edit.column, edit.before);
    SafeSetFocus(this);
}

bool ClassList::acceptsEdit(const CellEdit& edit) {
    const QString code = text(edit.row, Code);
    // A row without a code is a new class: it has no owner to check and is saved without a
    // question.
    if (code.isEmpty())
        return saveRow(edit.row);
    if (mayChangeClass(code))
        return ReallyEdit(*this, edit) && saveRow(edit.row);
    MsgInfo(phrase::mayNotEdit);
    return false;
}

bool ClassList::saveRow(int row) {
    QString code = text(row, Code);
    const QString name = text(row, Name);
    try {
        switch (SaveProductClass(code, name)) {
        case ClassSave::Saved:
            // A new class gets its code here. Without it the row would still pass for the entry
            // row, and the next edit would add a second class instead of renaming this one.
            setValue(row, Code, code);
            return true;
        case ClassSave::NameEmpty:
            MsgInfo("대분류명은(는) 공백이 허용되지 않습니다.");
            break;
        case ClassSave::NameTaken:
            MsgInfo("『" + name + "』 - 는 이미 존재하는 이름입니다.");
            break;
        case ClassSave::Missing:
            MsgWarn(notSavedText);
            break;
        case ClassSave::NotOurs:
            MsgInfo(phrase::mayNotEdit);
            break;
        }
    } catch (const Error& error) {
        MsgError(notSavedText, error);
    }
    return false;
}

void ClassList::deleteActiveClass() {
    // Comes first so that a name still being typed is saved, and a new class has its code, before
    // activeCode is read.
    commitEdit();
    const QString code = activeCode();
    if (code.isEmpty())
        return MsgInfo("먼저 그리드에서 삭제할 자료를 선택하세요.");
    if (!mayChangeClass(code))
        return MsgInfo(phrase::mayNotDelete);
    if (classHasProducts(code))
        return refuseFilledClass();
    if (!MsgYesNo(phrase::reallyDelete, {}, ui::DefaultButton::Second))
        return;

    // deleteProductClass repeats the checks inside its transaction, because a product may have
    // been added while the question was open; hence the same refusals again.
    switch (deleteProductClass(code)) {
    case ClassDeletion::Deleted:
        DeleteSpreadRow(*this, {.shrink = false});
        return keepEntryRow();
    case ClassDeletion::HasProducts:
        return refuseFilledClass();
    case ClassDeletion::Missing:
        return MsgInfo(ListWindow::notDeletedText);
    case ClassDeletion::NotOurs:
        return MsgInfo(phrase::mayNotDelete);
    }
}
