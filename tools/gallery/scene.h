// A scene brings one window to the screen, filled as in use. The files in scenes/ list them:
//
//     const gallery::Scene progress("FrmProgress", [] { ui::window<FrmProgress>().SetFormMode("재고 계산", 250); });
#pragma once

#include "platform/ui/window.h"

#include <QString>

#include <functional>
#include <map>

namespace gallery {

struct Scene {
    // The picture is of the window with that name, shown modally or not. A name such as "FrmSlip.purchase" makes a
    // further picture of FrmSlip.
    Scene(const QString& name, std::function<void()> show) { all().emplace(name, std::move(show)); }

    static std::map<QString, std::function<void()>>& all() {
        static std::map<QString, std::function<void()>> scenes;
        return scenes;
    }
};

// The scene of a window that needs nothing but to be opened.
template <class T>
void open() {
    ui::window<T>().open();
}

} // namespace gallery
