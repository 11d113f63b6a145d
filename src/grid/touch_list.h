// The lists of the touch screens, and the buttons and keys that move through them.
#pragma once

#include "grid/columns.h"
#include "platform/ui/form.h"

// A list of that size whose rows a finger can hit.
void designTouchList(Sheet& sheet, const std::vector<GridColumn>& columns, QSize size);

// Buttons of a finger's size that move the cursor of a grid without scroll bars. They never take the focus.
ui::Item rowStepButtons(Sheet& sheet, double scale = 1);

// Moves the cursor for Up, Down, Page Up and Page Down; false for any other key.
bool stepRow(Sheet& sheet, const QKeyEvent& key);
