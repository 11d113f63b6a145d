// Works a sheet with the mouse, and reads it back for comparing.
#pragma once

#include "platform/sheet/sheet.h"

#include <QStringList>

// Row 0 is the caption.
void clickCell(Sheet& sheet, int row, int column, Qt::KeyboardModifiers modifiers = {});
void doubleClickCell(Sheet& sheet, int row, int column);
void dragColumnEdge(Sheet& sheet, int column, int pixels);
void openGridMenu(Sheet& sheet);

// As displayed, joined by "|": "콜라|2|3,000".
QString rowText(const CellTable& sheet, int row);
QString columnText(const CellTable& sheet, int column);
