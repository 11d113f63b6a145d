// How the view paints cells, headers and the cursor.
#include "platform/sheet/cell_painting.h"
#include "platform/sheet/sheet.h"
#include "platform/sheet/sheet_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Each cell owns the grid lines at its right and at its bottom.
QRect withoutLines(const QRect& cell) {
    // A QRect includes its right and bottom pixels, which are where the two lines are drawn.
    return cell.adjusted(0, 0, -1, -1);
}

void paintRightLine(QPainter& painter, const QRect& cell, const QColor& color) {
    painter.fillRect(cell.right(), cell.top(), 1, cell.height(), color);
}

void paintBottomLine(QPainter& painter, const QRect& cell, const QColor& color) {
    painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, color);
}

} // namespace

void SheetView::paintEvent(QPaintEvent* event) {
    // Cleared before painting, so that a repaint asked for from here on is scheduled again.
    m_isRepaintDue = false;
    // This painter is a temporary that ends with the statement: the base class opens its own on
    // the viewport, and two may not be active there at once.
    QPainter(viewport()).fillRect(event->rect(), m_sheet.colors().emptyArea);
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    // Comes last, or the cells would paint over the frame.
    paintCursor(painter);
}

bool SheetView::isSelected(CellAddress cell) const {
    const CellRange block = m_sheet.selection();
    // In cell mode a single selected cell is not coloured, as the cursor's frame already marks it.
    // In row mode the block is always coloured.
    const bool isLit = m_sheet.selectionMode() == Sheet::Selection::Row ||
                       (m_sheet.selectionMode() == Sheet::Selection::Cell && !block.isSingleCell());
    return isLit && block.contains(cell.row, cell.column);
}

void SheetView::applyFont(QPainter& painter, const CellStyle& style) const {
    // Spares a font change for each cell. Only size and weight are compared, so a style that
    // differed in another part of its font would go unnoticed here.
    const QFont& present = painter.font();
    if (present.pointSizeF() != style.fontSize || present.bold() != style.bold)
        painter.setFont(style.font(font()));
}

// The table knows nothing of merged blocks and asks for each of their cells separately. Each call
// paints the whole block's content, clipped to its own cell, and the pieces join up on screen.
void SheetView::paintCell(QPainter& painter, const QRect& rect, CellAddress cell) const {
    const CellRange span = m_sheet.spanAt(cell.row, cell.column);
    const CellAddress owner{span.top, span.left};
    const QRect whole = span.isSingleCell() ? rect : rectOf(span);
    const Sheet::Colors& colors = m_sheet.colors();

    CellStyle style = m_sheet.cellStyle(owner.row, owner.column);
    // A cell that is given both of its colours is meant to stand out, also in the selected row.
    const CellFormat own = m_sheet.cellFormat(owner.row, owner.column);
    // The selection is tested for the cell itself, but the colours come from the block's first
    // cell.
    if (isSelected(cell) && !(own.back && own.fore)) {
        style.back = colors.selectionBack;
        style.fore = colors.selectionFore.value_or(style.fore);
    }
    painter.fillRect(rect, style.back);

    if (!span.isSingleCell()) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        paintContent(painter, withoutLines(whole), owner, style);
        painter.restore();
    } else if (rect.top() <= 0 || !m_sheet.mergesUpward(cell.row, cell.column)) {
        // A cell merged with the one above leaves the text to that one, except in the top row on
        // screen, where the text would otherwise be scrolled out of sight.
        paintContent(painter, withoutLines(rect), cell, style);
    }

    // Lines are drawn only on the outer edges of a block. Cells that merge downward have no line
    // between them either.
    if (rect.right() == whole.right())
        paintRightLine(painter, rect, colors.gridLine);
    if (rect.bottom() == whole.bottom() && !m_sheet.mergesDownward(cell.row, cell.column))
        paintBottomLine(painter, rect, colors.gridLine);
}

void SheetView::paintContent(QPainter& painter, const QRect& rect, CellAddress cell, const CellStyle& style) const {
    // A painter registered for the column takes precedence over the cell's type and text. It works
    // on a saved and clipped painter, so whatever it sets cannot reach the next cell.
    if (const auto custom = m_sheet.m_cellPainters.find(cell.column); custom != m_sheet.m_cellPainters.end()) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        custom->second(painter, rect, cell.row);
        painter.restore();
    } else if (style.type == CellType::Check && m_sheet.rowKind(cell.row) == RowKind::Data) {
        paintCheckBox(painter, rect, m_sheet.isChecked(cell.row, cell.column));
    } else {
        applyFont(painter, style);
        paintCellText(painter, rect, style.display(m_sheet.value(cell.row, cell.column)), style);
    }
}

