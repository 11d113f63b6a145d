// The manager's workspace. The back office's windows open inside it, and closing it ends the program.
#pragma once

#include "backoffice/caller_id/device.h"
#include "backoffice/main/menu_table.h"
#include "backoffice/main/name_panel.h"
#include "backoffice/main/status_bar.h"
#include "platform/ui/window.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

class frmMain : public ui::Window {
public:
    frmMain();

    // Whether closing offers a backup.
    bool m_DataBackup = true;
    bool m_bCIDOpened = false;

    // Shows the present user and office.
    void DispLUserInfo();

    // Logs the caller and gives the number to the sale screen or, when that cannot take it, to the standby list.
    void InputFromSeeID(const QString& telNum);
    void CloseSeeID();
    void OpenSeeID();
    void switchCallerId();
    void chooseCallerIdPorts();

    // Hides this window, which stays loaded with its children.
    void handOverToSaleScreen();
    void reinstall();
    void switchUser();
    void closeOtherWindows();
    QMdiArea& workArea() { return *m_workArea; }

private:
    void onLoad() override;
    void onActivate() override;
    bool canClose() override;
    void onClose() override;

    void addMenuItem(QWidget& menu, const MenuItem& item);
    void addToolButton(const ToolButton& button);
    void listChildWindowsIn(QMenu& menu);
    void connectCallerId();

    const std::vector<MenuItem> m_menu = backOfficeMenu();
    QMenuBar* m_menuBar = make<QMenuBar>("menuBar");
    QToolBar* m_toolBar = make<QToolBar>("Toolbar1");
    NamePanel* m_officeName = make<NamePanel>("pnlUserName");
    QMdiArea* m_workArea = make<QMdiArea>("workArea");
    MainStatusBar* m_statusBar = make<MainStatusBar>("StatusBar1");
    CallerIdDevice m_callerId;
    bool m_bSkipBackup = false;
};

// After the user's own staff or office row may have changed: reads it again and shows it.
void reloadSession();
