/*
 * Drives the entry controls through a small window as a user would, with keys, the input method
 * and the clipboard, and checks the shown text, the stored text and the focus. The cases that open
 * an Editor type into its boxes in the order of its column, where Return goes forward and Up goes
 * back. A message that a key should raise is queued in prompts before that key is pressed. Other
 * cases work on combo boxes alone or call the helper functions directly.
 */
#include "common/choices.h"
#include "common/focus.h"
#include "controls/combo_box.h"
#include "controls/form_style.h"
#include "controls/text_box.h"

#include "support/shop_test.h"

#include <QAbstractItemView>
#include <QClipboard>

namespace {

struct Editor : ui::Window {
    Editor() : Window("Editor", "") {
        // Records what the phone and the list held when the save ran, so a case can tell whether
        // the texts were finished by then.
        QPushButton* save = makeButton("btnSave", "저장", [this] { saved = phone->Text() + '|' + list->Text(); });
        setBody(ui::Column{amount, price, phone, time, list, name, save, makeButton("btnsave", "")});
        bindKey(Qt::Key_F2, save);
    }
    void onLoad() override { InitFormStyle(this); }

    HCText* amount = make<HCText>("amount", field::amount());
    HCText* price = make<HCText>("price", field::amount(2));
    HCText* phone = make<HCText>("phone", field::telephone());
    HCText* time = make<HCText>("time", field::time());
    HCCombo* list = make<HCCombo>("list", QStringList{"현금", "카드", "외상"});
    HCText* name = make<HCText>("name", field::korean(7));
    QString saved;
};

using Fields = ShopTest;
using Cases = std::initializer_list<std::pair<QString, QString>>;

TEST_F(Fields, AFormIsFilledByKeyboardAlone) {
    auto& editor = openWindow<Editor>();
    // The stray letter in 12a34 is dropped, leaving 1234. The fourth Return leaves the time box
    // for the list, which drops open on getting the focus.
    type("12a34\n5000.5\n01012345678\n9\n");
    EXPECT_TRUE(editor.list->view()->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    type("\n김민");
    compose("준");
    press(Qt::Key_Return);

    EXPECT_EQ(focusedName(), "btnSave");
    EXPECT_EQ(editor.amount->text(), "1,234");
    EXPECT_EQ(editor.amount->Text(), "1234");
    EXPECT_EQ(editor.price->text(), "5,000.50");
    EXPECT_EQ(editor.phone->Text(), "010-1234-5678");
    EXPECT_EQ(editor.time->Text(), "09:00");
    EXPECT_EQ(editor.list->Text(), "카드");
    EXPECT_EQ(editor.name->Text(), "김민준");
}

TEST_F(Fields, AnAmountKeepsItsShapeWhileItIsEdited) {
    auto& editor = openWindow<Editor>();
    // A minus counts wherever it is typed and only once: 123- gives -123.00, and the second minus
    // in -1-2 changes nothing. A lone minus or an empty box becomes 0.00 on Return.
    for (const auto& [typed, shown] : Cases{{"123-", "-123.00"},
                                            {"-1-2", "-12.00"},
                                            {"-0.05", "-0.05"},
                                            {"1.234", "1.23"},
                                            {"-\n", "0.00"},
                                            {"\n", "0.00"}}) {
        fill(*editor.price, typed);
        EXPECT_EQ(editor.price->text(), shown) << typed;
    }

    // Backspace takes back the typed point and nothing else: 1,234.00 must not run together into
    // 123,400.
    fill(*editor.price, "1234.");
    press(Qt::Key_Backspace);
    EXPECT_EQ(editor.price->text(), "1,234.00");
    // Position 2 lies just behind the comma of 1,234.00. Backspace has to remove the 1 and not
    // merely the comma, so that 98 typed there gives 98,234.00.
    editor.price->setCursorPosition(2);
    press(Qt::Key_Backspace);
    type("98");
    EXPECT_EQ(editor.price->text(), "98,234.00");

    int changes = 0;
    QObject::connect(editor.price, &HCText::Change, [&] { ++changes; });
    editor.price->setValue(2999.999);
    EXPECT_EQ(editor.price->Text(), "3000.00");
    EXPECT_EQ(changes, 1);
}

TEST_F(Fields, LeavingFinishesTheText) {
    // The grouping follows the leading digits and the length: nine digits from 02 take 2-3-4,
    // twelve from 0505 take 4-4-4, seven take 3-4, and five fit no pattern and stay as typed.
    for (const auto& [digits, number] : Cases{{"021234567", "02-123-4567"},
                                              {"050512345678", "0505-1234-5678"},
                                              {"1234567", "123-4567"},
                                              {"12345", "12345"}})
        EXPECT_EQ(finishedText(digits, InputType::Telephone), number);
    EXPECT_EQ(finishedText("12-345 ", InputType::MaskedDigits), "000-001-2345");

    auto& editor = openWindow<Editor>();
    // What is no time stays as typed, and the box is not left.
    prompts.expectMessage("[2500]는 시간형식이 아닙니다.(00:00~23:59)");
    fill(*editor.time, "2500");
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "time");
    EXPECT_EQ(editor.time->Text(), "2500");
    fill(*editor.time, "1:02");
    press(Qt::Key_Up);
    EXPECT_EQ(editor.time->Text(), "01:02");

    prompts.expectMessage("[0505123]는 전화번호의 자릿수가 모자랍니다.");
    // Up has left the time box for the phone, so these keys land there. A number that is too short
    // is reported and stays ungrouped.
    type("0505123\n");
    EXPECT_EQ(editor.phone->Text(), "0505123");

    fill(*editor.phone, "0212345678");
    press(Qt::Key_F2);
    EXPECT_EQ(editor.saved, "02-1234-5678|");
}

TEST_F(Fields, ATelephoneFieldTakesOnlyNumbersFromTheClipboardAndTheInputMethod) {
    auto& editor = openWindow<Editor>();
    fill(*editor.phone, "가");
    for (const char* pasted : {"전화 없음입니다", "(031) 123 4567"}) {
        QApplication::clipboard()->setText(pasted);
        press(Qt::CTRL | Qt::Key_V);
    }
    EXPECT_EQ(editor.phone->Text(), "031-123-4567");
}

TEST_F(Fields, TheClipboardKeysDoNotGetRoundTheFilter) {
    auto& editor = openWindow<Editor>();
    fill(*editor.price, "12.5");
    // Selects the decimal point alone. Cutting it would turn 12.50 into 1250, so the box keeps its
    // text.
    editor.price->setSelection(2, 1);
    press(Qt::CTRL | Qt::Key_X);
    EXPECT_EQ(editor.price->text(), "12.50");

    editor.name->setAcceptType(InputType::Letters);
    QApplication::clipboard()->setText("123");
    fill(*editor.name, "a");
    press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(editor.name->Text(), "a");
}

TEST_F(Fields, ANumberIsEnteredWithFifteenWholeDigitsAtMostOrThoseOfItsField) {
    auto& editor = openWindow<Editor>();
    editor.price->setValue(1e18); // a sum may be larger
    EXPECT_EQ(editor.price->value(), 1e18);
    fill(*editor.price, QString(20, '9'));
    EXPECT_EQ(editor.price->text(), "999,999,999,999,999.00");
    QApplication::clipboard()->setText("-1e308");
    editor.price->selectAll();
    editor.price->paste();
    EXPECT_EQ(editor.price->text(), "999,999,999,999,999.00");

    HCText twoDigits(field::number(2));
    // The insertion is refused whole. Were only the e left out, 19 would fit the two digits.
    twoDigits.insert("1e9");
    EXPECT_EQ(twoDigits.Text(), "0");
}

TEST_F(Fields, TheLimitCountsBytes) {
    auto& editor = openWindow<Editor>();
    // Hangul takes two bytes here: 가나다 uses six of the seven, 라 no longer fits, 1 fills the last
    // byte and 2 is dropped.
    fill(*editor.name, "가나다라12");
    EXPECT_EQ(editor.name->Text(), "가나다1");
    EXPECT_TRUE(editor.name->bChanged());

    fill(*editor.name, "가나다");
    compose("라");
    press(Qt::Key_Return);
    EXPECT_EQ(editor.name->Text(), "가나다");

    // Text set by the program is not cut at once and does not count as a change. It ends at the
    // null, so five syllables make the reported 10, and Return cuts them to the three that fit.
    editor.name->setText(QString("가나다라마") + QChar::Null + "바");
    editor.name->setFocus();
    EXPECT_FALSE(editor.name->bChanged());
    prompts.expectMessage("현재 입력된 길이는 10 이며, 최대입력 길이는 7 입니다.");
    press(Qt::Key_Return);
    EXPECT_EQ(editor.name->Text(), "가나다");
}

TEST_F(Fields, AnEmptyRequiredFieldIsRefusedAndFocused) {
    auto& editor = openWindow<Editor>();
    // True means refused. A price of zero passes unless ZeroIs::Empty is given.
    EXPECT_FALSE(CheckRequired(editor.price, "단가"));
    prompts.expectMessage("[단가]은(는) 필수 입력 사항입니다.");
    EXPECT_TRUE(CheckRequired(editor.price, "단가", ZeroIs::Empty));
    EXPECT_EQ(focusedName(), "price");
}

TEST_F(Fields, ADroppedListSelectsNothingByItselfAndPassesKeysOn) {
    auto& editor = openWindow<Editor>();
    fill(*editor.time, "\n\n");
    EXPECT_EQ(focusedName(), "name");
    EXPECT_EQ(editor.list->ListIndex(), -1);

    press(Qt::Key_Up);
    press(Qt::Key_Down);
    // The list is dropped and holds the focus here, so F2 has to get through to the window, run
    // the save and close the list.
    press(Qt::Key_F2);
    EXPECT_EQ(editor.saved, "|현금");
    EXPECT_FALSE(editor.list->view()->isVisible());
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), "time");

    press(Qt::Key_Return);
    fill(*editor.name, "a");
    EXPECT_EQ(editor.name->Text(), "a");
}

