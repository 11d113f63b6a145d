/*
 * Prepares the special price and SMS lists with edited or ticked rows, and opens the batch dialog
 * as it is.
 */
#include "gallery/scene.h"

#include "masterdata/sms/sms_window.h"
#include "masterdata/special_prices/batch_dialog.h"
#include "masterdata/special_prices/special_price_list.h"

namespace {

// Refreshing comes first because the row is counted back from the end: 20 rows give row 17.
const gallery::Scene specialPrices("frmProd_Special", [] {
    auto& list = ui::window<frmProd_Special>();
    list.Refresh_Sheet();
    const int row = list.spList->rowCount() - 3;
    list.spList->setChecked(row, 1, true);
    list.spList->setValue(row, 2, "2024-03-01");
    list.spList->setValue(row, 3, "2024-03-31");
    list.spList->setValue(row, 11, 1350);
    list.open();
});

const gallery::Scene batch("frmProd_SpecialSave", gallery::open<frmProd_SpecialSave>);

// The filter is set before the refresh that reads the rows, the ticks after it.
const gallery::Scene sms("FrmTool_SMS", [] {
    auto& list = ui::window<FrmTool_SMS>();
    list.findChild<QAbstractButton*>("optFilter_2")->setChecked(true);
    list.Refresh_Sheet();
    for (const int row : {2, 3, 6})
        list.spList->setChecked(row, 1, true);
    list.open();
});

} // namespace
