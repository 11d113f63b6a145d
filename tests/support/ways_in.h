// The ways into a window that asks a menu's right as it opens, taken without that right and then with it.
#pragma once

#include "core/rights.h"
#include "core/session.h"
#include "platform/db/db.h"
#include "support/drivers.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct WayIn {
    QString name;
    // Lists what comes on the way, calls `expectWindow` where the window would come, and takes the way.
    std::function<void(const std::function<void()>& expectWindow)> take;
};

// Straight in: `open` shows the window.
inline WayIn straightIn(const QString& name, std::function<void()> open) {
    return {name, [open = std::move(open)](const std::function<void()>& expectWindow) {
                expectWindow();
                open();
            }};
}

// After 예 to the question, as when a lookup offers to register what it did not find.
inline WayIn afterYes(ScriptedPrompts& prompts, const QString& name, const QString& question,
                      std::function<void()> take) {
    return {name, [&prompts, question, take = std::move(take)](const std::function<void()>& expectWindow) {
                prompts.expectYes(question);
                expectWindow();
                take();
            }};
}

// Through a button of the picker that `lookUp` shows, which is closed after the window.
template <class Picker>
WayIn inPicker(ScriptedPrompts& prompts, const QString& name, const QString& button, std::function<void()> lookUp) {
    return {name, [&prompts, button, lookUp = std::move(lookUp)](const std::function<void()>& expectWindow) {
                prompts.expectWindow<Picker>([&](Picker& picker) {
                    expectWindow();
                    click(picker, button);
                    picker.close();
                });
                lookUp();
            }};
}

// Without the right, every way is refused with the menus' own message and shows no window. Once the logged-in staff
// member has it, every way shows the window, which is closed at once.
template <class T>
void expectEveryWayInAsks(ScriptedPrompts& prompts, const MenuRight& right, const std::vector<WayIn>& waysIn) {
    const auto takeEach = [&](const std::function<void()>& expectWindow) {
        for (const WayIn& way : waysIn) {
            SCOPED_TRACE(way.name.toStdString());
            way.take(expectWindow);
            prompts.verify();
            EXPECT_EQ(ui::loaded<T>(), nullptr);
        }
    };
    takeEach([&] { prompts.expectMessage("해당메뉴 사용권한이 없습니다."); });
    db::insert("priv_menu", {{"menuid", right.id.toUpper()}, {"scode", g_nStaffCode}});
    takeEach([&] { prompts.expectWindow<T>([](T& window) { window.close(); }); });
}
