/*
 * Opens the stock and import windows, setting an option or item beforehand where the picture needs
 * one. Imports read a sheet file that is written just before.
 */
#include "gallery/scene.h"

#include "documents/imports/product_import_window.h"
#include "documents/imports/purchase_import_window.h"
#include "documents/stock/adjustment_dialog.h"
#include "documents/stock/clean_up_window.h"
#include "documents/stock/opening_stock_window.h"
#include "platform/system/paths.h"
#include "shop/sheets.h"

namespace {

// The caller supplies the function that writes the 30 rows. Both imports use the same file name,
// so the sheet must be saved right before it is opened, or the other scene's rows would be read.
template <class T>
void showImport(void (*saveSheet)(const QString& path, int rows)) {
    const QString path = sys::programPath("sheet.xls");
    saveSheet(path, 30);
    ui::window<T>().OpenExcelFile(path);
    gallery::open<T>();
}

const gallery::Scene adjustment("FrmSlip_invn", [] {
    ui::window<FrmSlip_invn>().SetFormMode({.code = "000001"});
    gallery::open<FrmSlip_invn>();
});

const gallery::Scene openingStock("FrmInvnBase_spr", [] {
    ui::window<FrmInvnBase_spr>().findChild<QCheckBox*>("chkViewCurJego")->setChecked(true);
    gallery::open<FrmInvnBase_spr>();
});

const gallery::Scene cleanUp("FrmRegulate", [] {
    ui::window<FrmRegulate>().findChild<HCCombo*>("cmbItem")->setListIndex(0);
    gallery::open<FrmRegulate>();
});

const gallery::Scene products("FrmTool_ImpData", [] { showImport<FrmTool_ImpData>(shop::saveProductSheet); });
// InitForm comes first, because showImport loads the file into the window as it finds it.
const gallery::Scene purchases("FrmTool_BatchSale", [] {
    ui::window<FrmTool_BatchSale>().InitForm();
    showImport<FrmTool_BatchSale>(shop::savePurchaseSheet);
});

} // namespace
