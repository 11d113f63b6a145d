/*
 * Registers the scenes of the options, caller, support, backup, clearing and network windows.
 * Constructing each constant before main() only stores its function in Scene::all(); the gallery
 * calls it later, when the application and the demo shop are ready. Code that touches a window or
 * the database therefore belongs inside the function, not in the constant's other arguments.
 */
#include "gallery/scene.h"

#include "backoffice/backup/exit_dialog.h"
#include "backoffice/caller_id/call_windows.h"
#include "backoffice/caller_id/port_window.h"
#include "backoffice/maintenance/clearing_window.h"
#include "backoffice/network/network_window.h"
#include "backoffice/options/options_window.h"
#include "backoffice/support/remote_support.h"
#include "core/calls.h"

#include <QTabWidget>

namespace {

// The page is captured by value, since the function runs long after this call has returned.
auto optionsPage(int page) {
    return [page] {
        auto& window = ui::window<frmOptions>();
        window.findChild<QTabWidget*>()->setCurrentIndex(page);
        window.findChild<QPushButton*>("cmdMessage")->click();
        window.open();
    };
}

// Both scenes that use this fill the same two lists, so these are emptied first; otherwise the
// second picture would also hold the calls of the first.
template <class T>
void openWithCalls() {
    receivedCalls().setStringList({});
    standbyCalls().setStringList({});
    for (const char* number : {"01055501234", "025550187", "01055509876"}) {
        logCall(number);
        PushSeeIDStanby(number);
    }
    gallery::open<T>();
}

const gallery::Scene options("frmOptions", optionsPage(0));
const gallery::Scene managerOptions("frmOptions.manager", optionsPage(1));
const gallery::Scene saleOptions("frmOptions.sale", optionsPage(2));
const gallery::Scene ports("FrmSeeIDOptions", gallery::open<FrmSeeIDOptions>);
const gallery::Scene standby("FrmSeeIDStanbyList", openWithCalls<FrmSeeIDStanbyList>);
const gallery::Scene callLog("FrmSeeidList", openWithCalls<FrmSeeidList>);
const gallery::Scene support("frmZekon119", gallery::open<frmZekon119>);
const gallery::Scene exitBackup("frmMsgBackUp", gallery::open<frmMsgBackUp>);

const gallery::Scene clearing("FrmTool_ClearAll", [] {
    ui::window<FrmTool_ClearAll>().setClearing(Clearing::DocumentsAndProducts);
    gallery::open<FrmTool_ClearAll>();
});

// The choices are made by clicks, so the window's own click handlers run before it is opened.
const gallery::Scene network("FrmTool_NTSetup", [] {
    auto& window = ui::window<FrmTool_NTSetup>();
    window.findChild<QRadioButton*>("optCSType_1")->click();
    window.findChild<QPushButton*>("chkAdven")->click();
    window.open();
});

} // namespace
