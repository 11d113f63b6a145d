/*
 * Assembles the main window from the menu and tool bar tables and runs it from loading to closing.
 * The constructor turns MenuItem and ToolButton entries into Qt actions that point back into
 * m_menu, so a tool button runs the same command, with the same right check, as its menu entry.
 * onLoad then fills the panels, draws the background and opens the caller-ID device, and onClose
 * undoes this. Two flags, m_DataBackup and m_bSkipBackup, decide in canClose whether a backup runs
 * first.
 */
#include "backoffice/main/main_window.h"

#include "backoffice/backup/hand_over.h"
#include "backoffice/main/user_switch.h"
#include "backoffice/main/version_caption.h"
#include "backoffice/maintenance/reinstall.h"
#include "backoffice/maintenance/settings_export.h"
#include "common/environment.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/windows.h"
#include "controls/pictures.h"
#include "core/connection.h"
#include "core/login/login.h"
#include "core/main_background.h"
#include "core/session.h"
#include "core/startup/database_folder.h"
#include "platform/settings/store.h"
#include "platform/ui/input.h"
#include "pos/sale/sale_screen.h"

#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QToolButton>

using namespace ui;

frmMain::frmMain() : Window("frmMain", GetVersionCaption(), Kind::Sizable) {
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize({32, 32});
    m_workArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);

    // The body must be set before the next two lines, which work on the layout it creates.
    setBody(Column{Row{grow(m_toolBar), m_officeName}, grow(m_workArea), m_statusBar}.spacing(0));
    layout()->setMenuBar(m_menuBar);
    layout()->setContentsMargins({});
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);

    for (const MenuItem& item : m_menu)
        addMenuItem(*m_menuBar, item);
    // The menu is found by its object name, and its table entries must already be in it, because
    // listChildWindowsIn counts them.
    listChildWindowsIn(*findChild<QMenu*>("mnu_window"));
    for (const ToolButton& button : backOfficeToolBar())
        addToolButton(button);
    on(m_statusBar, &MainStatusBar::userClicked, [this] { switchUser(); });
    connectCallerId();
}

void frmMain::addMenuItem(QWidget& menu, const MenuItem& item) {
    QAction* action = nullptr;
    if (item.items.empty()) {
        action = new QAction(item.caption, &menu);
        action->setSeparator(item.caption.isEmpty());
        action->setEnabled(bool(item.command));
        action->setCheckable(item.startsTicked);
        action->setChecked(item.startsTicked);
        if (item.shown)
            action->setShortcut(item.shortcut);
        // The reference stays valid because m_menu is a const member that is not resized while the
        // window lives.
        on(action, &QAction::triggered, [&item] { item.run(); });
    } else {
        auto* submenu = new QMenu(item.caption, &menu);
        submenu->setObjectName(item.name);
        for (const MenuItem& inner : item.items)
            addMenuItem(*submenu, inner);
        action = submenu->menuAction();
    }
    // Other code finds actions by this name, for example switchCallerId.
    action->setObjectName(item.name);
    action->setVisible(item.shown);
    menu.addAction(action);
}

void frmMain::addToolButton(const ToolButton& button) {
    if (button.caption.isEmpty()) {
        m_toolBar->addSeparator();
        return;
    }

    QAction* action = m_toolBar->addAction(labelPicture(button.caption), button.caption);
    // The suffix keeps the name apart from the menu action's, as in mnuSlip1 and mnuSlip1_tool.
    action->setObjectName(button.menuItem + "_tool");
    action->setVisible(button.shown);
    // The name must exist in the menu table, since the pointer found is used directly.
    on(action, &QAction::triggered, [item = findMenuItem(m_menu, button.menuItem)] { item->run(); });
    if (button.choices.empty())
        return;

    auto* list = new QMenu(m_toolBar);
    for (const ToolButton::Choice& choice : button.choices) {
        QAction* entry = list->addAction(choice.text);
        entry->setObjectName(choice.key);
        on(entry, &QAction::triggered, [item = findMenuItem(m_menu, choice.menuItem), key = choice.key] {
            item->run();
            // The key up to its first underscore names the setting: buy_dtl is stored under buy,
            // so each family of reports keeps one last choice.
            rememberSetting(settings::own(), "Config_Form", key.section('_', 0, 0), key);
        });
    }
    // A QToolBar shows a plain action as a QToolButton, which makes this cast valid.
    auto* toolButton = static_cast<QToolButton*>(m_toolBar->widgetForAction(action));
    toolButton->setMenu(list);
    toolButton->setPopupMode(QToolButton::MenuButtonPopup);
}

