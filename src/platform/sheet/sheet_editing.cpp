// Editing a sheet's cells. The sheet keeps the focus throughout and hands keys on to its editor.
#include "platform/sheet/cell_editor.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/sheet_interaction.h"
#include "platform/sheet/sheet_view.h"
#include "platform/ui/input.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>

void Sheet::setAlwaysEditing(bool always) {
    const Interaction interaction(*this);
    finishEdit(false);
    // The flag is set before `interaction` ends, whose destructor then opens the editor at once if
    // the sheet has the focus.
    m_alwaysEditing = always;
}

bool Sheet::isEditable(int row, int column) const {
    const bool exists = row >= 1 && row <= rowCount() && column >= 1 && column <= columnCount();
    if (!exists || isRowHidden(row) || !isColumnShown(column) || m_selectionMode == Selection::None)
        return false;
    const CellStyle style = cellStyle(row, column);
    // In Row mode an unlocked check cell can still be ticked, while an unlocked text cell is
    // refused.
    return !style.locked && (m_selectionMode == Selection::Cell || style.type == CellType::Check);
}

bool Sheet::takesText(CellAddress cell) const {
    return isEditable(cell.row, cell.column) && cellStyle(cell.row, cell.column).type != CellType::Check;
}

void Sheet::commitEdit() {
    const Interaction interaction(*this);
    finishEdit(false);
}

// Tells whether an edit is open afterwards, not whether this call opened it: true if one was open
// already, false on a cell that takes no text.
bool Sheet::beginEdit() {
    if (m_edit || !takesText(activeCell()))
        return isEditing();
    m_view->catchUp();
    m_blockCorner.reset();
    m_edit = CellEdit{activeRow(), activeColumn()};
    loadEditor();
    placeEditor();
    m_editor->open();
    emit editStarted(activeRow(), activeColumn());
    // Asked again because a handler of editStarted may have ended the edit.
    return isEditing();
}

// Runs when the outermost interaction ends, when the view has caught up and when the focus
// arrives. The input method is told even if no editor opens, since the cursor may now be on a cell
// with other needs.
void Sheet::resumeEditing() {
    if (!hasFocus() || m_interactionDepth > 0 || isBatching())
        return;
    if (m_alwaysEditing && !m_blockCorner)
        beginEdit();
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

// The order matters. The composition is committed first so that its text is part of the typed
// value, and the edit is closed before setValue(), so that handlers find none open and a nested
// call returns at once. Typing "12" over "12" writes nothing, but editEnded is still emitted.
void Sheet::finishEdit(bool byEnter) {
    if (!m_edit)
        return;
    ui::commitComposition();
    CellEdit edit = *m_edit;
    const std::optional<CellValue> typed = m_editor->typedValue();
    dropEdit();

    edit.byEnter = byEnter;
    edit.changed = typed && typed->text() != edit.before.text();
    if (edit.changed)
        setValue(edit.row, edit.column, *typed);
    emit editEnded(edit);
}

// Discards the typed text and emits no editEnded.
void Sheet::dropEdit() {
    if (!m_edit)
        return;
    ui::commitComposition(); // or the syllable would turn up in the next cell
    m_edit.reset();
    m_editor->shut();
}

void Sheet::loadEditor() {
    m_edit->before = value(m_edit->row, m_edit->column);
    m_editor->load(m_edit->before, cellStyle(m_edit->row, m_edit->column));
}

void Sheet::placeEditor() {
    // One pixel at the right and at the bottom stays uncovered: a cell of 80 by 24 gets an editor
    // of 79 by 23.
    if (m_edit)
        m_editor->setGeometry(m_view->rectOf(spanAt(m_edit->row, m_edit->column)).adjusted(0, 0, -1, -1));
}

bool Sheet::toggleCheck() {
    const auto [row, column] = activeCell();
    if (!isEditable(row, column) || cellStyle(row, column).type != CellType::Check)
        return false;
    const Interaction interaction(*this);
    // A tick is announced like an edit, though m_edit stays empty and isEditing() does not turn
    // true. Row and column were copied above, so the tick stays with its cell even if this handler
    // moves the cursor.
    emit editStarted(row, column);
    const CellEdit edit{row, column, value(row, column), true};
    setChecked(row, column, !isChecked(row, column));
    emit editEnded(edit);
    return true;
}

void Sheet::focusInEvent(QFocusEvent*) {
    m_view->repaintAll();
    resumeEditing();
}

void Sheet::focusOutEvent(QFocusEvent* event) {
    m_view->repaintAll();
    // Another window or a menu only borrows the keyboard; the edit goes on afterwards.
    if (!ui::isFocusMove(*event))
        return;
    // A sheet that is being hidden loses its edit without writing it or calling handlers.
    if (isVisible())
        commitEdit();
    else
        dropEdit();
}

void Sheet::inputMethodEvent(QInputMethodEvent* event) {
    // An event without any text must not open an editor; an open one gets it all the same.
    const bool bringsText = !event->preeditString().isEmpty() || !event->commitString().isEmpty();
    if (isEditing() || (bringsText && beginEdit()))
        m_editor->event(event);
}

QVariant Sheet::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return takesText(activeCell()) && !cellStyle(activeRow(), activeColumn()).isNumeric();
    if (!isEditing() || query == Qt::ImHints)
        return QFrame::inputMethodQuery(query);
    const QVariant answer = m_editor->inputMethodQuery(query);
    // The editor answers in its own coordinates, but the question was put to the sheet.
    if (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)
        return answer.toRect().translated(m_editor->mapTo(this, QPoint()));
    return answer;
}
