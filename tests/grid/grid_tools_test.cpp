// The menu, the keys, their windows and the layout file.
#include "common/input_box.h"
#include "controls/form_style.h"
#include "grid/column_chooser.h"
#include "grid/find_window.h"
#include "grid/list_window.h"
#include "grid/subtotals.h"
#include "platform/settings/ini_file.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "support/app_test.h"
#include "support/sheet_drivers.h"

#include <QDir>

namespace {

using W = ListWindow;

// Applies the form style before the list's own loading, for the test that needs a window centred
// on the screen.
struct StyledList : ListWindow {
    void onLoad() override {
        InitFormStyle(this);
        ListWindow::onLoad();
    }
};

struct GridToolsTest : AppTest {
    GridToolsTest() { reopen(); }

    // Closing is what writes the layout file, so reopening stores the present layout and reads it
    // again. The window and list pointers are renewed here; a reference kept from before no longer
    // counts.
    void reopen() {
        ui::closeAllWindows();
        window = &openWindow<ListWindow>();
        window->addSales();
        list = window->list;
    }

    void expectAnswer(const QString& answer) {
        // The answer is captured by value, as the handler runs later, when the box opens.
        prompts.expectWindow<InputBox>([answer](InputBox& box) { fill(box, "txtInput", answer + '\n'); });
    }

    void choose(const QString& entry, const QStringList& answers = {}) {
        // The menu and its input boxes are answered while openGridMenu runs, so all expectations
        // are queued before it, the answers in the order of the questions.
        prompts.expectMenu(entry);
        for (const QString& answer : answers)
            expectAnswer(answer);
        openGridMenu(*list);
    }

    void writeIni(const QByteArray& content) {
        sys::makeFolder(sys::programPath("FormIni"));
        sys::writeFile(iniPath, content);
    }

