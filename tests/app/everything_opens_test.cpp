// Chooses every command of both screens and presses every button of the windows that it leads to, at any depth.
#include "app/wiring.h"
#include "backoffice/main/main_window.h"
#include "platform/system/paths.h"
#include "pos/sale/sale_screen.h"
#include "shop/generator.h"
#include "support/fake_ports.h"
#include "support/shop_test.h"
#include "support/van_simulator.h"

#include <QMenuBar>
#include <QMetaMethod>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// Qt tells only an object itself whether anyone listens to it.
struct Listeners : QObject {
    template <class Signal>
    static bool exist(const QObject& sender, Signal signal) {
        // isSignalConnected() is protected in QObject. Naming it through this derived class is
        // allowed, and the member pointer has QObject's type, so it can be called on a sender that
        // is no Listeners.
        return (sender.*&Listeners::isSignalConnected)(QMetaMethod::fromSignal(signal));
    }
};

// Buttons that Qt builds itself, such as the corner button of a table or the scroll arrows of a
// tab bar. They are not pressed and need no listener.
bool isQtsOwn(const QAbstractButton& button) {
    return button.objectName().startsWith("qt_") || qobject_cast<QAbstractItemView*>(button.parent()) ||
           qobject_cast<QTabBar*>(button.parent());
}

// A tick or a choice needs no listener: it may simply be read later.
bool isWired(const QAbstractButton& button) {
    return button.isCheckable() || Listeners::exist(button, &QAbstractButton::clicked) ||
           Listeners::exist(button, &QAbstractButton::pressed);
}

// Says no to every question and cancels every chooser. A report of an error fails the test.
class Explorer : public ui::Prompts {
public:
    // Runs the command, again and again until its windows have no button left that has not been pressed. Gives what
    // came first: the name of a window, the text of a message, "(chooser)", or nothing.
    QString explore(const std::function<void()>& prepare, const std::function<void()>& command) {
        std::optional<QString> first;
        // The -1 forces a first round. If that presses 3 new buttons, the count goes from 0 to 3
        // and a second round follows; when it adds none, the loop ends. A button that closes its
        // window cuts a round short, and the next round goes on with those after it.
        for (qsizetype pressedBefore = -1; pressedBefore != m_pressed.size();) {
            pressedBefore = m_pressed.size();
            prepare();
            m_seen.clear();
            follow(command);
            // Only the first round decides. value(0) is an empty text when nothing was seen, so
            // the return below has a value in that case too.
            first = first.value_or(m_seen.value(0));
            ui::closeAllWindows();
        }
        return *first;
    }

