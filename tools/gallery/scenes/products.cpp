/*
 * Opens the product list, editor and picker, alone or from the main window. Where a scene needs
 * rows or a product, these are loaded first and the window opened afterwards.
 */
#include "gallery/scene.h"

#include "backoffice/main/main_window.h"
#include "masterdata/products/product_admin.h"
#include "masterdata/products/product_editor.h"
#include "masterdata/products/product_lookup.h"
#include "masterdata/products/product_picker.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Without a click, which would be remembered for the scenes that follow.
void showAdmin(bool allClasses) {
    // Sets both boxes outright, since an earlier scene may have left the same window in another
    // state. setChecked emits no clicked signal, so the refresh is called by hand.
    auto& admin = ui::window<frmProd_admin>();
    admin.findChild<QCheckBox*>("chkStock")->setChecked(false);
    admin.findChild<QCheckBox*>("chkAllPList")->setChecked(allClasses);
    admin.Refresh_Sheet();
    admin.open();
}

const gallery::Scene admin("frmProd_admin", [] { showAdmin(false); });
const gallery::Scene adminOfAll("frmProd_admin.all", [] { showAdmin(true); });

const gallery::Scene inMainWindow("frmMain.products", [] {
    gallery::open<frmMain>();
    // Lets pending events of the newly opened main window run before the menu action is triggered.
    QCoreApplication::processEvents();
    ui::window<frmMain>().findChild<QAction*>("mnuProduct")->trigger();
});

const gallery::Scene editor("FrmProd_save", [] {
    ui::window<FrmProd_save>().SetFormMode(EditMode::Edit, {}, {}, "000001");
    gallery::open<FrmProd_save>();
});

const gallery::Scene picker("FrmProd_sel", [] { LookupProduct({}); });

// The ticks refer to rows that FindRecords has to load first.
const gallery::Scene pickerWithTicks("FrmProd_sel.ticks", [] {
    auto& window = ui::window<FrmProd_sel>();
    window.FindRecords("0000", PickMode::Multiple);
    for (const int row : {2, 3, 6})
        window.spList->setChecked(row, 1, true);
    window.open();
});

} // namespace