void SheetView::paintCursor(QPainter& painter) const {
    const auto [row, column] = m_sheet.activeCell();
    // Row 0 means there is no active cell. For a hidden one rectOf() would give an empty rectangle
    // at the next shown cell.
    if (row == 0 || m_sheet.isRowHidden(row) || !m_sheet.isColumnShown(column))
        return;
    // The frame goes round the whole merged block, whichever of its cells is active.
    const QRect cell = withoutLines(rectOf(m_sheet.spanAt(row, column)));
    if (m_sheet.selectionMode() == Sheet::Selection::Row)
        paintCursorFrame(painter, cell, m_sheet.colors().selectionBack.darker(118));
    else if (m_sheet.selectionMode() == Sheet::Selection::Cell)
        paintCursorFrame(painter, cell, m_sheet.hasFocus() ? palette().color(QPalette::Highlight) : Qt::gray);
}

void SheetView::paintHeaderCell(QPainter& painter, const QRect& rect, const QString& text,
                                const CellStyle& style) const {
    painter.fillRect(rect, style.back);
    paintRightLine(painter, rect, style.back.darker(112));
    paintBottomLine(painter, rect, style.back.darker(112));
    painter.setFont(style.font(font()));
    // Text with line breaks is drawn here, always centred; paintCellText() handles single lines
    // according to their style.
    if (text.contains('\n')) {
        painter.setPen(style.fore);
        painter.drawText(withoutLines(rect), Qt::AlignCenter, text);
    } else {
        paintCellText(painter, withoutLines(rect), text, style);
    }
}

void SheetView::paintCaptions(QPainter& painter, const QRect& rect, int column) const {
    const CellStyle style = m_sheet.cellStyle(0, column);
    QRect line = rect;
    // captionsHeight() is a multiple of the number of caption rows, so a header of 60 pixels
    // divides into three rows of 20.
    line.setHeight(rect.height() / m_sheet.captionRowCount());
    for (int captionRow = 0; captionRow < m_sheet.captionRowCount(); ++captionRow) {
        line.moveTop(rect.top() + captionRow * line.height());
        paintHeaderCell(painter, line, m_sheet.caption(column, captionRow), style);
    }
    // After the loop `line` is still the lowest caption row, and the arrow goes there.
    if (m_sheet.m_sorting && m_sheet.m_sorting->column == column)
        paintSortArrow(painter, withoutLines(line), m_sheet.m_sorting->order, style.fore);
}

void SheetView::paintRowHeader(QPainter& painter, const QRect& rect, int row) const {
    CellStyle style = m_sheet.cellStyle(row, 0);
    if (row == m_sheet.activeRow() && m_sheet.selectionMode() != Sheet::Selection::None)
        style.back = style.back.darker(110);
    paintHeaderCell(painter, rect, m_sheet.text(row, 0), style);
}

QString SheetView::tipAt(QPoint position) {
    const std::optional<CellAddress> cell = cellAt(position);
    if (!cell)
        return {};
    const CellStyle style = m_sheet.cellStyle(cell->row, cell->column);
    const QString text = m_sheet.displayText(cell->row, cell->column);
    // The room inside the grid lines of the whole merged block, as wide as it is on screen. A tip
    // appears only for text that does not fit in it.
    const int width = withoutLines(rectOf(m_sheet.spanAt(cell->row, cell->column))).width();
    if (style.type == CellType::Check || fitsInCell(QFontMetrics(style.font(font())), text, width))
        return {};
    // Qt wraps long tips only when they are rich text. The cell's own text is escaped so that a
    // "<" in it shows as such.
    return "<qt>" + text.toHtmlEscaped() + "</qt>";
}

bool SheetView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // An empty tip hides one that is still showing from another cell. The event counts as handled,
    // so the table does not go on to ask its delegate.
    QToolTip::showText(help->globalPos(), tipAt(help->pos()), this);
    return true;
}
