/*
 * Drives a sheet of order lines with simulated typing, clicks and drags, and checks the cells, the
 * cursor and the signals that result. The fixture opens a `SlipWindow` whose two rows, formula and
 * starting cell the expectations are worked out from. Rows count from 1, and row 0 is the
 * captions. Many tests connect a handler before the input, since what they check is the state a
 * handler sees or leaves while the sheet is still ending an edit or moving its cursor.
 */
#include "platform/sheet/sheet.h"

#include "platform/ui/input.h"
#include "support/app_test.h"
#include "support/sheet_drivers.h"

#include <QTest>

namespace {

// Counted from 1 as the sheet counts columns, so the last one, `Amount`, also serves as the column
// count.
enum { Tick = 1, Name, Quantity, Price, Amount };

class SlipWindow : public ui::Window {
public:
    SlipWindow() : Window("SlipWindow", {}, Kind::Sizable) {
        sheet->setColumnCount(Amount);
        sheet->formatColumn(Tick, {.type = CellType::Check});
        // `Amount` is filled by the formula, so it alone is locked, and Enter and Tab pass over
        // it.
        for (const int column : {Quantity, Price, Amount})
            sheet->formatColumn(column, {.type = CellType::Number, .separators = true, .locked = column == Amount});
        // Column 3 times column 4 of the same row, `Quantity` by `Price`: 2 * 1500 = 3000 in the
        // first row.
        sheet->setColumnFormula(Amount, "RC3*RC4");
        sheet->appendRow({{}, "콜라", 2, 1500});
        sheet->appendRow({{}, "우유", 1, 900});
        sheet->setAlwaysEditing(true);
        sheet->setActiveCell(1, Name);
        bindKey(Qt::Key_F9, save);
        setBody(ui::Column{sheet, save});
    }

