// A shop with the main window open.
#pragma once

#include "backoffice/main/main_window.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

class BackOfficeTest : public ShopTest {
protected:
    void SetUp() override { openWindow<frmMain>(); }

    static frmMain& mainWindow() { return ui::window<frmMain>(); }
    static QString panel(const QString& name) { return control<QLabel>(mainWindow(), name).text(); }

    // Chooses the menu item of that name.
    static void choose(const QString& name) {
        control<QAction>(mainWindow(), name).trigger();
        settle();
    }
};