    ui::Answer message(const ui::Message& message) override {
        static const QRegularExpression trouble("error|오류|실패|query", QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE((message.title + message.text).contains(trouble)) << message.text << " at " << m_path.join(" > ");
        m_seen << message.text;
        return ui::answersOf(message.buttons).last();
    }

    // Stands in for the user at a modal window. The command that opened it is still running, so
    // the buttons are pressed from within, and forceClose() lets it go on.
    void waitFor(ui::Window& window) override {
        pressButtonsOf(window);
        window.forceClose();
    }

    // Notices are not recorded, so a command that only gives one counts as showing nothing.
    void notice(const QString&, int) override {}
    std::optional<QString> file(const ui::FileRequest&) override { return cancelled(); }
    std::optional<QColor> color(const QString&, const QColor&) override { return cancelled(); }
    std::optional<QFont> font(const QString&, const QFont&) override { return cancelled(); }
    QAction* menu(QMenu&, QPoint) override { return nullptr; }

private:
    std::nullopt_t cancelled() {
        m_seen << "(chooser)";
        return std::nullopt;
    }

    static QList<ui::Window*> shownWindows() {
        QList<ui::Window*> windows = ui::loadedWindows();
        windows.removeIf([](const ui::Window* window) { return !window->isVisible(); });
        return windows;
    }

    // Finds the windows that a step leaves open by comparing the visible ones before and after;
    // modal windows have been through waitFor() and are closed by then. Together with
    // pressButtonsOf() and pressOnce() this forms the recursion that goes down window by window.
    void follow(const std::function<void()>& step) {
        const QList<ui::Window*> before = shownWindows();
        step();
        for (ui::Window* window : shownWindows()) {
            if (!before.contains(window))
                pressButtonsOf(*window);
        }
    }

    void pressButtonsOf(ui::Window& window) {
        // Recorded before any button is pressed, so a window's name comes ahead of whatever its
        // buttons show.
        m_seen << window.objectName();
        if (window.objectName() == "frmMain" || window.objectName() == "fPMain1024") // theirs are the commands
            return;
        settle();
        for (QComboBox* list : window.findChildren<QComboBox*>()) {
            if (list->currentIndex() < 0)
                list->setCurrentIndex(0);
        }
        // Ticks and choices come after the push buttons, so that none is saved, and may bring more of those to light.
        const QList<QAbstractButton*> found = window.findChildren<QAbstractButton*>();
        // A click can delete buttons. QPointer turns null then, and the fixed list keeps each
        // index, which is part of the name in m_pressed.
        const QList<QPointer<QAbstractButton>> buttons(found.begin(), found.end());
        // The third pass reaches push buttons that were hidden or disabled in the first;
        // pressOnce() passes over those already pressed. The inner loop ends early when a button
        // closes the window.
        for (const bool checkable : {false, true, false}) {
            for (int i = 0; i < buttons.size() && window.isVisible(); ++i) {
                if (buttons[i] && buttons[i]->isCheckable() == checkable && !isQtsOwn(*buttons[i]))
                    pressOnce(*buttons[i], QString("%1 %2 #%3").arg(window.objectName(), window.windowTitle()).arg(i));
            }
        }
    }

    // A place is window name, title and index, so the same window under another title is explored
    // anew.
    void pressOnce(QAbstractButton& button, const QString& place) {
        if (m_pressed.contains(place))
            return;
        m_path << place + ' ' + button.objectName();
        EXPECT_TRUE(isWired(button)) << m_path.join(" > ") << " does nothing";
        // A button on a page that is not in front is not visible, and would be skipped below.
        turnToPageOf(button);
        if (button.isVisible() && button.isEnabled()) {
            // Noted before the click, since the click may lead back to this same window and the
            // recursion would not end. A hidden or disabled button is not noted, so that a later
            // pass can try it.
            m_pressed << place;
            follow([&] { button.click(); });
        }
        m_path.removeLast();
    }

    static void turnToPageOf(const QAbstractButton& button) {
        for (QTabWidget* tabs : button.window()->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(&button))
                    tabs->setCurrentIndex(page);
            }
        }
    }

    // Kept across the commands of a test: a window reached by two of them has its buttons pressed
    // once.
    QSet<QString> m_pressed;
    QStringList m_seen;
    // The buttons that led to the current one, for the failure messages.
    QStringList m_path;
};

// The names of the entries that a user can see, in submenus and drop-down lists too.
QStringList commandsOf(const QWidget& menu) {
    QStringList names;
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator())
            names += action->menu() ? commandsOf(*action->menu()) : QStringList{action->objectName()};
    }
    for (const QToolButton* button : menu.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        // In this mode the arrow opens the menu while the button keeps an action of its own, which
        // the loop above has listed.
        if (button->menu() && button->popupMode() == QToolButton::MenuButtonPopup)
            names += commandsOf(*button->menu());
    }
    return names;
}

enum class Shop { Empty, Demo };

// GoogleTest finds this by its name and prints the shop's name for the parameter instead of its
// bytes.
void PrintTo(Shop shop, std::ostream* out) {
    *out << (shop == Shop::Empty ? "Empty" : "Demo");
}

class EverythingOpens : public ShopTest, public testing::WithParamInterface<Shop> {
protected:
    EverythingOpens() {
        wireProgram();
        for (const char* port : {"COM1", "COM2", "LPT1"})
            m_ports.plugIn(port);
        if (GetParam() == Shop::Demo) {
            // The open database has to be let go before its file is removed; the demo shop then
            // takes its place.
            g_oConn.close();
            QFile::remove(g_sDBFile);
            shop::openDemoShop();
            m_van.emplace(); // which the demo has, so that its sales can be paid again by card or cash receipt
        }
    }