// The program may close a window whose list is dropped, as a test does.
TEST_F(Fields, AWindowClosedWhileItsListIsDroppedGoesQuietly) {
    auto& editor = openWindow<Editor>();
    SafeSetFocus(editor.list);
    QApplication::processEvents();
    ASSERT_TRUE(editor.list->view()->isVisible());
    editor.close();
    ui::destroyClosedWindows();
}

TEST_F(Fields, ItemsAreFoundByCodeNumberAndCaption) {
    HCCombo combo;
    int clicks = 0;
    QObject::connect(&combo, &HCCombo::Click, [&] { ++clicks; });
    combo.AddItem("바코드", "p.bcode1");
    combo.AddItem("음료", "0015");
    // Inserted at index 0, this item moves the others to 1 and 2. Its number is the whole part of
    // its code, 12.
    combo.AddItem("반", "12.5", 0);
    EXPECT_EQ(GetComboData(&combo, 9), 9);
    EXPECT_EQ(combo.ItemData(0), 12);
    EXPECT_EQ(combo.FindItemData(15), 2);

    // A found code is also selected, which Text2 shows. Case matters, and the miss leaves the
    // selection alone.
    EXPECT_EQ(combo.FindCODE("p.bcode1"), 1);
    EXPECT_EQ(combo.FindCODE("P.BCODE1"), -1);
    EXPECT_EQ(combo.Text2(), "p.bcode1");
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(CmbFindItem(&combo, "음"), 2);
    EXPECT_EQ(CmbFindItem(&combo, "과자", {.add = true}), 3);
    EXPECT_EQ(combo.Text(), "과자");
}

