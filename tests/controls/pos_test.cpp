/*
 * Checks the touch-screen windows of the till: the window frame, picture buttons, message box and
 * keypads. A Till window supplies the fields and counts its payments. Questions are tested in two
 * steps: prompts first answers the call and keeps its message, then the message's own presenter
 * opens the real box, with the keys to press queued beforehand by expectWindow. Both keypads are
 * judged by what ends up in the amount field.
 */
#include "controls/pos/image_button.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "platform/ui/theme.h"

#include "support/shop_test.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

struct Till : PosWindow {
    Till() : PosWindow("Till", "결제") {
        // A font set by the window itself must survive: the first case expects 9 here but 16 on
        // amount.
        own->setFont(ui::textFont(9));
        setBody(ui::Column{ui::Form{{"금액", amount}, {"메모", own}}, pay, receipt, makeCloseButton()});
        offerKeyPad(amount);
        on(pay, &ImageButton::clicked, [this] { ++payments; });
    }

    HCText* amount = make<HCText>("amount", field::amount());
    HCText* own = make<HCText>("own");
    ImageButton* pay = make<ImageButton>("pay", ButtonFace{.label = "결제", .size = {90, 50}});
    QCheckBox* receipt = make<QCheckBox>("receipt", "영수증");
    int payments = 0;
};

using Pos = ShopTest;

// Names beginning with btn are used as they stand and others get btnNumber in front, so 000 clicks
// btnNumber000.
void pressKeys(const QWidget& pad, const QStringList& keys) {
    for (const QString& key : keys)
        click(pad, key.startsWith("btn") ? key : "btnNumber" + key);
}

TEST_F(Pos, AWindowIsTouchableDraggableAndClosedByEsc) {
    auto& till = openWindow<Till>();
    for (const char* name : {"amount", "own", "btnClose", "btnFrameClose"})
        EXPECT_GE(control(till, name).height(), ui::touchSize) << name;
    EXPECT_EQ(till.amount->font().pointSize(), 16);
    EXPECT_EQ(till.own->font().pointSize(), 9);

    // Clicks two pixels above the lower end of the touch height, so the whole height has to react.
    QTest::mouseClick(till.receipt, Qt::LeftButton, {}, {30, ui::touchSize - 2});
    EXPECT_TRUE(till.receipt->isChecked());

    QWidget& title = control(till, "lblCaption");
    const QPoint before = till.pos();
    QTest::mousePress(&title, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(&title, {35, 25});
    // The title has moved along with the window by 30 and 20, so the pointer is back at 5, 5
    // within it.
    QTest::mouseRelease(&title, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(till.pos(), before + QPoint(30, 20));

    press(Qt::Key_Escape);
    EXPECT_FALSE(till.isLoaded());
}

TEST_F(Pos, APictureButtonShowsItsStateAndIsClickedBySpaceAlone) {
    auto& till = openWindow<Till>();
    const ButtonPictures& pictures = till.pay->pictures();
    EXPECT_EQ(till.pay->size(), QSize(90, 50));
    till.pay->setFocus();
    // Addresses are compared, so the button must hand out the very picture held in its set and not
    // a copy.
    EXPECT_EQ(&till.pay->currentPicture(), &pictures.PictureOver);

    QTest::keyPress(till.pay, Qt::Key_Space);
    EXPECT_EQ(&till.pay->currentPicture(), &pictures.PictureClick);
    // Return while Space is held calls the click off, so the release counts no payment; the full
    // Space press afterwards counts one.
    press(Qt::Key_Return);
    QTest::keyRelease(till.pay, Qt::Key_Space);
    EXPECT_EQ(till.payments, 0);
    press(Qt::Key_Space);
    EXPECT_EQ(till.payments, 1);
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "own");
}

TEST_F(Pos, TheMessageBoxIsAnsweredOnlyByItsButtons) {
    prompts.expectYes("계속할까요?");
    EXPECT_TRUE(PosMsgYesNo("계속할까요?"));
    const ui::Message question = prompts.lastMessage();

    prompts.expectWindow<fPMsgBox>([](fPMsgBox& box) {
        EXPECT_EQ(control<QLabel>(box, "lblCaption").text(), "ZKSHOPX");
        EXPECT_EQ(focusedName(), "cmdMsg2");
        // Neither digits with Return nor Escape may answer the box. Right then moves from cmdMsg2
        // to the No button, which Space presses.
        type("8801234\n");
        press(Qt::Key_Escape);
        press(Qt::Key_Right);
        press(Qt::Key_Space);
    });
    EXPECT_EQ(question.presenter(question), ui::Answer::No);

    prompts.expectWindow<fPMsgBox>([](fPMsgBox& box) { click(box, "btnFrameClose"); });
    EXPECT_EQ(question.presenter(question), ui::Answer::Cancel);

    // A question that defaults to No still opens with 예(Y) in focus, as the box always has.
    prompts.expectNo("정말로");
    EXPECT_FALSE(PosMsgYesNo("정말로?", {}, ui::DefaultButton::Second));
    const ui::Message risky = prompts.lastMessage();
    EXPECT_EQ(risky.defaultButton, ui::DefaultButton::Second);
    prompts.expectWindow<fPMsgBox>([](fPMsgBox&) {
        EXPECT_EQ(focusedName(), "cmdMsg2");
        press(Qt::Key_Right);
        EXPECT_EQ(focusedName(), "cmdMsg3");
        press(Qt::Key_Space);
    });
    EXPECT_EQ(risky.presenter(risky), ui::Answer::No);
}

TEST_F(Pos, AMessageOpensCentredOverTheActiveWindowOrTheScreen) {
    // The waiting kind is measured inside its handler, since the presenter returns only once the
    // box is answered; the other kind returns at once and is measured through ui::loaded.
    const auto centreOfBox = [&](bool waits) {
        QPoint centre;
        if (waits) {
            prompts.expectMessage("알림");
            PosMsgInfo("알림");
            const ui::Message message = prompts.lastMessage();
            prompts.expectWindow<fPMsgBox>([&](fPMsgBox& box) {
                centre = box.frameGeometry().center();
                click(box, "cmdMsg0");
            });
            message.presenter(message);
        } else {
            showPosInfo("알림");
            centre = ui::loaded<fPMsgBox>()->frameGeometry().center();
            ui::loaded<fPMsgBox>()->close();
        }
        settle(); // the window beneath is active again
        return centre;
    };
    const auto expectNear = [](QPoint actual, QPoint wanted) {
        EXPECT_LE((actual - wanted).manhattanLength(), 2) << actual.x() << "," << actual.y();
    };
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const bool waits : {true, false})
        expectNear(centreOfBox(waits), screenCentre);

    auto& till = openWindow<Till>();
    // Moved off the middle of the screen, so that the two possible centres cannot be confused.
    till.move(screenCentre.x() - 300, 40);
    for (const bool waits : {true, false})
        expectNear(centreOfBox(waits), till.frameGeometry().center());
}

