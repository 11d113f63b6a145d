/*
 * Fills the label list with products from the database and opens the two label setup windows
 * unchanged.
 */
#include "gallery/scene.h"

#include "masterdata/labels/label_list.h"
#include "masterdata/labels/sheet_setup_window.h"
#include "masterdata/labels/thermal_setup_window.h"
#include "platform/db/db.h"

namespace {

const gallery::Scene list("FrmProd_prnbar", [] {
    Sheet& sheet = *ui::window<FrmProd_prnbar>().spList;
    for (const db::Row& product :
         db::query("SELECT code, pname, pnorm, bcode1, sprice FROM product LIMIT 6 OFFSET 1")) {
        // Fills the last row, then appends a new one, so an empty row remains at the end. The
        // count grows with the row: row 3 gets 12.
        const int row = sheet.rowCount();
        sheet.setRow(row, {product[0], product[1], product[2], product[3], product[4], 4 * row});
        sheet.appendRow();
    }
    gallery::open<FrmProd_prnbar>();
});

const gallery::Scene thermalSetup("FrmBarcodeSetup", gallery::open<FrmBarcodeSetup>);
const gallery::Scene sheetSetup("frmBarCodePrintSet", gallery::open<frmBarCodePrintSet>);

} // namespace