TEST_F(Fields, AnItemsCodeAndNumberAreRewrittenApart) {
    HCCombo combo;
    combo.AddItem("음료", "15");
    combo.AddItem("과자", "16");
    // Only the code changes; the number 15, taken from the first code, still finds the item.
    combo.setList2(0, "drink");
    combo.setItemNumber(1, 7);
    EXPECT_EQ(combo.FindItemData(15), combo.FindCODE("drink"));
    combo.setText2("other");
    EXPECT_EQ(combo.Text2() + combo.List2(0), "otherdrink");
    combo.setText("과자");
    EXPECT_EQ(combo.Text2(), "16");
    EXPECT_EQ(GetComboData(&combo), 7);
}

TEST_F(Fields, AListIsFilledFromATable) {
    const int branch = addOffice("강남점");
    QComboBox combo;
    FillComboFromTable(&combo, {"office", "tname", AllEntry::With, {"code > ?", 1}});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    SelectComboByData(&combo, branch);
    EXPECT_EQ(combo.currentText(), "강남점");

    prompts.expectMessage("");
    // The failed query still clears the earlier entries and leaves the extra one.
    FillComboFromTable(&combo, {.table = "missing", .field = "tname", .extraItems = {"없음"}});
    EXPECT_EQ(combo.count(), 1);
}

TEST_F(Fields, StylingGivesButtonPicturesByNameAndFollowsEnglishReceipts) {
    // Stored before the window opens because styling runs in its onLoad.
    SaveOption("영문영수증", "1");
    auto& editor = openWindow<Editor>();
    EXPECT_EQ(editor.phone->AcceptType(), InputType::Number);
    EXPECT_FALSE(control<QPushButton>(editor, "btnSave").icon().pixmap(16).isNull());
    EXPECT_TRUE(control<QPushButton>(editor, "btnsave").icon().isNull());
}

} // namespace
