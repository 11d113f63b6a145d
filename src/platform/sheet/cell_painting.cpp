/*
 * Paints cell texts, check boxes, sort arrows and the cursor frame with a painter whose font the
 * caller has set. A text that fits goes straight to its place, and one that is too wide, too high
 * or has several lines takes the slower path through paintOverlongText. The text and frame
 * functions leave their pen changed, while the check box and the arrow restore the painter.
 */
#include "platform/sheet/cell_painting.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int padding = 5;
constexpr int tightPadding = 1;
constexpr double smallestShrink = 0.7;

void paintOverlongText(QPainter& painter, const QRect& area, const QString& text, const CellStyle& style) {
    const int flags = style.alignment | Qt::AlignVCenter | Qt::TextSingleLine;
    if (!style.isNumeric()) {
        // The area has already lost 1 on each side, so 4 more make a cut text start at the same
        // distance of 5 as one that fits.
        const QRect indented = area.adjusted(style.alignment == Qt::AlignLeft ? padding - tightPadding : 0, 0, 0, 0);
        painter.drawText(indented, flags, painter.fontMetrics().elidedText(text, Qt::ElideRight, indented.width()));
        return;
    }
    // Only the width shrinks: a text 100 wide in an area of 80 is drawn at 0.8, and one needing
    // less than 0.7 becomes "###". The upper limit of 1 matters for texts that came here for their
    // height or a line break.
    const double shrink = std::min(1.0, double(area.width()) / painter.fontMetrics().horizontalAdvance(text));
    if (shrink < smallestShrink) {
        painter.drawText(area, flags, "###");
        return;
    }
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(shrink, 1);
    // The rectangle is in scaled units, so its width is divided by the factor: 80 / 0.8 gives the
    // 100 that the text needs.
    painter.drawText(QRectF(0, 0, area.width() / shrink, area.height()), flags | Qt::TextDontClip, text);
    painter.restore();
}

} // namespace

bool fitsInCell(const QFontMetrics& metrics, const QString& text, int cellWidth) {
    // Has to agree with the test of `spare` in paintCellText: a cell 50 wide takes a text of up to
    // 40.
    return metrics.horizontalAdvance(text) <= cellWidth - 2 * padding;
}

void paintCellText(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style) {
    if (text.isEmpty())
        return;
    painter.setPen(style.fore);
    const QFontMetrics metrics = painter.fontMetrics();
    const int spare = cell.width() - 2 * padding - metrics.horizontalAdvance(text);
    if (spare < 0 || metrics.height() > cell.height() || text.contains('\n')) {
        paintOverlongText(painter, cell.adjusted(tightPadding, 0, -tightPadding, 0), text, style);
        return;
    }
    // Placed by hand: drawing at a point costs far less than laying a text out in a rectangle.
    int left = cell.left() + padding;
    if (style.alignment.testFlag(Qt::AlignRight))
        left += spare;
    else if (style.alignment.testFlag(Qt::AlignHCenter))
        left += spare / 2;
    // Drawing at a point takes the baseline, hence the ascent. An odd remainder rounds down the
    // cell: height 20 with a text of 15 leaves 3 above.
    painter.drawText(left, cell.top() + (cell.height() - metrics.height() + 1) / 2 + metrics.ascent(), text);
}

void paintCheckBox(QPainter& painter, const QRect& cell, bool checked) {
    const QColor accent = QApplication::palette().color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(cell.center() + QPointF(0.5, 0.5));
    painter.setPen(checked ? accent : QColor(140, 151, 163));
    painter.setBrush(checked ? accent : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(-6, -6, 12, 12), 2, 2);
    if (checked) {
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{{-3.2, 0.2}, {-1, 2.6}, {3.2, -2.6}});
    }
    painter.restore();
}

void paintSortArrow(QPainter& painter, const QRect& caption, Qt::SortOrder order, const QColor& color) {
    // y grows downwards, so a tip at -2 with its base at 2 points up.
    const double tip = order == Qt::AscendingOrder ? -2 : 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(caption.right() - 5, caption.center().y() + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF{{-3.5, -tip}, {3.5, -tip}, {0, tip}});
    painter.restore();
}

void paintCursorFrame(QPainter& painter, const QRect& cell, const QColor& color) {
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    // A pen one wide draws an outline one beyond the rectangle's right and bottom, which would
    // fall outside the cell.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
}
