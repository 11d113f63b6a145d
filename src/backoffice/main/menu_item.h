// One entry of the back-office menu, and the short words the menu table is written in.
#pragma once

#include "core/rights.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct MenuItem {
    QString name;
    QString caption; // empty for a separator
    bool shown = true;
    bool startsTicked = false; // it then has a tick, which every choice toggles
    QKeySequence shortcut;
    std::optional<MenuRight> right;
    std::function<void()> command;
    std::vector<MenuItem> items;

    // Each gives the item with one thing changed.
    MenuItem hidden() &&;
    MenuItem shownIf(bool condition) &&;
    MenuItem ticked() &&;
    MenuItem key(QKeyCombination combination) &&;
    MenuItem guarded() &&; // by a right of its own name and caption
    MenuItem guarded(const QString& id, const QString& rightName) &&;
    MenuItem guarded(const MenuRight& asked) &&;
    MenuItem runs(std::function<void()> action) &&;

    // Runs the command if the user has the right to.
    void run() const;
};

// The item of that name at any depth, or null.
const MenuItem* findMenuItem(const std::vector<MenuItem>& items, const QString& name);
