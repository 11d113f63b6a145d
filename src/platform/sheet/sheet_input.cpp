// What keys and the mouse do on a sheet.
#include "platform/sheet/cell_editor.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/sheet_interaction.h"
#include "platform/sheet/sheet_view.h"
#include "platform/ui/input.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

// "a" counts as typing; Ctrl+C does not, nor does an arrow key, which has no text, or Backspace,
// whose text is a control character. The test for empty text must come before front().
bool typesText(const QKeyEvent& event) {
    const bool isCommand = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return !isCommand && !event.text().isEmpty() && event.text().front().isPrint();
}

} // namespace

bool Sheet::event(QEvent* event) {
    // Qt asks this before it tries shortcuts, so the open editor can claim a key that would
    // otherwise trigger one.
    if (event->type() == QEvent::ShortcutOverride && isEditing())
        return m_editor->event(event);
    // Tab has to be caught here, because QWidget::event() uses it to move the focus before
    // keyPressEvent() is reached. With Ctrl it leaves the sheet even from an entry grid.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (isTab && key->modifiers().testFlag(Qt::ControlModifier))
            return focusNextPrevChild(key->key() == Qt::Key_Tab);
        if (isTab && handleTab(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier) ? 1 : -1))
            return true;
    }
    return QFrame::event(event);
}

// Tab walks the cells of an entry grid and leaves it after the last one.
bool Sheet::handleTab(int direction) {
    if (!m_alwaysEditing || m_selectionMode != Selection::Cell)
        return false;
    const quint64 movesBefore = m_cursorMoves;
    bool hasNext = false;
    moveByUser([&] {
        const std::optional<CellAddress> next = nextEditable(direction);
        hasNext = next.has_value();
        return next;
    });
    // If a next cell exists but leavingCell refused the move, Tab still counts as used and the
    // focus stays. Only with no cell left, and no cursor placed by a handler, may the focus go on.
    return hasNext || m_cursorMoves != movesBefore;
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    if (handleKey(ui::keyOf(*event)))
        return;
    // The key that opens the editor is also passed to it, so the first character is not lost. The
    // cell is scrolled back into view first, as the user may have scrolled away from it.
    if (isEditing() || (typesText(*event) && beginEdit())) {
        m_view->reveal(activeCell());
        m_editor->event(event);
    } else {
        event->ignore();
    }
}

bool Sheet::handleKey(QKeyCombination key) {
    switch (key.key()) {
    case Qt::Key_Return:
        // With no further editable cell, moveByUser() still ends the edit and leaves the cursor
        // where it is.
        if (isEditing() || (m_alwaysEditing && m_selectionMode == Selection::Cell))
            moveByUser([this] { return nextEditable(+1); }, true);
        else
            emit rowActivated(activeRow());
        return true;
    case Qt::Key_Escape:
        if (!isEditing() || (m_alwaysEditing && !m_editor->typedValue()))
            return false;
        // The cell's value goes back into the editor first, so that the commit below does not
        // write the typed text. An always-editing sheet keeps its editor open.
        loadEditor();
        if (!m_alwaysEditing)
            commitEdit();
        return true;
    case Qt::Key_Space:
        // On a cell that is no check box this is false, and keyPressEvent() goes on to type the
        // space.
        return toggleCheck();
    case Qt::Key_F2:
        if (!beginEdit())
            return false;
        m_editor->end(false);
        return true;
    default:
        break;
    }

    const bool isEditorKey = isEditing() && m_editor->needsKey(key.key());
    // The destination serves here only to tell whether the key moves the cursor at all. It is
    // worked out again below, after the edit has ended, because handlers may have changed the
    // rows.
    if (isEditorKey || rowCount() == 0 || !destinationOfKey(key, activeCell()))
        return false;
    if (m_allowsBlocks && key.keyboardModifiers().testFlag(Qt::ShiftModifier)) {
        // The step starts from the far corner, not the cursor: with the cursor in row 2,
        // Shift+Down twice puts the corner in row 3 and then row 4, and the block covers rows 2 to
        // 4.
        extendBlock(*destinationOfKey(key, m_blockCorner.value_or(activeCell())));
        emit blockSelected(selection());
    } else {
        moveByUser([&] { return destinationOfKey(key, activeCell()); });
    }
    return true;
}

