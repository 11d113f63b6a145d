// The standard looks of grids, and short ways to type and lock their columns.
#pragma once

#include "platform/sheet/sheet.h"

#include <optional>

// The defaults make a read-only list; an entry grid says {.locked = false}.
struct SpreadDesign {
    bool locked = true;
    bool clearRows = true;
    bool sortable = true;     // a POS grid is never sorted by a click
    bool rowSelection = true; // only where locked
    bool striped = true;
};

void CommonSpreadDesign(Sheet& sheet, const SpreadDesign& design = {});
// A pick list in which one column, usually of ticks, can be changed.
void SimpleSpreadDesign(Sheet& sheet, int editableColumn, bool sortable = true, bool striped = true);
// For the touch screens: stronger colours, no scroll bars and, with `posFont`, larger rows.
void PosSpreadDesign(Sheet& sheet, const SpreadDesign& design = {}, bool posFont = true);
void PosSpreadFontSize(Sheet& sheet);

// Note that the column comes first; without a row, the active row is read.
QString GetSpreadText(const Sheet& sheet, int column, std::optional<int> row = {});

struct NumberLook {
    bool redNegatives = true;
    bool centred = false;
    std::optional<int> row; // only this cell rather than the whole column
};

void SetColNumber(CellTable& sheet, int column, int decimals, const NumberLook& look = {});
void SetColCurrency(CellTable& sheet, int column);
void SetColInteger(CellTable& sheet, int column);
void SetColLock(CellTable& sheet, int column, bool colored, bool locked);
void SetRowLock(CellTable& sheet, int row, bool colored, bool locked);
void SetBlockBackColor(CellTable& sheet, const CellRange& block, const QColor& color);

QColor GetOddRowColor();
QColor GetEvenRowColor();
QColor GetLockedCellColor();
