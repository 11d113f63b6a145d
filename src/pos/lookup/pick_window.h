// A pop-up in which the cashier picks one row, by touch or with the arrow keys and Enter. The pick goes to the lookup
// mailbox and closes the window.
#pragma once

#include "controls/pos/pos_window.h"
#include "grid/touch_list.h"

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