std::optional<CellAddress> Sheet::destinationOfKey(QKeyCombination key, CellAddress from) const {
    const bool jumpsRows = m_selectionMode == Selection::Row || key.keyboardModifiers().testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Up:
        return stepped(from, -1, 0);
    case Qt::Key_Down:
        return stepped(from, 1, 0);
    case Qt::Key_Left:
        return stepped(from, 0, -1);
    case Qt::Key_Right:
        return stepped(from, 0, 1);
    case Qt::Key_PageUp:
        return stepped(from, -rowsPerPage(), 0);
    case Qt::Key_PageDown:
        return stepped(from, rowsPerPage(), 0);
    case Qt::Key_Home:
        // Asking for as many steps as there are rows or columns is enough to reach the edge from
        // anywhere, since stepped() stops there.
        return jumpsRows ? stepped(from, -rowCount(), 0) : stepped(from, 0, -columnCount());
    case Qt::Key_End:
        return jumpsRows ? stepped(from, rowCount(), 0) : stepped(from, 0, columnCount());
    default:
        return std::nullopt;
    }
}

// Counts only shown rows and columns, and stops at the edges.
CellAddress Sheet::stepped(CellAddress from, int rows, int columns) const {
    // Hidden lines are passed without using up a step. From row 4 with -2 steps and row 3 hidden,
    // it skips 3, reaches 2 with -1 left, then 1 with 0 left. If no shown line lies ahead, it
    // returns the start.
    const auto walk = [](int start, int steps, int last, const auto& isShown) {
        const int direction = steps < 0 ? -1 : 1;
        int reached = start;
        for (int i = start + direction; steps != 0 && i >= 1 && i <= last; i += direction) {
            if (isShown(i)) {
                reached = i;
                steps -= direction;
            }
        }
        return reached;
    };
    return {walk(from.row, rows, rowCount(), [this](int row) { return !isRowHidden(row); }),
            walk(from.column, columns, columnCount(), [this](int column) { return isColumnShown(column); })};
}

// Searches row by row from the cell beside the cursor, without wrapping round at the end of the
// sheet. With 3 columns, going forward from row 2, column 3 starts at column 4, finds nothing
// there and continues in row 3, column 1. An empty sheet has active row 0 and gives nothing.
std::optional<CellAddress> Sheet::nextEditable(int direction) const {
    int column = activeColumn() + direction;
    for (int row = activeRow(); row >= 1 && row <= rowCount(); row += direction) {
        for (; column >= 1 && column <= columnCount(); column += direction) {
            if (isEditable(row, column))
                return CellAddress{row, column};
        }
        column = direction > 0 ? 1 : columnCount();
    }
    return std::nullopt;
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        handleMouse(*static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void Sheet::handleMouse(const QMouseEvent& event) {
    // Handled before the cell is looked up, so that letting go outside the cells ends the drag
    // too. A plain click has made no block and announces none.
    if (event.type() == QEvent::MouseButtonRelease) {
        if (std::exchange(m_dragging, false) && m_blockCorner)
            emit blockSelected(selection());
        return;
    }
    const std::optional<CellAddress> cell = m_view->cellAt(event.position().toPoint());
    if (!cell || m_selectionMode == Selection::None)
        return;

    if (event.type() == QEvent::MouseMove) {
        if (m_dragging && m_allowsBlocks && event.buttons().testFlag(Qt::LeftButton))
            extendBlock(*cell);
    } else if (event.type() == QEvent::MouseButtonPress || *cell != activeCell()) {
        // A double click on a cell other than the active one counts as a press; this happens when
        // the first press was refused or a handler moved the cursor.
        pressCell(*cell, event);
    } else if (event.button() == Qt::LeftButton && !toggleCheck()) {
        // Qt sends the double click in place of the second press, so a check cell is toggled again
        // and the rest is skipped. On other cells rowActivated follows only if no edit is open or
        // can be opened.
        emit cellDoubleClicked(cell->row, cell->column);
        if (!beginEdit())
            emit rowActivated(cell->row);
    }
}

void Sheet::pressCell(CellAddress cell, const QMouseEvent& event) {
    const bool isLeft = event.button() == Qt::LeftButton;
    if (isLeft && m_allowsBlocks && event.modifiers().testFlag(Qt::ShiftModifier)) {
        m_dragging = true;
        extendBlock(cell);
        return;
    }
    // Another button inside the selection leaves the block as it is, so that a menu can act on it;
    // outside it, the cursor moves there.
    if (!isLeft && selection().contains(cell.row, cell.column))
        return;

    // Spans the move, the tick and the click. Otherwise the interaction within moveByUser() would
    // be the outermost, and the editor could open before the handlers of cellClicked run.
    const Interaction interaction(*this);
    if (!moveByUser([cell] { return cell; }) || !isLeft)
        return;
    // Set only after the move was accepted, so a refused press cannot start a drag.
    m_dragging = true;
    toggleCheck();
    emit cellClicked(cell.row, cell.column);
}

void Sheet::contextMenuEvent(QContextMenuEvent*) {
    emit menuRequested();
}
