/*
 * Tests where popups are placed, which windows are unloaded, when a field can take the focus and
 * what a popup menu returns. Three small windows serve as anchor, popup and MDI child.
 */
#include "common/windows.h"

#include "common/focus.h"
#include "support/app_test.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>

namespace {

struct Host : ui::Window {
    Host() : Window("Host", "", Kind::Borderless) { setBody(ui::sized(field, 100)); }
    QLineEdit* field = make<QLineEdit>("field");
};

struct Popup : ui::Window {
    Popup() : Window("Popup", "", Kind::Borderless) { resize(200, 80); }
};

struct Child : ui::Window {
    Child() : Window("Child", "", Kind::MdiChild) { setBody(ui::Column{first, second, hidden}); }
    // Runs before the window is shown, so the choice of focus has to be kept until then. The
    // second call names a hidden field and must not displace the first.
    void onLoad() override {
        hidden->hide();
        SafeSetFocus(second);
        SafeSetFocus(hidden);
    }
    QLineEdit* first = make<QLineEdit>("first");
    QLineEdit* second = make<QLineEdit>("second");
    QLineEdit* hidden = make<QLineEdit>("hidden");
};

using Windows = AppTest;

TEST_F(Windows, APopupIsPlacedAtItsAnchorAndKeptOnTheScreen) {
    auto& host = openWindow<Host>();
    auto& popup = ui::window<Popup>();
    host.move(300, 200);
    const QPoint corner = host.field->mapToGlobal(QPoint());

    ShowPopupBelow(popup, host.field);
    // The popup is 200 wide and the field 100, so centring shifts it by (100 - 200) / 2 = -50.
    EXPECT_EQ(popup.pos(), corner + QPoint(-50, host.field->height()));
    ShowPopupBelow(popup, host.field, Across::Right, Down::Above, {3, 4});
    // Aligned on the right, x is 100 - 200 + 3 = -97. Above the field, y is -80 + 4 = -76.
    EXPECT_EQ(popup.pos(), corner + QPoint(-97, -76));

    const QRect screen = host.screen()->availableGeometry();
    // So close to the corner neither the width nor the height of the popup fits, and it has to be
    // moved back in both directions.
    host.move(screen.bottomRight() - QPoint(120, 50));
    ShowPopupBelow(popup, host.field, Across::Left);
    EXPECT_TRUE(screen.contains(popup.geometry()));
}

TEST_F(Windows, UnloadingOthersTakesHiddenWindowsToo) {
    openWindow<Host>();
    // Creates the window without showing it. Form names are compared without regard to case, so
    // "HOST" spares Host.
    ui::window<Popup>();
    UnloadOtherForms("HOST");
    EXPECT_TRUE(IsFormLoaded("host"));
    EXPECT_FALSE(IsFormLoaded("Popup"));
}

TEST_F(Windows, AChildChoosesItsFocusBeforeItIsShownButNotOnceClosed) {
    QMdiArea area;
    area.show();
    ui::setMdiArea(&area);

    auto& child = openWindow<Child>();
    EXPECT_EQ(focusedName(), "second");

    // A closed window lives on until destroyClosedWindows, so its field can still be asked here.
    // The window is destroyed while the area still exists.
    child.close();
    EXPECT_FALSE(CanFocus(child.first));
    ui::destroyClosedWindows();
}

TEST_F(Windows, TheMenuGivesTheChosenCommand) {
    const QList<PopupItem> items{{1, "복사"}, {}, {3, "찾기"}};
    prompts.expectMenu("찾기");
    EXPECT_EQ(ShowPopupMenu(nullptr, items), 3);
    // An empty choice stands for a menu closed without a command. It returns 0, so 0 cannot serve
    // as the number of a command.
    prompts.expectMenu("");
    EXPECT_EQ(ShowPopupMenu(nullptr, items), 0);
}

} // namespace
