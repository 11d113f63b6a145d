/*
 * Works a sheet by mouse and reads its cells back as text. Cells are given by row and column,
 * turned into a point by cellRect() and sent to the child widget lying there, so a cell must be
 * scrolled into view first. Events are allowed to settle before the position is taken, since
 * pending layout could still move it.
 */
#include "support/sheet_drivers.h"

#include "support/drivers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <stdexcept>

namespace {

// Sends the events to the part of the sheet that lies at `start`, as the window system would.
class Mouse {
public:
    Mouse(Sheet& sheet, QPoint start) : m_part(sheet.childAt(start)) {
        if (!m_part)
            throw std::runtime_error("That cell is not on the screen");
        // Mouse events carry positions relative to the widget that receives them, not to the
        // sheet.
        m_position = m_part->mapFrom(&sheet, start);
    }

    void click(Qt::KeyboardModifiers modifiers) { QTest::mouseClick(m_part, Qt::LeftButton, modifiers, m_position); }

    void doubleClick() {
        click({});
        QTest::mouseDClick(m_part, Qt::LeftButton, {}, m_position);
    }

    void drag(QPoint distance) {
        const QPoint end = m_position + distance;
        QTest::mousePress(m_part, Qt::LeftButton, {}, m_position);
        // The move names no button as changed but the left one as held, which is how a widget
        // tells a drag from a passing mouse.
        QMouseEvent move(QEvent::MouseMove, end, m_part->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(m_part, &move);
        QTest::mouseRelease(m_part, Qt::LeftButton, {}, end);
    }

private:
    QWidget* m_part;
    QPoint m_position;
};

} // namespace

void clickCell(Sheet& sheet, int row, int column, Qt::KeyboardModifiers modifiers) {
    settle();
    Mouse(sheet, sheet.cellRect(row, column).center()).click(modifiers);
    settle();
}

void doubleClickCell(Sheet& sheet, int row, int column) {
    settle();
    Mouse(sheet, sheet.cellRect(row, column).center()).doubleClick();
    settle();
}

void dragColumnEdge(Sheet& sheet, int column, int pixels) {
    settle();
    const QRect caption = sheet.cellRect(0, column);
    // right() is the last pixel inside the column: with left 40 and width 100 it is 139. Row 0
    // holds the captions, where the edge is dragged.
    Mouse(sheet, {caption.right(), caption.center().y()}).drag({pixels, 0});
    settle();
}

void openGridMenu(Sheet& sheet) {
    const QPoint position = sheet.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, sheet.mapToGlobal(position));
    QApplication::sendEvent(sheet.childAt(position), &event);
    settle();
}

QString rowText(const CellTable& sheet, int row) {
    QStringList texts;
    // Cells count from 1, so the captions in row 0 stay out of columnText() and column 0 stays out
    // here. An empty cell keeps its place: "a", "" and "c" give "a||c".
    for (int column = 1; column <= sheet.columnCount(); ++column)
        texts << sheet.displayText(row, column);
    return texts.join('|');
}

QString columnText(const CellTable& sheet, int column) {
    QStringList texts;
    for (int row = 1; row <= sheet.rowCount(); ++row)
        texts << sheet.displayText(row, column);
    return texts.join('|');
}
