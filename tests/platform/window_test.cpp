/*
 * Opens one sample window as a dialog and as an MDI child, and checks its life, focus, validation
 * and keys through simulated input. The sample records what reaches it in `saved` and
 * `activations`, and a test can make it refuse to close. `ui::window` gives the one instance of a
 * type, creating it if none is loaded; a closed window is no longer loaded, but its object stays
 * readable for a while. A test that shows a modal window or provokes a message therefore says
 * beforehand what it expects.
 */
#include "platform/ui/window.h"

#include "platform/system/error.h"
#include "platform/ui/input.h"
#include "support/app_test.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The kind is a template parameter so that `Dialog` and `Child` are separate types, each with an
// instance of its own.
template <ui::Window::Kind windowKind>
class Sample : public ui::Window {
public:
    Sample() : Window("Sample", "견본", windowKind) {
        setBody(ui::Column{ui::Form{{ui::required("상호"), txtName}}, ui::Group("기타", ui::Form{{"날짜", txtDate}}),
                           ui::ButtonRow{btnSave, btnClose}});
        // Only the text `bad` is invalid; an empty date passes.
        ui::onValidate(txtDate, [this] { return txtDate->text() != "bad"; });
        ui::onKey(txtName, Qt::Key_Return, [this] { saved << txtName->text(); });
        bindKey(Qt::Key_F2, btnSave);
        bindKey(Qt::Key_F3, [] { throw Error::overflow(); });
    }

    // Declared out of order: the tab order comes from the body.
    QPushButton* btnClose = makeCloseButton();
    // `txtName` is declared further down and not yet set here; the handler may use it because it
    // runs only on a click.
    QPushButton* btnSave = makeButton("btnSave", "저장(&S)", [this] { saved << txtName->text(); });
    QLineEdit* txtDate = make<QLineEdit>("txtDate");
    QLineEdit* txtName = make<QLineEdit>("txtName");
    QStringList saved;
    bool refusesToClose = false;
    int activations = 0;

private:
    void onActivate() override { ++activations; }
    bool canClose() override { return !refusesToClose; }
    // True swallows the key before the entry gets it: typing `ab#c` leaves `abc`.
    bool previewKey(QKeyEvent& event) override { return event.text() == "#"; }
};

using Dialog = Sample<ui::Window::Kind::Dialog>;
using Child = Sample<ui::Window::Kind::MdiChild>;
using Windows = AppTest;

TEST_F(Windows, OneInstanceLivesUntilAnAcceptedCloseAndStaysReadable) {
    auto& dialog = ui::window<Dialog>();
    EXPECT_EQ(&ui::window<Dialog>(), &dialog);
    EXPECT_FALSE(dialog.isVisible());

    prompts.expectWindow<Dialog>([](Dialog& shown) {
        type("ab#c");
        shown.refusesToClose = true;
        click(*shown.btnClose);
        EXPECT_TRUE(shown.isVisible());
        shown.refusesToClose = false;
        click(*shown.btnClose);
    });
    dialog.showModal();

    EXPECT_EQ(ui::loaded<Dialog>(), nullptr);
    // This creates a second instance with empty entries, while `dialog` still refers to the closed
    // one and its text.
    EXPECT_EQ(ui::window<Dialog>().txtName->text(), "");
    EXPECT_EQ(dialog.txtName->text(), "abc");
}

TEST_F(Windows, AWindowNeverShownCanBeClosed) {
    ui::window<Dialog>().close();
    EXPECT_EQ(ui::loaded<Dialog>(), nullptr);
}

TEST_F(Windows, TabFollowsTheBody) {
    openWindow<Dialog>();
    // `txtName` comes twice because Tab wraps round from the last button to the first entry.
    for (const QString name : {"txtName", "txtDate", "btnSave", "btnClose", "txtName"}) {
        EXPECT_EQ(focusedName(), name);
        press(Qt::Key_Tab);
    }
}