    // `expected` is a part of what comes first; an empty one stands for a command that shows nothing.
    void expectToShow(const QString& command, const QString& expected, const std::function<void()>& prepare,
                      const std::function<void()>& run) {
        SCOPED_TRACE(command.toStdString());
        // The explorer answers the prompts only while seam lives, which is for this one command.
        const sys::Override<ui::Prompts> seam(m_explorer);
        const QString shown = m_explorer.explore(prepare, run);
        // contains() is true for an empty text, so "shows nothing" needs its own test.
        EXPECT_TRUE(expected.isEmpty() ? shown.isEmpty() : shown.contains(expected)) << "it shows " << shown;
    }

private:
    FakePorts m_ports;
    std::optional<VanSimulator> m_van;
    Explorer m_explorer;
};

TEST_P(EverythingOpens, InTheBackOffice) {
    const QList<std::pair<QString, QStringList>> windowsAndCommands{
        {"FrmOffice_admin", {"mnuUser"}},
        {"FrmStaff_admin", {"mnuStaff"}},
        {"FrmCust_admin", {"mnuCustomer", "mnuCustomer_tool"}},
        {"frmProd_admin", {"mnuProduct", "mnuProduct_tool"}},
        {"FrmInvnBase_spr", {"mnuInvnBase"}},
        {"frmProd_Special", {"mnuBase_SpecialPrice"}},
        {"FrmProd_prnbar", {"mnuBarcodePrn"}},
        {"frmOptions", {"mnuOptions"}},
        {"FrmReLogin", {"mnuReLogin"}},
        {"frmMsgBackUp", {"mnuBase_Exit", "mnuExit", "mnuExit_tool"}},
        {"FrmOrd", {"mnuOrdbook_B", "mnuOrdbook_S"}},
        {"frmTrade_Mst", {"mnuSlip1", "mnuSlip1_tool", "mnuSlip2", "mnuSlip2_tool"}},
        {"FrmSlip_recv", {"mnuPayment", "mnuDeposite"}},
        {"FrmRPT_graph", {"mnuGraphB", "mnuGraphS", "mnuGraphS_tool"}},
        {"frmRPT_List", {"mnuRPTs_Buy", "mnuRPTs_Buy_tool", "mnuRPTs_Sale", "mnuRPTs_Sale_tool"}},
        {"FrmRPT_sale_date", {"buy_dtl", "sale_dtl"}},
        {"FrmRPT_sale_prod", {"buy_prod", "sale_prod"}},
        {"FrmRPT_sale_cust", {"buy_cust", "sale_cust"}},
        {"FrmRPT_sale_pos", {"sale_pos"}},
        {"FrmRPT_sale_chrg", {"buy_chrg", "sale_chrg"}},
        {"FrmRPT_sale_month", {"buy_mon", "sale_mon"}},
        {"FrmRPT_sale_ea", {"buy_ea", "sale_ea"}},
        {"FrmRPT_recv_cust", {"mnuDepRPT_cust", "mnuPayRPT_cust"}},
        {"FrmRPT_total_hm", {"mnuHaveMoney"}},
        {"FrmRPT_profit", {"mnuProfit"}},
        {"fPMain1024", {"mnuSaleMove", "mnuSaleMove_tool"}},
        {"FrmTool_SMS", {"mnuETCRoot_SMS"}},
        {"FrmRegulate", {"mnuDataRegulate"}},
        {"FrmTool_ClearAll", {"mnuETCRoot_Del", "mnuETCRoot_Del2"}},
        {"FrmTool_NTSetup", {"mnuFile_NetWork"}},
        {"FrmSeeIDOptions", {"mnu_SeeIDComPort"}},
        {"frmZekon119", {"mnuHelpDesk_ASCenter"}},
        {"프로그램을 종료합니다.", {"mnuDataBackup", "mnuFile_DBAS"}},
        {"InputBox", {"mnuFile_Restore", "mnuETCRoot_InitUncol"}}, // the administrator's password
        {"원격지원서비스를 실행", {"mnuSupport"}},
        {"재설치관리자", {"MnuRe"}}, // the maker's programs, which are not part of the installation
        {"상담도우미.exe", {"mnuHelpDeskSub"}},
        {"(chooser)", {"mnuTool_bgsetup3", "mnuTool_bgsetup6"}},
        {"",
         {"mnuTool_bgsetup1", "mnuTool_bgsetup2", "mnuTool_bgsetup4", "mnuTool_bgsetup5", "mnuTool_bgsetup7",
          "mnu_SeeIDEnabled", "mnuAllWinClose"}},
    };
    QFile::link(QCoreApplication::applicationDirPath() + "/자료보관.EXE", sys::programPath("자료보관.EXE"));

    QStringList listed;
    for (const auto& [window, commands] : windowsAndCommands) {
        for (const QString& command : commands) {
            listed << command;
            // Each round starts with a newly opened main window, since explore() closes all
            // windows at its end. The action is therefore looked up inside the lambda and not once
            // outside.
            expectToShow(command, window, openWindow<frmMain>, [&] {
                QAction& action = control<QAction>(ui::window<frmMain>(), command);
                EXPECT_TRUE(action.isEnabled());
                action.trigger();
            });
        }
    }
    const frmMain& main = openWindow<frmMain>();
    // Compares both ways: a visible entry missing from the table fails the test, and so does a
    // table entry that neither the menus nor the toolbar have.
    EXPECT_THAT(commandsOf(*main.findChild<QMenuBar*>()) + commandsOf(*main.findChild<QToolBar*>()),
                testing::UnorderedElementsAreArray(listed));
}

