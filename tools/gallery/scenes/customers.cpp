/*
 * Opens the customer windows and the address searches. Customer scenes set a mode or search text
 * on the window and then open that same window. Address scenes first write small address files
 * into the address folder, so that the searches have something to find.
 */
#include "gallery/scene.h"

#include "masterdata/addresses/address_window.h"
#include "masterdata/addresses/pos_address_window.h"
#include "masterdata/customers/customer_dialog.h"
#include "masterdata/customers/customer_list.h"
#include "masterdata/customers/customer_picker.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "shop/address_files.h"

namespace {

// The folder must exist before the files are written, and both are ready before the window is
// fetched. Two provinces get a file, the second with an explicit version of 2015-01-01. Repeated
// calls are harmless to the data, as makeRoadFile starts each file afresh.
frmZipcode& openAddressSearch() {
    sys::makeFolder(addressFolder());
    shop::makeRoadFile(provinces()[0].path(), provinces()[0].caption);
    shop::makeRoadFile(provinces()[3].path(), provinces()[3].caption, "2015-01-01");
    settings::own().write("우편번호", "시도선택", 1);
    auto& search = ui::window<frmZipcode>();
    search.InitForm("새싹");
    search.open();
    return search;
}

const gallery::Scene list("FrmCust_admin", gallery::open<FrmCust_admin>);

const gallery::Scene picker("FrmCust_sel", [] {
    ui::window<FrmCust_sel>().FindRecords("김", TradeKind::Sale);
    gallery::open<FrmCust_sel>();
});

const gallery::Scene dialog("FrmCust_save", [] {
    auto& dialog = ui::window<FrmCust_save>();
    dialog.SetFormMode(EditMode::Add, TradeKind::Sale, {}, "(주)한빛유통");
    dialog.offerContinuing();
    dialog.open();
});

const gallery::Scene editedDialog("FrmCust_save.edit", [] {
    ui::window<FrmCust_save>().SetFormMode(EditMode::Edit, TradeKind::Sale, {}, "000003");
    gallery::open<FrmCust_save>();
});

const gallery::Scene addresses("frmZipcode", openAddressSearch);

// Starts from the finished search, then marks the installed areas before the stack switches to the
// update panel.
const gallery::Scene addressUpdate("frmZipcode.update", [] {
    const frmZipcode& search = openAddressSearch();
    auto* panel = search.findChild<AddressUpdatePanel*>();
    panel->MarkInstalledAreas();
    search.findChild<QStackedWidget*>("pnlList")->setCurrentWidget(panel);
});

const gallery::Scene posAddresses("fPZipcode", [] {
    sys::makeFolder(addressFolder());
    shop::makeParcelFile(addressFilePath("dbPost.mdb"));
    ui::window<fPZipcode>().InitForm("새싹");
    gallery::open<fPZipcode>();
});

} // namespace
