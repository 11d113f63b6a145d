/*
 * Builds menu entries by chained calls and runs them behind their right check. Each modifier works
 * on a temporary, changes one field and moves the item on, so a chain ends in one finished value.
 */
#include "backoffice/main/menu_item.h"

MenuItem MenuItem::hidden() && {
    return std::move(*this).shownIf(false);
}

MenuItem MenuItem::shownIf(bool condition) && {
    shown = condition;
    return std::move(*this);
}

MenuItem MenuItem::ticked() && {
    startsTicked = true;
    return std::move(*this);
}

MenuItem MenuItem::key(QKeyCombination combination) && {
    shortcut = combination;
    return std::move(*this);
}

MenuItem MenuItem::guarded() && {
    return std::move(*this).guarded(name, caption);
}

MenuItem MenuItem::guarded(const QString& id, const QString& rightName) && {
    return std::move(*this).guarded(MenuRight{id, rightName});
}

MenuItem MenuItem::guarded(const MenuRight& asked) && {
    right = asked;
    return std::move(*this);
}

MenuItem MenuItem::runs(std::function<void()> action) && {
    command = std::move(action);
    return std::move(*this);
}

void MenuItem::run() const {
    // An entry without a right runs unasked, and one without a command returns before
    // PassAuthority is reached.
    if (command && (!right || PassAuthority(*right)))
        command();
}

const MenuItem* findMenuItem(const std::vector<MenuItem>& items, const QString& name) {
    for (const MenuItem& item : items) {
        // The search goes depth first and returns the first match in table order, so names should
        // be unique.
        if (const MenuItem* found = item.name == name ? &item : findMenuItem(item.items, name))
            return found;
    }
    return nullptr;
}
