/*
 * Checks the main window: its user and office panels, its menu and tool bar, its child windows and
 * the switch to another user. Commands go through the menu, the keys or a click, and the results
 * are read from panels, loaded windows and settings. The signed-in user and the office name are
 * globals that the window displays, so a test that changes the name directly calls DispLUserInfo
 * afterwards. In the login tests the prompts are listed in the order in which the typed keys raise
 * them.
 */
#include "backoffice/back_office_test.h"

#include "backoffice/main/user_switch.h"
#include "backoffice/offices/office_list.h"
#include "backoffice/staff/staff_list.h"
#include "core/startup/database_folder.h"
#include "platform/settings/store.h"
#include "platform/system/secrets.h"

#include <QScopedValueRollback>

using MainWindow = BackOfficeTest;

TEST_F(MainWindow, ShowsTheUserTheOfficeAndTheDatabase) {
    EXPECT_EQ(panel("tid") + ' ' + panel("userid") + ' ' + panel("username"), "CHIEF 1 관리자");
    EXPECT_EQ(panel("date") + ' ' + panel("weekday"), "2024-03-15 금");
    EXPECT_EQ(panel("database"), "DB:" + g_sDBFile);

    // The name is measured in bytes as the caption has it, with "&" doubled; a smaller font stays.
    const QString x17(17, 'x');
    // The steps lie above 17 and 40 bytes. The second name has only 16 characters, but 한 takes at
    // least two bytes and the doubled & two more, which with 14 letters makes at least 18. The
    // fourth comes to 2 + 39 = 41. The order of the rows matters: the short last name keeps the 10
    // points left by the one before.
    for (const auto& [name, points] : {std::pair{x17, 16},
                                       {"한&" + QString(14, 'x'), 12},
                                       {QString(40, 'x'), 12},
                                       {'&' + QString(39, 'x'), 10},
                                       {QString(10, 'x'), 10}}) {
        g_sOfficeName = name;
        mainWindow().DispLUserInfo();
        EXPECT_EQ(panel("pnlUserName"), name);
        EXPECT_EQ(control(mainWindow(), "pnlUserName").font().pointSize(), points) << name;
    }
}

TEST_F(MainWindow, ANetworkClientIsMarked) {
    EXPECT_EQ(mainWindow().findChild<QWidget*>("imgNetworkTag"), nullptr);
    // The window is closed and opened anew because the mark has to be there from its opening; the
    // rollback restores the global when the test ends.
    mainWindow().forceClose();

    const QScopedValueRollback client(g_nCSType, 1);
    prompts.expectMessage("네트워크버전 클라이언트임을");
    click(openWindow<frmMain>(), "imgNetworkTag");
}

TEST_F(MainWindow, TheToolBarRunsMenuItemsAndHiddenOnesHaveNoShortcut) {
    const std::vector<MenuItem> menu = backOfficeMenu();
    for (const ToolButton& button : backOfficeToolBar()) {
        // A button without a caption needs no menu item of its own, but its choices do.
        EXPECT_TRUE(button.caption.isEmpty() || findMenuItem(menu, button.menuItem)) << button.caption;
        for (const ToolButton::Choice& choice : button.choices)
            EXPECT_TRUE(findMenuItem(menu, choice.menuItem)) << choice.text;
    }
    EXPECT_TRUE(control<QAction>(mainWindow(), "mnu_BarCode").shortcut().isEmpty());
    for (const char* name : {"mnu_RPT_bar1", "mnuinvnRoot", "mnuStock_tool"})
        EXPECT_FALSE(control<QAction>(mainWindow(), name).isVisible()) << name;

    choose("sale_prod");
    EXPECT_EQ(settings::own().read("Config_Form", "sale"), "sale_prod");
}