    // Both pointers are set after the `Window` base is built and before the constructor's body,
    // which already uses them.
    Sheet* sheet = make<Sheet>("spList");
    QPushButton* save = makeButton("btnSave", "저장");
};

class PickerWindow : public ui::Window {
public:
    PickerWindow() : Window("PickerWindow", {}) { setBody(makeCloseButton()); }
};

struct SheetTest : AppTest {
    // Must stay above `sheet`, which is bound through it.
    SlipWindow& window = openWindow<SlipWindow>();
    Sheet& sheet = *window.sheet;
};

// Typing replaces 콜라, and the first Enter stores 사이다 with its last syllable still being composed.
// `1x0` in the number column leaves 10. The last Enter leaves the price as it was and goes past
// the locked amount to the next row's first cell. The formula's result is announced as a change
// too: 10 * 1500 gives `15000` from `text`, and `15,000` as shown.
TEST_F(SheetTest, TypingReplacesAndEnterWalksTheEditableCells) {
    QStringList changes;
    QObject::connect(&sheet, &Sheet::cellChanged, [&](int row, int column) { changes << sheet.text(row, column); });
    type("사이");
    compose("다");
    type("\n1x0\n\n");

    EXPECT_EQ(rowText(sheet, 1), "|사이다|10|1,500|15,000");
    EXPECT_EQ(sheet.activeCell(), (CellAddress{2, Tick}));
    EXPECT_TRUE(changes.contains("사이다") && changes.contains("15000"));
}

TEST_F(SheetTest, EscapeTakesTheTypingBackAndLeavingKeepsIt) {
    type("x");
    press(Qt::Key_Escape);
    press(Qt::Key_Down);
    EXPECT_EQ(sheet.text(1, Name), "콜라");

    QString saved;
    QObject::connect(window.save, &QPushButton::clicked, [&] { saved = sheet.text(2, Name); });
    type("빵");
    // The handler reads the cell during the click, so the typing has to be stored before `clicked`
    // is emitted, whether a key or the mouse sets it off.
    press(Qt::Key_F9);
    EXPECT_EQ(saved, "빵");
    type("떡");
    click(*window.save);
    EXPECT_EQ(saved, "떡");
}

TEST_F(SheetTest, AnEditHandlerMayOpenADialogAddRowsAndMoveTheCursor) {
    int depth = 0;
    int changedEdits = 0;
    QObject::connect(&sheet, &Sheet::editEnded, [&](const CellEdit& edit) {
        // Fails if `editEnded` comes again while its handler still runs, which the dialog, the new
        // rows or the cursor move could bring about.
        EXPECT_EQ(++depth, 1);
        if (edit.changed) {
            ++changedEdits;
            EXPECT_EQ(edit.before.text(), "콜라");
            EXPECT_TRUE(edit.byEnter);
            ui::window<PickerWindow>().showModal();
            settle();
            sheet.setValue(edit.row, Name, "고른 상품");
            sheet.insertRows(1);
            // The inserted row pushes the two old ones to 2 and 3, so the appended one is row 4.
            // The cursor must stay there: the Enter that ended the edit may not move it on.
            sheet.setActiveCell(sheet.appendRow(), Price);
        }
        --depth;
    });
    // Has to be set up before the typing, because `showModal` returns only once the picker is
    // closed.
    prompts.expectWindow<PickerWindow>([](PickerWindow& picker) { click(picker, "btnClose"); });
    type("고\n");

    EXPECT_EQ(changedEdits, 1);
    EXPECT_EQ(columnText(sheet, Name), "|고른 상품|우유|");
    EXPECT_EQ(sheet.activeCell(), (CellAddress{4, Price}));
    EXPECT_TRUE(sheet.isEditing());
}

// 우유 moves up into row 1 while `ab` is still being typed there; the Enter that follows must not
// store `ab` in it.
TEST_F(SheetTest, RemovingTheRowBeingEditedDoesNotWriteIntoTheNext) {
    ui::onKey(&sheet, Qt::Key_F4, [&] { sheet.removeRows(sheet.activeRow()); });
    type("ab");
    press(Qt::Key_F4);
    type("\n");
    EXPECT_EQ(columnText(sheet, Name), "우유");
}

TEST_F(SheetTest, AHandlerMayRefuseAMove) {
    // Set for each move: any move to row 2 is refused, by key or by mouse, while one within row 1
    // goes through.
    QObject::connect(&sheet, &Sheet::leavingCell, [](CellMove& move) { move.cancel = move.to.row == 2; });
    press(Qt::Key_Down);
    clickCell(sheet, 2, Price);
    EXPECT_EQ(sheet.activeCell(), (CellAddress{1, Name}));
    clickCell(sheet, 1, Price);
    EXPECT_EQ(sheet.activeCell(), (CellAddress{1, Price}));
}

// The click ticks row 2 (1), Space clears it (0) and the code ticks row 1 (1). Once the column is
// locked, the last click neither changes the tick nor emits anything.
TEST_F(SheetTest, TicksAreSetByClickSpaceAndCode) {
    QString seen;
    QObject::connect(&sheet, &Sheet::checkChanged, [&](int, int, bool checked) { seen += checked ? '1' : '0'; });
    clickCell(sheet, 2, Tick);
    press(Qt::Key_Space);
    sheet.setChecked(1, Tick, true);
    sheet.formatColumn(Tick, {.locked = true});
    clickCell(sheet, 1, Tick);
    EXPECT_EQ(seen, "101");
    EXPECT_EQ(columnText(sheet, Tick), "1|0");
}

TEST_F(SheetTest, TabLeavesAfterTheLastCell) {
    sheet.setActiveCell(2, Quantity);
    type("\t7");
    EXPECT_EQ(focusedName(), "spList");
    // `Price` in the last row is the last cell that can be edited, so this Tab stores the 7 and
    // hands the focus to the next widget.
    type("\t");
    EXPECT_EQ(focusedName(), "btnSave");
    EXPECT_EQ(sheet.number(2, Price), 7);
}

TEST_F(SheetTest, AListIsWalkedSortedAndActivated) {
    sheet.setSelectionMode(Sheet::Selection::Row);
    sheet.setSortable(true);
    clickCell(sheet, 0, Price);
    // Sorted as numbers; as texts, `1,500` would come before `900`.
    EXPECT_EQ(columnText(sheet, Price), "900|1,500");
    clickCell(sheet, 0, Price);
    EXPECT_EQ(columnText(sheet, Price), "1,500|900");

    QList<int> activated;
    QObject::connect(&sheet, &Sheet::rowActivated, [&](int row) { activated << row; });
    sheet.setRowCount(500);
    // Down from row 2 therefore lands on row 4. There `x` must not be typed into the list, and
    // Enter activates the row.
    sheet.setRowHidden(3, true);
    doubleClickCell(sheet, 2, Name);
    press(Qt::Key_Down);
    type("x\n");
    press(Qt::Key_End);
    EXPECT_EQ(activated, (QList{2, 4}));
    EXPECT_EQ(sheet.text(4, Name), "");
    EXPECT_EQ(sheet.activeRow(), 500);
    // The cursor's row must also have been scrolled into view.
    EXPECT_TRUE(sheet.rect().contains(sheet.cellRect(500, Name)));

    sheet.clearRows();
    EXPECT_EQ(sheet.activeRow(), 0);
}

TEST_F(SheetTest, TheStretchedColumnStaysStretchedWhenItMoves) {
    sheet.setStretchColumn(Name);
    const int width = sheet.cellRect(1, Name).width();
    ASSERT_GT(width, sheet.cellRect(1, Price).width());
    // Moves the one column `Name` to just before `Amount`; the columns between shift left, so it
    // ends up at 4, `Amount - 1`.
    sheet.moveColumns(Name, Name, Amount);
    EXPECT_EQ(sheet.cellRect(1, Amount - 1).width(), width);
}

TEST_F(SheetTest, AWideWindowWidensEveryColumnAndAnEdgeStaysWhereItIsDropped) {
    const int designed = sheet.cellRect(1, Tick).width();
    sheet.setStretchColumn(Name);
    window.resize(1000, 300);
    settle();
    const int widened = sheet.cellRect(1, Tick).width();
    EXPECT_GT(widened, designed);

    dragColumnEdge(sheet, Tick, 24);
    // Only the height changes, which lays the columns out again at the same width: the dragged
    // edge has to survive that, with the columns still filling the sheet.
    window.resize(1000, 320);
    settle();
    EXPECT_NEAR(sheet.cellRect(1, Tick).width(), widened + 24, 1);
    EXPECT_NEAR(sheet.cellRect(1, Amount).right(), sheet.width(), 4);
}

TEST_F(SheetTest, ADraggedEdgeIsAnnouncedOnceWhenItIsLetGo) {
    QList<double> widths;
    QObject::connect(&sheet, &Sheet::columnResized, [&](int column) { widths << sheet.columnWidth(column); });
    // The captions are drawn by a child widget. The mouse events go straight to it, so the edge is
    // converted from the sheet's coordinates to its own.
    QWidget* captions = sheet.childAt(sheet.cellRect(0, Name).center());
    const QPoint edge = captions->mapFrom(&sheet, sheet.cellRect(0, Name).topRight()) + QPoint(0, 5);
    QTest::mousePress(captions, Qt::LeftButton, {}, edge);
    for (const int pixels : {8, 16, 24})
        QTest::mouseMove(captions, edge + QPoint(pixels, 0));
    QTest::mouseRelease(captions, Qt::LeftButton, {}, edge + QPoint(24, 0));
    // One entry for three moves and a release.
    EXPECT_EQ(widths, QList<double>{11});
}

TEST_F(SheetTest, SelectsBlocks) {
    CellRange selected;
    QObject::connect(&sheet, &Sheet::blockSelected, [&](const CellRange& block) { selected = block; });
    clickCell(sheet, 2, Price, Qt::ShiftModifier);
    EXPECT_EQ(selected, (CellRange{1, Name, 2, Price}));
    // The corner where the selection began, row 1 `Name`, stays; only the far corner moves up,
    // from row 2 to row 1.
    press(Qt::SHIFT | Qt::Key_Up);
    EXPECT_EQ(selected, (CellRange{1, Name, 1, Price}));
}

} // namespace
