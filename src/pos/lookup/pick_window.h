// A pop-up in which the cashier picks one row, by touch or with the arrow keys and Enter. The pick goes to the lookup
// mailbox and closes the window.
#pragma once

#include "controls/pos/pos_window.h"
#include "grid/columns.h"

class PosPickWindow : public PosWindow {
public:
    Sheet* const spList = make<Sheet>("spList");
    const int ColCode;
    const int ColName;

protected:
    PosPickWindow(const QString& name, const QString& title, int codeColumn, int nameColumn);

    // `top` stands above the list, and `extras` at the left of the buttons under it.
    void layOut(const std::vector<GridColumn>& columns, const ui::Item& top = {}, const ui::Item& extras = {});
    void pick();
};

// A list of that size whose rows a finger can hit.
void designTouchList(Sheet& sheet, const std::vector<GridColumn>& columns, QSize size);

// Buttons of a finger's size that move the cursor of a grid without scroll bars. They never take the focus.
ui::Item rowStepButtons(Sheet& sheet, double scale = 1);

// Moves the cursor for Up, Down, Page Up and Page Down; false for any other key.
bool stepRow(Sheet& sheet, const QKeyEvent& key);
