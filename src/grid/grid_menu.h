// The tools that every list offers its user: the right-button menu and the Ctrl keys.
#pragma once

#include "grid/form_ini.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <QKeyCombination>

struct GridMenuOptions {
    QString suffix; // of the window's layout file
    bool subtotalItems = true;
    bool togglesSubtotals = false; // the item that hides the subtotal rows also brings them back
    bool reportColumnsItem = false;
    bool shortcutListItem = false; // only together with the report columns
    Sheet* secondSheet = nullptr;  // is kept in step
};

// All that a list window needs: rememberLayout() for the window, and the menu and the keys for `sheet`.
// Calling it again replaces the options.
void addGridTools(ui::Window& window, Sheet& sheet, const GridMenuOptions& options = {});

void ShowSpreadPopupMenu(ui::Window& window, Sheet& sheet, const GridMenuOptions& options = {});
// Ctrl+F finds, Ctrl+E hides the active row, Ctrl+W shows its neighbours, Ctrl+H lists these. True for one of them.
bool SpreadShortcutKey(Sheet& sheet, QKeyCombination key);
