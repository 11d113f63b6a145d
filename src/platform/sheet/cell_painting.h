// Draws what is inside a cell. Lengths are those of the screen; a printer scales its painter to match.
#pragma once

#include "platform/sheet/cell_format.h"

class QFontMetrics;
class QPainter;
class QRect;

bool fitsInCell(const QFontMetrics& metrics, const QString& text, int cellWidth);
// In the painter's font. A long text is cut with an ellipsis. A number is never cut: it shrinks, and at last becomes
// "###".
void paintCellText(QPainter& painter, const QRect& cell, const QString& text, const CellStyle& style);

void paintCheckBox(QPainter& painter, const QRect& cell, bool checked);
void paintSortArrow(QPainter& painter, const QRect& caption, Qt::SortOrder order, const QColor& color);
void paintCursorFrame(QPainter& painter, const QRect& cell, const QColor& color);