TEST_F(MainWindow, AChildsAccessKeyGoesBeforeThatOfAMenu) {
    choose("mnuUser");
    auto& edit = control<QPushButton>(*ui::loaded<FrmOffice_admin>(), "btnRecEdit");
    // With its signals blocked the button still goes down but opens no editor, so isDown can be
    // read after the key. Two presses are needed, since a single one could reach the button merely
    // because it was its turn.
    const QSignalBlocker noEditor(edit);
    for (int time = 0; time < 2; ++time) { // keys that are left to Qt take turns
        edit.setDown(false);
        press(Qt::ALT | Qt::Key_E);
        EXPECT_TRUE(edit.isDown());
    }
}

TEST_F(MainWindow, ChildWindowsComeForwardAreListedAndCloseTogether) {
    choose("mnuUser");
    const auto* offices = ui::loaded<FrmOffice_admin>();
    choose("mnuStaff");

    auto& windowMenu = control<QMenu>(mainWindow(), "mnu_window");
    // The menu is never popped up here, so the signal is sent by hand to have the open windows
    // listed before one is looked up.
    emit windowMenu.aboutToShow();
    findAction(windowMenu, "사업장(지점) 관리")->trigger();
    settle();
    EXPECT_EQ(ui::Window::of(QApplication::focusWidget()), offices);

    choose("mnuAllWinClose");
    EXPECT_EQ(ui::loadedWindows(), QList<ui::Window*>{&mainWindow()});
}

TEST_F(MainWindow, AFailingRightsCheckRefusesTheCommand) {
    logInAs(addStaff("KIM"));
    // When the rights cannot be read, the answer is no: the error is shown and the window stays
    // unopened.
    failStatements("priv_menu");
    prompts.expectMessage("in procedure PassAuthority");
    choose("mnuStaff");
    EXPECT_EQ(ui::loaded<FrmStaff_admin>(), nullptr);
}

TEST_F(MainWindow, AnotherManagerTakesOverAndASellerDoesNot) {
    const int branch = addOffice("분점");
    addStaff("KIM", {{"ocode", branch}, {"passwd", sys::hashPassword("pw")}, {"auth", Authority::Manager}});
    addStaff("LEE", {{"auth", Authority::Seller}});
    choose("mnuUser");

    prompts.expectWindow<FrmReLogin>([&](FrmReLogin& window) {
        EXPECT_EQ(ui::loaded<FrmOffice_admin>(), nullptr);
        prompts.expectMessage("현재 로그인한 사용자ID와 동일합니다.");
        // The first Enter goes from the ID to the password and the second submits, here with the
        // present user's ID left in place.
        type("\n\n");
        prompts.expectMessage("관리자용을 사용하실수 있는 권한이 없습니다");
        fill(window, "cmbUser", "lee\n\n");
        EXPECT_EQ(g_nStaffCode, 1);
        prompts.expectNotice("새사용자로 로그인하였습니다.");
        // IDs are matched whatever their case. The office on the panel must change along with the
        // user.
        fill(window, "cmbUser", "kim\npw\n");
    });
    press(Qt::CTRL | Qt::Key_F12);
    EXPECT_EQ(panel("tid") + ' ' + panel("pnlUserName"), "KIM 분점");
}

TEST_F(MainWindow, ThreeFailedSwitchesKeepTheUser) {
    // Someone who has left is not offered in the list, which holds just the one current user, but
    // the ID can still be typed.
    addStaff("GONE", {{"leavedate", "2024-03-01"}, {"hidden", 1}});
    prompts.expectWindow<FrmReLogin>([&](FrmReLogin& window) {
        EXPECT_EQ(control<QComboBox>(window, "cmbUser").count(), 1);
        prompts.expectMessage("유저명과 암호가 일치하지 않습니다.");
        prompts.expectMessage("유저명과 암호가 일치하지 않습니다.");
        prompts.expectMessage("로그인 화면이 닫힙니다.");
        // One Enter leaves the ID and the other three each submit an empty password: two failures
        // are told as mismatches, the third closes the window.
        type("gone\n\n\n\n"); // over the present ID
        EXPECT_EQ(control<QComboBox>(window, "cmbUser").currentText(), "GONE");
    });
    click(mainWindow(), "username");
    EXPECT_EQ(g_nStaffCode, 1);
}
