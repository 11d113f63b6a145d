/*
 * Registers the scenes of the main window, the user switch and the office and staff windows.
 * Dialogs that edit get their mode and record through SetFormMode before they are opened.
 */
#include "gallery/scene.h"

#include "backoffice/main/main_window.h"
#include "backoffice/main/user_switch.h"
#include "backoffice/offices/office_dialog.h"
#include "backoffice/offices/office_list.h"
#include "backoffice/staff/staff_dialog.h"
#include "backoffice/staff/staff_list.h"
#include "backoffice/staff/staff_picker.h"
#include "core/rights.h"

namespace {

// The office list is opened as company for the main window; the picture is of frmMain alone, as
// the scene's name says.
const gallery::Scene mainWindow("frmMain", [] {
    gallery::open<frmMain>();
    gallery::open<FrmOffice_admin>();
});

const gallery::Scene userSwitch("FrmReLogin", gallery::open<FrmReLogin>);
const gallery::Scene offices("FrmOffice_admin", gallery::open<FrmOffice_admin>);
const gallery::Scene staffPicker("FrmStaff_sel", gallery::open<FrmStaff_sel>);

const gallery::Scene office("FrmOffice_save", [] {
    ui::window<FrmOffice_save>().SetFormMode(EditMode::Edit, {}, "1");
    gallery::open<FrmOffice_save>();
});

// Passes the rights of the first menu's items to PassAuthority before the list opens; items
// without a right are skipped.
const gallery::Scene staffList("FrmStaff_admin", [] {
    const MenuItem masterData = backOfficeMenu().front();
    for (const MenuItem& item : masterData.items) {
        if (item.right)
            PassAuthority(item.right->id, item.right->name);
    }
    gallery::open<FrmStaff_admin>();
});

const gallery::Scene staff("FrmStaff_save", [] {
    auto& dialog = ui::window<FrmStaff_save>();
    dialog.SetFormMode(EditMode::Add, {});
    dialog.offerContinuing();
    dialog.open();
});

// The suffix is needed: emplace keeps the first scene of a name and silently drops a second.
const gallery::Scene editedStaff("FrmStaff_save.edit", [] {
    ui::window<FrmStaff_save>().SetFormMode(EditMode::Edit, {}, 1);
    gallery::open<FrmStaff_save>();
});

} // namespace