TEST_F(Pos, AMessageThatNobodyWaitsForGivesWayToTheNext) {
    showPosInfo("첫째");
    showPosInfo("둘째");
    const auto* box = ui::loaded<fPMsgBox>();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_TRUE(control<QLabel>(*box, "lblMsg").text().contains("둘째"));
    settle();
    click(*box, "cmdMsg0");
    EXPECT_FALSE(ui::loaded<fPMsgBox>());
}

TEST_F(Pos, TheKeypadEditsItsFieldAndFormatsItOnClosing) {
    auto& till = openWindow<Till>();
    click(*till.amount);

    SaveOption("판매키패드", "0");
    // Each row continues from the last: 129 less one digit and then 000 gives 12000, and 5 makes
    // 120005. Digits after the point are gone once the pad closes, and Back on an empty field ends
    // as 0.
    const std::pair<QStringList, QString> cases[]{{{"btnClear", "1", "2", "9", "btnBack", "000"}, "12,000"},
                                                  {{"5", ".", "2", ".", "7"}, "120,005"},
                                                  {{"btnClear", "btnBack"}, "0"}};
    for (const auto& each : cases) {
        prompts.expectWindow<fPKeyPad>([&](fPKeyPad& pad) { pressKeys(pad, each.first + QStringList{"btnCancle"}); });
        click(*till.amount);
        EXPECT_EQ(till.amount->text(), each.second);
    }
    EXPECT_EQ(till.amount->AcceptType(), InputType::Number);
}

TEST_F(Pos, TheNumberPadTypesIntoTheFocusedControl) {
    auto& till = openWindow<Till>();
    auto& pad = openWindow<FrmNumber>();
    till.open(); // without a display, every window that is shown becomes the active one
    // 78 less its last digit and then 000 gives 7000; btnOk formats it and moves on as Return
    // would.
    pressKeys(pad, {"7", "8", "btnBack", "000", "btnOk"});
    EXPECT_EQ(till.amount->text(), "7,000");
    EXPECT_EQ(focusedName(), "own");
}

} // namespace
