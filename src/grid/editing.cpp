/*
 * Asks the user about a cell or row while it is highlighted, and deletes rows or moves columns.
 * The questions restore the look they changed before they return.
 */
#include "grid/editing.h"

#include "common/messages.h"
#include "common/phrases.h"

bool ReallyEdit(Sheet& sheet, const CellEdit& edit, const QString& question, ui::DefaultButton preselected) {
    // Kept whole, because the highlight overwrites both colours and the cell must get back exactly
    // what it had.
    const CellFormat format = sheet.cellFormat(edit.row, edit.column);
    sheet.formatCell(edit.row, edit.column, {.back = QColor(0, 80, 250), .fore = QColor(255, 255, 128)});
    const bool stands =
        MsgYesNo((question.isEmpty() ? "정말 수정하시겠습니까?" : question) + "\n이전 데이터: " + edit.before.text(),
                 {}, preselected);
    sheet.replaceCellFormat(edit.row, edit.column, format);
    if (!stands)
        sheet.setValue(edit.row, edit.column, edit.before);
    return stands;
}

bool askAboutActiveRow(Sheet& sheet, const QString& question, const QString& title, ui::DefaultButton defaultButton) {
    const Sheet::Selection mode = sheet.selectionMode();
    sheet.setSelectionMode(Sheet::Selection::Row);
    const bool yes = MsgYesNo(question, title, defaultButton);
    sheet.setSelectionMode(mode);
    return yes;
}

int DeleteSpreadRow(Sheet& sheet, const RowDeletion& deletion) {
    const int row = deletion.row.value_or(sheet.activeRow());
    const int count = sheet.rowCount();
    // Nothing is deleted for a row outside the grid, and 0 says so, as rows count from 1.
    if (row < 1 || row > count)
        return 0;
    {
        const Sheet::Batch batch(sheet);
        sheet.removeRows(row);
        // Without shrink, deleting row 4 of 10 sets the count back to 10, which leaves an empty
        // row at the end.
        sheet.setRowCount(deletion.shrink ? sheet.lastFilledRow() : count);
    }
    if (deletion.notify)
        ShowFloatingNotice(phrase::deleted);
    return row;
}

void SpreadMyMoveCols(CellTable& sheet, int first, int last, int destination) {
    sheet.moveColumns(first, last, destination);
}
