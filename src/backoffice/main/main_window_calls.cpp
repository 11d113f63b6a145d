// The main window as the host of the caller-ID device.
#include "backoffice/main/main_window.h"

#include "backoffice/caller_id/call_windows.h"
#include "backoffice/caller_id/port_window.h"
#include "common/environment.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "core/calls.h"
#include "platform/settings/store.h"
#include "platform/ui/input.h"
#include "pos/sale/sale_screen.h"

#include <QApplication>

namespace {

// Passed on as if a call had come in when the office name is pressed while g_bInIDE is set.
constexpr char trialNumber[] = "01000000000";

} // namespace

void frmMain::connectCallerId() {
    on(&m_callerId, &CallerIdDevice::called, [this](const QString& number) { InputFromSeeID(number); });
    // Both panels and m_bCIDOpened are refreshed from the device itself, so the display follows
    // openings and closings from any caller.
    on(&m_callerId, &CallerIdDevice::stateChanged, [this] {
        m_bCIDOpened = m_callerId.isOpen();
        m_statusBar->SetCIDPanelIcon(0, m_bCIDOpened);
        m_statusBar->SetCIDPanelIcon(1, m_callerId.isOpen(1));
    });
    on(m_statusBar, &MainStatusBar::callerLineDoubleClicked, [] { ui::window<FrmSeeIDStanbyList>().open(); });
    ui::onEvent(m_officeName, QEvent::MouseButtonPress, [this](QEvent&) {
        if (g_bInIDE)
            InputFromSeeID(trialNumber);
        // False passes the press on to the panel.
        return false;
    });
}

void frmMain::InputFromSeeID(const QString& telNum) {
    logCall(telNum);
    auto* saleScreen = ui::loaded<fPMain1024>();
    // A missing sale screen makes this false, and the test below then skips the call through the
    // null pointer.
    const bool inFront = saleScreen && QApplication::activeWindow() == saleScreen && !saleScreen->isMinimized();
    if (!inFront || !saleScreen->InputFromSeeID(telNum))
        PushSeeIDStanby(telNum);
}

void frmMain::OpenSeeID() {
    for (const QString& failure : m_callerId.open())
        MsgPlain(failure);
}

void frmMain::CloseSeeID() {
    m_callerId.close();
}

void frmMain::switchCallerId() {
    // Qt flips the tick before it sends triggered, so this reads the state the user has just
    // chosen.
    const bool on = m_menuBar->findChild<QAction*>("mnu_SeeIDEnabled")->isChecked();
    if (on)
        OpenSeeID();
    else
        CloseSeeID();
    // The choice is stored even if OpenSeeID reported failures.
    rememberSetting(settings::own(), "Registration", "SeeIDUse", on);
}

void frmMain::chooseCallerIdPorts() {
    auto& options = ui::window<FrmSeeIDOptions>();
    // The hook is set before the dialog is shown, because save() calls it before writing the
    // ports.
    options.closeDevice = [this] { CloseSeeID(); };
    options.showModal(this);
}