    const QString iniPath = sys::programPath("FormIni/ListWindow.ini");
    ListWindow* window = nullptr;
    Sheet* list = nullptr;
};

TEST_F(GridToolsTest, TheLayoutSurvivesReopeningUntilItIsReset) {
    // The fixture has opened a window but closed none with a layout, so there is no file until the
    // next line.
    EXPECT_FALSE(QFile::exists(iniPath));
    reopen();
    // Sizes are stored at 15 units a pixel: 600 pixels give 9000, and 700 give the 10500 seen
    // further down.
    EXPECT_EQ(settings::IniFile(iniPath).read("FormPosition", "Width"), "9000");

    // 7 and 301 are not accepted and the box asks again, until 30 is taken.
    choose("줄높이", {"7", "301", "30"});
    choose("글자크기", {"14"});
    dragColumnEdge(*list, W::Product, 20);
    window->move(40, 50);
    window->resize(700, 450);
    reopen();
    EXPECT_EQ(list->rowHeight(1), 30);
    // The caption row has its own height and does not follow the 30 of the data rows.
    EXPECT_EQ(list->rowHeight(0), 32);
    EXPECT_EQ(list->cellStyle(1, 1).fontSize, 14);
    // Eight pixels make one unit of column width, so the drag by 20 turns 12 into 14.5.
    EXPECT_EQ(list->columnWidth(W::Product), 14.5);
    EXPECT_EQ(QRect(window->pos(), window->size()), QRect(40, 50, 700, 450));
    EXPECT_EQ(settings::IniFile(iniPath).read("FormPosition", "Width"), "10500");

    // Zero drops the stored height: the open list keeps its 30, and the designed 17 returns at the
    // next opening.
    choose("줄높이", {"0"});
    EXPECT_EQ(list->rowHeight(1), 30);
    reopen();
    EXPECT_EQ(list->rowHeight(1), 17);

    // A size that differs from the design and from the file, so that the check after the reset
    // would notice either of them coming back when the window closes.
    window->resize(650, 420);
    prompts.expectMenu("초기화");
    prompts.expectYes("초기화 하시겠습니까?");
    prompts.expectMessage("초기화를 완료하였습니다.");
    openGridMenu(*list);
    reopen();
    EXPECT_EQ(window->size(), QSize(600, 400));
    EXPECT_EQ(list->columnWidth(W::Product), 12);
}

TEST_F(GridToolsTest, AMaximisedWindowKeepsItsNormalSize) {
    window->resize(700, 450);
    reopen();
    window->showMaximized();
    settle();
    reopen();
    EXPECT_TRUE(window->isMaximized());
    // 10500 is the normal width of 700 pixels; the width of the maximised window must not replace
    // it.
    EXPECT_EQ(settings::IniFile(iniPath).read("FormPosition", "Width"), "10500");
}

// A layout only remembers the user's sizes: one that cannot be kept is told once, naming its file, and the window
// goes on with the sizes it has.
TEST_F(GridToolsTest, ALayoutThatCannotBeKeptIsToldOnce) {
    // The window is closed first, since closing it later would write the folder and the file
    // again.
    ui::closeAllWindows();
    QDir(sys::programPath("FormIni")).removeRecursively();
    sys::writeFile(sys::programPath("FormIni"), ""); // a file where its folder should be
    reopen();
    // Queued by hand rather than through choose, because the message follows the answer while the
    // menu call is still running.
    prompts.expectMenu("글자크기");
    expectAnswer("14");
    prompts.expectMessage(iniPath + "\r\n폴더를 만들 수 없습니다");
    openGridMenu(*list);
    EXPECT_EQ(list->cellStyle(1, 1).fontSize, 14);
    // From here on saving fails without another message, as none is queued for the drag, the new
    // row height or the closing.
    dragColumnEdge(*list, W::Product, 20);
    choose("줄높이", {"30"});
    reopen();
    EXPECT_EQ(list->cellStyle(1, 1).fontSize, 9);
}

TEST_F(GridToolsTest, ADamagedFileGivesTheDesign) {
    // Closed before the file is written, as the closing in reopen would otherwise overwrite the
    // damaged content.
    ui::closeAllWindows();
    writeIni("\xff\x01[[\n[FormPosition]\nLeft=1e300\nWidth=-5\nHeight=4500\nWindowState=x\n"
             "[spList_ColsWidth]\n1=abc\n2=1e9\n3=0\n[spList_General]\nFontSize=-1\nRowHeight=99999999999\n");
    reopen();
    // Each value is judged by itself: the negative width gives the designed 600, while the height
    // of 4500 is valid and gives 300 pixels.
    EXPECT_EQ(window->size(), QSize(600, 300));
    // A stored width of 0 hides column 3. The unreadable and the huge width leave columns 1 and 2
    // at their designed 10 and 12.
    EXPECT_EQ(list->shownColumns(), (std::vector{1, 2, 4, 5}));
    EXPECT_EQ(list->columnWidth(1) + list->columnWidth(2), 22);
    EXPECT_EQ(list->rowHeight(1), 17);
    EXPECT_EQ(list->cellStyle(1, 1).fontSize, 9);
}

TEST_F(GridToolsTest, AnEdgeSavedAtZeroOrBeyondKeepsTheDesignedPlace) {
    ui::closeAllWindows();
    QWidget owner;
    // A window of 700 x 450 centred on this owner lies at 100 + (800 - 700) / 2 = 150 and 80 +
    // (600 - 450) / 2 = 155. Each coordinate falls back to this by itself when its stored value is
    // zero or less; 1500 otherwise gives 100 and 1200 gives 80.
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    const struct {
        const char* left;
        const char* top;
        QPoint shownAt;
    } cases[] = {
        {"0", "1500", {150, 100}}, // centred across its owner, as without a file
        {"-900", "1500", {150, 100}}, {"1500", "0", {100, 155}},   {"1500", "-15", {100, 155}},
        {"0", "0", {150, 155}},       {"1500", "1200", {100, 80}},
    };
    for (const auto& saved : cases) {
        writeIni(QByteArray("[FormPosition]\nLeft=") + saved.left + "\nTop=" + saved.top +
                 "\nWidth=10500\nHeight=6750\n[spList_ColsWidth]\n2=20\n");
        auto& shown = ui::window<ListWindow>();
        // The checks run inside showModal, which returns only once the handler has closed the
        // window.
        prompts.expectWindow<ListWindow>([&](ListWindow&) {
            EXPECT_EQ(QRect(shown.pos(), shown.size()), QRect(saved.shownAt, QSize(700, 450)))
                << saved.left << ' ' << saved.top;
            // A place that is not used must not cost the rest of the file, here a column width.
            EXPECT_EQ(shown.list->columnWidth(W::Product), 20);
            shown.close();
        });
        shown.showModal(&owner);
    }

    // A window of the back office is centred on the screen as it is shown.
    writeIni("[FormPosition]\nLeft=0\nTop=1500\nWidth=10500\n");
    auto& styled = ui::window<StyledList>();
    styled.open();
    // The screen of the tests is 1024 wide, so the centre across is 162; the stored top of 1500
    // still counts as 100.
    EXPECT_EQ(styled.pos(), QPoint((1024 - 700) / 2, 100));
    styled.close();

    // A place that the opener gives wins over the design, as over the file.
    writeIni("[FormPosition]\nLeft=0\nTop=1500\n");
    auto& placed = ui::window<ListWindow>();
    placed.move(30, 40);
    prompts.expectWindow<ListWindow>([&](ListWindow&) {
        EXPECT_EQ(placed.pos(), QPoint(30, 40));
        placed.close();
    });
    placed.showModal(&owner);
}

TEST_F(GridToolsTest, ColumnsAreHiddenAndOrderedByTheirIds) {
    writeIni("[spList_FILEDHIDE_INIT]\nprice=1\n[spList_ColsLocation]\ncustomer=3\n[spList_ColsWidth]\nqty=20\n");
    auto& chooser = openWindow<FrmSprRPTCol>();
    chooser.SetParam(*window, *list, FrmSprRPTCol::Mode::HiddenColumns);
    auto& entries = control<QListWidget>(chooser, "List1");
    ASSERT_EQ(entries.count(), 3);
    // Ticking the second entry hides the product column; the price is already hidden by the file
    // above.
    entries.item(1)->setCheckState(Qt::Checked);
    click(chooser, "cmdSave");

    LoadFormIni(*window, {.byId = true});
    // Customer has moved from first to third place and takes no width or hiding from its old
    // number. The row text includes hidden columns, and the amount is still 2 x 1,000 although the
    // quantity now stands in column 2.
    EXPECT_EQ(rowText(*list, 1), "콜라|2|가게|1,000|2,000");
    // Columns 1 and 4, now product and price, are hidden.
    EXPECT_EQ(list->shownColumns(), (std::vector{2, 3, 5}));
    // The width stored for qty has followed that column from place 3 to place 2.
    EXPECT_EQ(list->columnWidth(2), 20);
}

TEST_F(GridToolsTest, ReportColumnsAreSavedAndUnsavedTicksAreAskedAbout) {
    addGridTools(*window, *list, {.reportColumnsItem = true});
    // A column hidden in the list is not offered for the report, so the first entry of the chooser
    // is the product, column 2.
    list->setColumnHidden(W::Customer, true);
    prompts.expectMenu("보고서");
    prompts.expectWindow<FrmSprRPTCol>([this](FrmSprRPTCol& chooser) {
        control<QListWidget>(chooser, "List1").item(0)->setCheckState(Qt::Unchecked);
        // Answering No keeps the chooser open with its changed tick, so that it can still be
        // saved.
        prompts.expectNo("그래도, 닫으시겠습니까?");
        click(chooser, "cmdClose");
        prompts.expectMessage("저장을 완료하였습니다.");
        click(chooser, "cmdSave");
    });
    openGridMenu(*list);

    const settings::IniFile ini(iniPath);
    // The keys are column numbers, without the hidden 1. The unticked column 2 is stored as 0 and
    // column 3 as 1.
    EXPECT_EQ(ini.keys("spList_RPTCOL").join(""), "2345");
    EXPECT_EQ(ini.read("spList_RPTCOL", "2") + ini.read("spList_RPTCOL", "3"), "01");
}

TEST_F(GridToolsTest, SubtotalViews) {
    // The five sales become eight rows: subtotals at 3 and 7 and the total at 8. The middle
    // customer has a single sale, row 4, and gets no subtotal.
    appendTotals(*list, W::Customer);
    InsertSubTotal(*list, {.labelColumn = W::Product});
    choose("【소계】숨김");
    // By default choosing the entry again leaves the subtotals hidden; it does not bring them
    // back.
    choose("【소계】숨김");
    EXPECT_EQ(list->shownRows(), (std::vector{1, 2, 4, 5, 6, 8}));
    choose("소계만");
    EXPECT_EQ(list->shownRows(), (std::vector{3, 7, 8}));
    // This view is a switch: the second choice shows all eight rows, those hidden by the earlier
    // entry included.
    choose("소계만");
    EXPECT_EQ(list->shownRows().size(), 8);

    // With this option the hiding entry becomes a switch too, so two choices leave all rows shown.
    addGridTools(*window, *list, {.togglesSubtotals = true});
    choose("【소계】숨김");
    choose("【소계】숨김");
    EXPECT_EQ(list->shownRows().size(), 8);
}

TEST_F(GridToolsTest, SeparatorRowsReplaceTheEarlierOnes) {
    choose("구분선", {"2"});
    prompts.expectMenu("구분선");
    // A refused answer brings its message and then the box again: x is no number and 1 is too
    // small. 2.6 is rounded to 3.
    expectAnswer("x");
    prompts.expectMessage("숫자가 아닙니다");
    expectAnswer("1");
    prompts.expectMessage("범위를 벗어났습니다");
    expectAnswer("2.6");
    openGridMenu(*list);
    // Row 2 was coloured by the first choice and must be white again, or both spacings would show
    // together.
    EXPECT_EQ(list->cellStyle(2, W::Price).back, QColor(Qt::white));
    EXPECT_EQ(list->cellStyle(3, W::Price).back, QColor(Qt::green));
}

TEST_F(GridToolsTest, KeysHideAndShowRows) {
    list->setActiveRow(2);
    press(Qt::CTRL | Qt::Key_E);
    // With Shift the key must not open the find window, for which nothing is queued here.
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    EXPECT_TRUE(list->isRowHidden(2));
    press(Qt::Key_Down);
    press(Qt::CTRL | Qt::Key_W);
    EXPECT_FALSE(list->isRowHidden(2));
}

TEST_F(GridToolsTest, FindGoesFromMatchToMatchAndRemembersItsText) {
    prompts.expectWindow<FrmFindInSpread>([this](FrmFindInSpread& find) {
        fill(find, "txtFindWd", "콜\n");
        EXPECT_EQ(list->activeCell(), (CellAddress{1, W::Product}));
        // Searching again goes on from the active cell, from the match in row 1 to the one in row
        // 5.
        type("\n");
        EXPECT_EQ(list->activeCell(), (CellAddress{5, W::Product}));
        fill(find, "txtFindWd", "우유\n");
        press(Qt::Key_Escape);
    });
    press(Qt::CTRL | Qt::Key_F);

    prompts.expectWindow<FrmFindInSpread>([this](FrmFindInSpread& find) {
        EXPECT_EQ(control<QLineEdit>(find, "txtFindWd").text(), "우유");
        // The only match is the cell that the first search left active, and the active cell does
        // not count as a find.
        prompts.expectMessage("일치하는 데이터가 없습니다.");
        click(find, "cmdFind");
        click(find, "cmdClose");
    });
    press(Qt::CTRL | Qt::Key_F);
}

TEST_F(GridToolsTest, SearchOrder) {
    // The hidden column holds 9 and 900, which the cases below must pass over.
    list->setColumnHidden(W::Price, true);
    constexpr auto down = GridSearch::Direction::DownColumns;
    const struct {
        CellAddress from;
        GridSearch search;
        ColumnLimits limits;
        CellAddress found;
    } cases[] = {
        {{2, 1}, {"9"}, {}, {2, W::Amount}}, // past the hit in the hidden column
        {{2, 5}, {"9"}, {}, {3, W::Amount}},         {{2, 5}, {.text = "9", .wholeCell = true}, {}, {}},
        {{1, 1}, {"4,5"}, {}, {4, W::Amount}},       {{3, 3}, {"1", down}, {}, {5, W::Quantity}},
        {{5, 5}, {"1", down}, {}, {2, W::Quantity}}, {{1, 1}, {"2"}, {.first = 4}, {1, W::Amount}},
        {{1, 1}, {"900"}, {.last = 4}, {}},
    };
    for (const auto& [from, search, limits, found] : cases)
        EXPECT_EQ(findNextCell(*list, from, search, limits).value_or(CellAddress()), found) << search.text;
}

} // namespace