TEST_P(EverythingOpens, OnTheSaleScreen) {
    struct Function {
        // Without a third value the same is expected with goods: cmdEnd shows fPLoginChg in both
        // cases, while cmdQty gives its message only for the empty cart.
        QString button, withEmptyCart, withGoods = withEmptyCart;
    };
    const QList<Function> functions{
        {"cmdPay", "fPResultCancle", "fPAccount"},
        {"cmdDelete", "", "삭제 하시겠습니까?"},
        {"cmdDrawer", ""},
        {"cmdCancelAll", "", "전체 취소 하시겠습니까?"},
        {"cmdEnd", "fPLoginChg"},
        {"cmdQty", "먼저 상품을 입력하세요.", ""},
        {"cmdPrice", "먼저 상품을 입력하세요.", ""},
        {"cmdHaveMoney0", "fPHaveMoney"},
        {"cmdHaveMoney1", "fPHaveMoney"},
        {"cmdHold", "보류된 판매가 없습니다.", ""},
        {"cmdBefore", "fPMBefore"},
        {"cmdAddMember", "fPCust_Save"},
        {"cmdAddProduct", "fPProd_Save"},
        {"cmdSaleShow", "fPSaleStatus"},
        {"cmdOptinput", "fPOption"},
        {"cmdAdmin", "frmMain"},
        {"cmdEditProduct", "fPProd_Save"},
    };
    ASSERT_EQ(functions.size(), posFunctionCount);

    // The lambda keeps the button's name and asks for the sale window at the time of the click, so
    // it presses in the window that the preparation has just opened.
    const auto pressing = [](const QString& button) { return [button] { click(g_frmPosMain(), button); }; };
    for (const Function& function : functions)
        expectToShow(function.button, function.withEmptyCart, openWindow<fPMain1024>, pressing(function.button));
    for (const QAbstractButton* button : openWindow<fPMain1024>().findChildren<QAbstractButton*>())
        EXPECT_TRUE(isWired(*button) || isQtsOwn(*button)) << button->objectName();
    if (GetParam() == Shop::Empty)
        return;

    const auto scan = [] {
        openWindow<fPMain1024>();
        type(db::value("SELECT bcode1 FROM product WHERE code = '000001'").text() + '\n');
    };
    for (const Function& function : functions)
        expectToShow(function.button, function.withGoods, scan, pressing(function.button));
    expectToShow(
        "cmdHold", "HeldSalesWindow", [] { openWindow<fPMain1024>(); },
        [&] {
            // A filled cart is put on hold by the first press. The last press then meets an empty
            // cart with a sale on hold and shows the list, where the table above, with nothing
            // held, expects a message.
            if (!g_frmPosMain().cart().isEmpty())
                pressing("cmdHold")();
            pressing("cmdHold")();
        });
}

// Runs each test twice, once for each shop.
INSTANTIATE_TEST_SUITE_P(Shops, EverythingOpens, testing::Values(Shop::Empty, Shop::Demo));

} // namespace