// Neither Tab, a click, the function key nor the access key may get past the bad date, so nothing
// is saved.
TEST_F(Windows, AnInvalidEntryHoldsTheFocusAndCancelsWhatWouldLeaveIt) {
    auto& dialog = openWindow<Dialog>();
    fill(*dialog.txtDate, "bad\t");
    click(*dialog.btnSave);
    click(*dialog.txtName);
    press(Qt::Key_F2);
    press(Qt::ALT | Qt::Key_S);
    // Waits in case a click or key is handled late, since a save that came afterwards would
    // otherwise go unnoticed.
    EXPECT_FALSE(waitUntil([&] { return !dialog.saved.isEmpty(); }, 200));
    EXPECT_EQ(focusedName(), "txtDate");

    fill(*dialog.txtDate, "good");
    click(*dialog.btnSave);
    // Exactly one: the attempts refused above were dropped, not put off.
    EXPECT_EQ(dialog.saved.size(), 1);

    fill(*dialog.txtDate, "bad");
    // The close button is let through in spite of the bad date, so a user can always get out.
    click(*dialog.btnClose);
    EXPECT_FALSE(dialog.isLoaded());
}

// The handlers read the entry's text, so the syllable still being composed has to be committed
// before they run. The handler is bound to Return, yet the keypad's Enter reaches it too.
TEST_F(Windows, EnterAndFunctionKeysCommitTheSyllableBeingComposed) {
    auto& dialog = openWindow<Dialog>();
    type("콜");
    compose("라");
    press(Qt::Key_Enter);
    compose("맛");
    press(Qt::Key_F2);
    EXPECT_EQ(dialog.saved, (QStringList{"콜라", "콜라맛"}));
}

TEST_F(Windows, AFailingHandlerIsReportedWithoutActivatingTheWindowAgain) {
    auto& dialog = openWindow<Dialog>();
    prompts.expectMessage("Error 6 (오버플로) in procedure Form_KeyDown of Form Sample");
    press(Qt::Key_F3);
    EXPECT_EQ(prompts.lastMessage().title, "ZKSHOPX");
    // Closing the message gives the focus back to the window, which must not count as another
    // activation; coming back from another window, below, does.
    EXPECT_EQ(dialog.activations, 1);

    openWindow<Child>();
    openWindow<Dialog>();
    EXPECT_EQ(dialog.activations, 2);
}

TEST_F(Windows, AnMdiChildAndItsFrameCloseTogether) {
    QMdiArea area;
    area.show();
    // Has to come before the child is opened, so that the child gets a frame in this area.
    ui::setMdiArea(&area);

    auto& child = openWindow<Child>();
    type("a\t");
    EXPECT_EQ(child.txtName->text(), "a");
    EXPECT_EQ(focusedName(), "txtDate");

    child.refusesToClose = true;
    // Closing the frame asks the child, whose refusal keeps both open.
    EXPECT_FALSE(child.frame()->close());
    child.refusesToClose = false;
    EXPECT_TRUE(child.frame()->close());
    EXPECT_FALSE(child.isLoaded());

    click(*openWindow<Child>().btnClose);
    // The closed child and its frame are deleted only here, after which the area's list is empty.
    ui::destroyClosedWindows();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Windows, ClosingAnMdiChildReturnsToTheOneBeneath) {
    // Derived only to get further types, since a type has one loaded instance at a time.
    struct Second : Child {};
    struct Third : Child {};
    QMdiArea area;
    area.show();
    ui::setMdiArea(&area);

    auto& first = openWindow<Child>();
    auto& second = openWindow<Second>();
    type("\t");
    click(*openWindow<Third>().btnClose);
    // The window beneath gets the focus back in the entry where Tab had left it, and `first` is
    // not activated on the way.
    EXPECT_TRUE(second.txtDate->hasFocus());
    EXPECT_EQ(first.activations, 1);
    // Closes the remaining children while the local `area` still exists.
    ui::closeAllWindows();
}

// The letter of an unused access key must not end up in the entry that has the focus.
TEST_F(Windows, AnAccessKeyThatNoButtonHasTypesNothing) {
    auto& dialog = openWindow<Dialog>();
    press(Qt::ALT | Qt::Key_Q);
    EXPECT_EQ(dialog.txtName->text(), "");
}

} // namespace
