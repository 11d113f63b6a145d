// The back office's menu bar and tool bar, as data.
#pragma once

#include "backoffice/main/menu_item.h"

struct ToolButton {
    // An entry of the button's drop-down list. The key last chosen is kept in the settings.
    struct Choice {
        QString text;
        QString key;
        QString menuItem;
    };

    QString caption;  // also names its picture; empty for a separator
    QString menuItem; // the name of the item whose command it runs
    std::vector<Choice> choices;
    bool shown = true;
};

std::vector<MenuItem> backOfficeMenu();
std::vector<ToolButton> backOfficeToolBar();
