/*
 * Ticks in one column choose rows: plain functions read or set them for a whole table, and
 * RowTicker flips them and keeps row colours in step. Space flips the active row, a selected block
 * flips its rows, and checkChanged colours the row it names. m_flippedRow links these paths: it
 * names the row that a following block must not flip back.
 */
#include "grid/ticks.h"

#include "platform/ui/input.h"

namespace {

constexpr QColor tickedColor(254, 254, 186);

} // namespace

QList<int> tickedRows(const CellTable& sheet, int column) {
    QList<int> rows;
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        if (sheet.isChecked(row, column))
            rows << row;
    }
    return rows;
}

void tickAllRows(CellTable& sheet, int column, bool ticked) {
    const CellTable::Batch batch(sheet);
    for (int row = 1; row <= sheet.rowCount(); ++row)
        sheet.setChecked(row, column, ticked);
}

RowTicker::RowTicker(Sheet& sheet, int column) : QObject(&sheet), m_sheet(sheet), m_column(column) {
    sheet.setAllowsBlocks(true);
    connect(&sheet, &Sheet::activeCellChanged, this, [this] { m_flippedRow = 0; });
    connect(&sheet, &Sheet::checkChanged, this, [this](int row) {
        colorByTick(row);
        m_flippedRow = row;
    });
    connect(&sheet, &Sheet::blockSelected, this, &RowTicker::flipBlock);
    ui::onKey(&sheet, Qt::Key_Space, [this] { flip(m_sheet.activeRow()); });
}

void RowTicker::flip(int row) {
    if (row > 0)
        m_sheet.setChecked(row, m_column, !m_sheet.isChecked(row, m_column));
}

void RowTicker::tickAll(bool ticked) {
    const Sheet::Batch batch(m_sheet);
    tickAllRows(m_sheet, m_column, ticked);
    for (int row = 1; row <= m_sheet.rowCount(); ++row)
        colorByTick(row);
    m_flippedRow = 0;
}

void RowTicker::flipBlock(const CellRange& block) {
    // The end of the block away from the cursor. For rows 3 to 7 with the cursor in 3 it is 7; if
    // row 3 was just flipped, only 4 to 7 flip now.
    const int farRow = m_sheet.activeRow() == block.top ? block.bottom : block.top;
    const Sheet::Batch batch(m_sheet);
    for (int row = block.top; row <= block.bottom; ++row) {
        // A list filled anew has lost the tick that was flipped.
        if (row == m_flippedRow && !m_sheet.value(row, m_column).isEmpty())
            continue;
        flip(row);
        colorByTick(row);
    }
    m_sheet.setActiveRow(farRow);
    // Set after the cursor has moved, because the activeCellChanged handler zeroes it.
    m_flippedRow = farRow;
}

void RowTicker::colorByTick(int row) {
    m_sheet.replaceRowFormat(row, m_sheet.isChecked(row, m_column) ? CellFormat{.back = tickedColor} : CellFormat{});
}