void frmMain::listChildWindowsIn(QMenu& menu) {
    // fixedItems is taken once, now. With one fixed entry and three windows the menu holds five
    // actions, and the next opening deletes the last four before listing again.
    on(&menu, &QMenu::aboutToShow, [this, &menu, fixedItems = menu.actions().size()] {
        qDeleteAll(menu.actions().sliced(fixedItems));
        menu.addSeparator();
        int number = 0;
        for (QMdiSubWindow* frame : m_workArea->subWindowList()) {
            Window* child = Window::of(frame->widget());
            if (!child || !child->isLoaded() || frame->isHidden())
                continue;
            // A doubled ampersand shows as one character, so a title cannot add a shortcut letter
            // of its own.
            QAction* entry = menu.addAction(QString("&%1 ").arg(++number) + child->windowTitle().replace('&', "&&"));
            entry->setCheckable(true);
            entry->setChecked(frame == m_workArea->currentSubWindow());
            connect(entry, &QAction::triggered, child, &Window::open);
        }
    });
}

void frmMain::onLoad() {
    setMdiArea(m_workArea);
    DispLUserInfo();
    LoadMainBG(*m_workArea);
    onEvent(m_workArea, QEvent::Resize, [this](QEvent&) {
        ReDrawMainBG(*m_workArea);
        // False lets the work area handle the resize as well.
        return false;
    });
    if (g_nCSType == 1)
        m_officeName->markAsNetworkClient();
    resetBackupHandOver();
    OpenSeeID();
}

void frmMain::onActivate() {
    // Coming back from the sale screen turns the backup on again after handOverToSaleScreen turned
    // it off.
    m_DataBackup = true;
}

bool frmMain::canClose() {
    // The tests run left to right, so the automatic backup starts only if neither flag rules it
    // out, and its result then decides whether the window may close.
    return m_bSkipBackup || !m_DataBackup || ExecBackUpAuto(g_sDBPath + '/');
}

void frmMain::onClose() {
    m_DataBackup = true;
    closeOtherWindows();
    CloseSeeID();
    setMdiArea(nullptr);
    FreeMainBG();
    if (!g_bInIDE)
        RegBackUP();
}

void frmMain::DispLUserInfo() {
    m_statusBar->showUser();
    m_officeName->showName(g_sOfficeName);
}

void frmMain::reinstall() {
    // The flag is set before close() so that canClose lets the window go without a backup.
    m_bSkipBackup = GoReInst("DBS", "zshopx.exe");
    if (m_bSkipBackup)
        close();
}

void frmMain::handOverToSaleScreen() {
    if (!mayUseSaleScreen(g_nAuth))
        return MsgInfo(phrase::mayNotSell);
    // This is cleared before hiding, so closing the hidden window does not start a backup.
    m_DataBackup = false;
    hide();
    if (auto* saleScreen = loaded<fPMain1024>())
        saleScreen->takeOver();
    else
        g_frmPosMain();
}

void frmMain::switchUser() {
    // The other windows are closed before the login dialog opens, so the next user starts from an
    // empty workspace.
    closeOtherWindows();
    ui::window<FrmReLogin>().showModal(this);
}

void frmMain::closeOtherWindows() {
    UnloadOtherForms(objectName());
}

void reloadSession() {
    GetLoginUserInfo(g_nStaffCode, UnusableOptions::Untold);
    // The session is read again even when the main window is not loaded; only the display depends
    // on it.
    if (auto* mainWindow = loaded<frmMain>())
        mainWindow->DispLUserInfo();
}
