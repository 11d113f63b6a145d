/*
 * Hands a chosen code, name and rows from a search window to its caller through shared variables.
 * A new search clears them first, so that an earlier choice cannot pass for the new one.
 */
#include "grid/find_result.h"

#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

void clearFindResult() {
    g_sFindName.clear();
    g_vntFindCode.clear();
    g_vntFindRows.clear();
}

std::optional<CodeName> findResult() {
    return g_vntFindCode.isEmpty() ? std::nullopt : std::optional(CodeName{g_vntFindCode, g_sFindName});
}

void SelectGridRow(const Sheet& sheet, std::optional<int> fromRow, std::optional<int> toRow) {
    const int first = fromRow.value_or(sheet.activeRow());
    g_vntFindRows.clear();
    // Rows 3 to 5 give three entries, in which index 0 holds column 1.
    for (int row = first; row <= toRow.value_or(first); ++row) {
        QStringList& cells = g_vntFindRows.emplaceBack();
        for (int column = 1; column <= sheet.columnCount(); ++column)
            cells << sheet.text(row, column);
    }
}

std::optional<CodeName> takeChoice(ui::Window& window, const Sheet& list, int codeColumn, int nameColumn) {
    clearFindResult();
    // With no rows the window is never shown and the result is empty. A single row fills only code
    // and name, not g_vntFindRows.
    if (list.rowCount() == 1) {
        g_vntFindCode = list.text(1, codeColumn);
        g_sFindName = list.text(1, nameColumn);
    } else if (list.rowCount() > 1) {
        window.showModal();
    }
    window.close();
    return findResult();
}
