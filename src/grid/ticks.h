// A column of tick boxes by which the user chooses rows.
#pragma once

#include "platform/sheet/sheet.h"

#include <QList>

QList<int> tickedRows(const CellTable& sheet, int column);
void tickAllRows(CellTable& sheet, int column, bool ticked);

// Colours the ticked rows, and lets Space or the selection of a block flip their ticks. It belongs to the sheet.
class RowTicker : public QObject {
public:
    RowTicker(Sheet& sheet, int column);

    void flip(int row);
    void tickAll(bool ticked);

private:
    void flipBlock(const CellRange& block);
    void colorByTick(int row);

    Sheet& m_sheet;
    int m_column;
    int m_flippedRow = 0; // by the click or key that a block goes on from
};
