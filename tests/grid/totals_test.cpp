/*
 * Checks the sums of a grid: the strip of totals under a list, grand total rows, and the subtotal
 * rows that InsertSubTotal puts after groups of equal keys. Most tests share a window with five
 * sales whose quantities add up to 8 and amounts to 8,409, and they compare whole columns as text
 * joined by bars. A grand total is added before the subtotals, so the tests also show that it does
 * not count them. The later tests cover editing, deleting, colours and filling a list from a
 * query.
 */
#include "grid/totals.h"

#include "grid/editing.h"
#include "grid/list_window.h"
#include "grid/subtotals.h"
#include "platform/db/db.h"
#include "platform/settings/store.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

namespace {

using W = ListWindow;

struct TotalsTest : AppTest {
    TotalsTest() { window.addSales(); }

    ListWindow& window = openWindow<ListWindow>();
    Sheet& list = *window.list;
};

TEST_F(TotalsTest, AnEditUpdatesTheRowAndTheTotalsStripAtOnce) {
    list.setSelectionMode(Sheet::Selection::Cell);
    EXPECT_EQ(rowText(*window.totals, 1), "[합 계]||8||8,409");
    clickCell(list, 1, W::Quantity);
    // The quantity goes from 2 to 5 at a price of 1,000, so the amount becomes 5,000 and the strip
    // gains 3 and 3,000.
    type("5\n");
    EXPECT_EQ(list.displayText(1, W::Amount), "5,000");
    EXPECT_EQ(rowText(*window.totals, 1), "[합 계]||11||11,409");
    list.clearRows();
    EXPECT_EQ(rowText(*window.totals, 1), "[합 계]||0||0");
}

TEST_F(TotalsTest, AColumnGrowsToHoldItsSum) {
    const double designed = list.columnWidth(W::Quantity);
    list.setValue(1, W::Quantity, 12);
    EXPECT_EQ(list.columnWidth(W::Quantity), designed);
    list.setValue(1, W::Quantity, 987'654'321'000.0);
    EXPECT_GT(list.columnWidth(W::Quantity), designed);
}

TEST_F(TotalsTest, TheStripStaysLinedUpWithItsList) {
    // The many rows and the widened column make the list scroll, and the strip must follow it
    // sideways. The check against the list's width makes sure that the amount column really is in
    // view when the two are compared.
    list.setRowCount(1000);
    list.setColumnHidden(W::Product, true);
    dragColumnEdge(list, W::Customer, 500);
    list.setActiveCell(1, W::Amount);
    settle();
    const QRect above = list.cellRect(1, W::Amount);
    const QRect below = window.totals->cellRect(1, W::Amount);
    EXPECT_LT(above.right(), list.width());
    EXPECT_EQ(below.left(), above.left());
    EXPECT_EQ(below.width(), above.width());
}

TEST_F(TotalsTest, SumFormulasCoverEveryOtherRowAndSurviveASort) {
    SetSumRowFormula(list, W::Quantity, W::Product);
    list.sortByColumn(W::Price, Qt::AscendingOrder);
    // After the sort, row 2 is the one priced 900 with quantity 1. Raising it to 11 makes the sum
    // 1 + 11 + 2 + 1 + 3 = 18.
    list.setValue(2, W::Quantity, 11);
    EXPECT_EQ(columnText(list, W::Product), "18||||");

    // The total row is put first, in the middle and last. Its sum must take in the rows on both
    // sides of it but not itself, and it is removed again so that the next round starts from five
    // rows.
    for (const std::optional<int> place : {std::optional(1), std::optional(3), std::optional<int>()}) {
        AddGrandTotalRow(list, W::Customer, {.row = place});
        SetColSumFormula(list, W::Price, place);
        const int row = place.value_or(6);
        EXPECT_EQ(list.text(row, W::Customer) + list.text(row, W::Price), "[합 계]4409");
        EXPECT_TRUE(list.cellStyle(row, W::Quantity).locked);
        list.removeRows(row);
    }
    // Row 6 does not exist in a list of five, so no row is added.
    AddGrandTotalRow(list, W::Customer, {.row = 6});
    EXPECT_EQ(list.rowCount(), 5);
}

TEST_F(TotalsTest, SubtotalsCloseGroupsAndStayRightAfterASort) {
    AddGrandTotalRow(list, W::Customer);
    SetColSumFormula(list, W::Quantity);
    SetColSumFormula(list, W::Amount);
    // The single row of the second customer gets no subtotal. The grand total stays 8,409 and does
    // not take in 2,009 and 5,500.
    InsertSubTotal(list, {.keyColumn = W::Customer, .labelColumn = W::Product});

    EXPECT_EQ(columnText(list, W::Product), "콜라|껌|[소 계]|우유|빵|콜라|[소 계]|");
    EXPECT_EQ(columnText(list, W::Amount), "2,000|9|2,009|900|4,500|1,000|5,500|8,409");
    EXPECT_TRUE(list.mergesUpward(2, W::Customer));
    EXPECT_EQ(list.cellStyle(3, W::Price).back, QColor(224, 255, 224));

    // A click on the heading sorts the rows within their groups, while the subtotals and the total
    // keep their places.
    clickCell(list, 0, W::Amount);
    EXPECT_EQ(columnText(list, W::Amount), "9|2,000|2,009|900|1,000|4,500|5,500|8,409");
    clickCell(list, 0, W::Amount);
    EXPECT_EQ(columnText(list, W::Amount), "2,000|9|2,009|900|4,500|1,000|5,500|8,409");
    SetColSumFormula2(list, W::Amount);
    EXPECT_EQ(list.number(8, W::Amount), 8409);
}

TEST_F(TotalsTest, SubtotalVariants) {
    // One group under a grand total gets no subtotal, as it would repeat the total. Rows keyed
    // [전기이월] get none either. A key of eight characters is cut to seven in its label. A carried
    // column shows the group's last value in place of its sum, so the total there is 2 + 4 = 6.
    const struct {
        QStringList keys;
        bool withTotal;
        Subtotals options;
        const char* labels;
        const char* sums;
    } cases[] = {
        {{"A", "A", "A"}, true, {}, "a|b|a|", "1|2|3|6"},
        {{"A", "A", "A"}, false, {}, "a|b|a|[소 계]", "1|2|3|6"},
        {{"MART", "mart", "Mart", "B"}, true, {}, "a|b|a|[소 계]|b|", "1|2|3|6|4|10"}, // as the engine orders texts
        {{"[전기이월]", "[전기이월]", "B", "B"}, true, {}, "a|b|a|b|[소 계]|", "1|2|3|4|7|10"},
        {{"A", "A", "B", "B"},
         false,
         {.cumulative = true, .spacer = true},
         "a|b|[소 계]|[누 계]||a|b|[소 계]|[누 계]|",
         "1|2|3|3||3|4|7|10|"},
        {{"12345678", "B"},
         true,
         {.alternativeLabelColumn = 1, .oneRowGroups = true},
         "a|[1234567계]|b|[B계]|",
         "1|1|2|2|3"},
        {{"A", "B", "B", "B"},
         true,
         {.itemCountColumn = W::Product},
         "a|b|a|b|[소 계] 품목 가짓수 : 2|[총] 품목 가짓수 : 2",
         "1|2|3|4|9|10"},
        {{"A", "A", "B", "B"}, true, {.carriedColumns = {W::Quantity}}, "a|b|[소 계]|a|b|[소 계]|", "1|2|2|3|4|4|6"},
    };
    for (auto [keys, withTotal, options, labels, sums] : cases) {
        list.clearRows();
        // Quantities run 1, 2, 3 and so on, and the products alternate between a and b, so there
        // are at most two kinds to count.
        for (int i = 0; i < keys.size(); ++i)
            list.appendRow({keys[i], i % 2 ? "b" : "a", i + 1});
        if (withTotal)
            appendTotals(list, W::Customer);
        options.labelColumn = W::Product;
        InsertSubTotal(list, options);
        EXPECT_EQ(columnText(list, W::Product), labels);
        EXPECT_EQ(columnText(list, W::Quantity), sums);
    }
}

TEST_F(TotalsTest, ASecondPassAddsInnerSubtotalsWithoutCountingTheOuterOnes) {
    list.clearRows();
    for (const char* key : {"A1", "A1", "A2", "B2", "B2"})
        list.appendRow({QString(key[0]), QString(key[1]), 1});
    appendTotals(list, W::Customer);
    InsertSubTotal(list, {.labelColumn = W::Price, .label = "[분류계]", .fillKey = true, .pageBreaks = true});
    // After the first pass, row 5 is the first row of group B and row 8 is the grand total. The
    // break belongs before a new group and not before the total.
    EXPECT_TRUE(list.hasPageBreakBefore(5));
    EXPECT_FALSE(list.hasPageBreakBefore(8));

    // The last row of A and the rows of B share the product key 2, but the outer subtotal between
    // them ends the group. The inner sum is therefore 1 + 1 = 2 and not 3.
    InsertSubTotal(list, {.keyColumn = W::Product, .labelColumn = W::Price});
    EXPECT_EQ(columnText(list, W::Price), "||[소 계]||[분류계]|||[소 계]|[분류계]|");
    EXPECT_EQ(columnText(list, W::Quantity), "1|1|2|1|3|1|1|2|2|5");
    EXPECT_EQ(list.text(5, W::Customer), "A");
}

TEST_F(TotalsTest, ARefusedEditIsUndoneAndLeavesNoColour) {
    list.setSelectionMode(Sheet::Selection::Cell);
    QObject::connect(&list, &Sheet::editEnded, [&](const CellEdit& edit) { ReallyEdit(list, edit); });
    clickCell(list, 2, W::Quantity);
    prompts.expectNo("정말 수정하시겠습니까?\n이전 데이터: 1");
    type("7\n");
    // The old value asked about is 1 again and not 7, which shows that the refused edit was undone
    // before the next one began.
    prompts.expectYes("이전 데이터: 1");
    type("8\n");
    EXPECT_EQ(columnText(list, W::Quantity), "2|1|8|3|1");
    EXPECT_EQ(list.cellStyle(2, W::Quantity).back, QColor(243, 249, 251));
}

TEST_F(TotalsTest, DeletingARowShrinksToTheDataOrKeepsTheCount) {
    list.setActiveRow(2);
    // Without shrinking, the deleted row leaves an empty one at the end, so the count stays at
    // five. The second call shrinks, which takes that empty row away too and leaves three.
    EXPECT_EQ(DeleteSpreadRow(list, {.notify = false, .shrink = false}), 2);
    EXPECT_EQ(columnText(list, W::Product), "콜라|우유|빵|콜라|");
    prompts.expectNotice("자료를 삭제하였습니다.");
    DeleteSpreadRow(list, {.row = 1});
    EXPECT_EQ(columnText(list, W::Product), "우유|빵|콜라");
}

TEST_F(TotalsTest, TheEvenRowColourIsASetting) {
    // A text that is not a number falls back to the default colour. The number 255 gives red, so
    // red is in the lowest byte.
    settings::shared().write("Config", "그리드짝수줄배경색", "abc");
    EXPECT_EQ(GetEvenRowColor(), QColor(243, 249, 251));
    settings::shared().write("Config", "그리드짝수줄배경색", 255);
    CommonSpreadDesign(list, {.clearRows = false});
    EXPECT_EQ(list.cellStyle(2, W::Price).back, QColor(Qt::red));
}

// A long list is read in parts at once. A group that goes on across the edges of the parts gets, to the last bit, the
// sums that one pass in the order of its rows gives, as it does where a formula keeps the list to one pass; its rows
// spell its key in either case.
TEST(LongSubtotals, AreThoseOfOnePass) {
    constexpr int rows = 20'000;
    const auto subtotals = [](bool withFormula) {
        CellTable table;
        table.setColumnCount(3);
        table.setRowCount(rows);
        for (int row = 1; row <= rows; ++row) {
            // The first key has 2,499 rows and the next seven have 2,500, which leaves row 20,000
            // alone with the ninth.
            const QString key(QChar(u'a' + row / 2'500)); // runs that cross the edges of the parts
            table.setValue(row, 1, row % 2 ? key.toUpper() : key);
            table.setValue(row, 2, 0.1 * (row % 7) + 1e-3 * row); // sums whose last bits tell their order
        }
        if (withFormula)
            table.setFormula(1, 3, "SUM(R1C2:R2C2)");
        InsertSubTotal(table, {.keyColumn = 1, .labelColumn = 3, .sumColumns = {2}});
        std::vector<std::pair<QString, double>> found;
        for (int row = 1; row <= table.rowCount(); ++row) {
            // The key is read from the row above, which belongs to the group just closed.
            if (table.rowKind(row) == RowKind::Subtotal)
                found.emplace_back(table.text(row - 1, 1), table.number(row, 2));
        }
        return found;
    };
    const std::vector<std::pair<QString, double>> parted = subtotals(false);
    EXPECT_EQ(parted.size(), 8); // the last key has one row, which gets none
    // The doubles are compared exactly, with no tolerance, so adding in another order would show.
    EXPECT_EQ(parted, subtotals(true));
}

using FillTest = ShopTest;

TEST_F(FillTest, FillsByFieldNamesAndKeepsTheCursorsRow) {
    Sheet& list = *openWindow<ListWindow>().list;
    const db::Recordset records =
        db::query("SELECT 1200 price, '007' customer, 2.0 qty, 'x' note UNION ALL SELECT NULL, 'B', -1, 'y'");
    const auto addNote = [&](int row, const db::Row& record) { list.setValue(row, W::Product, record["note"]); };
    // The query gives two records. A cursor on row 2 stays there, while one on row 3 has lost its
    // row and goes to the first.
    for (const auto& [before, after] : {std::pair(2, 2), std::pair(3, 1)}) {
        list.setRowCount(3);
        list.setActiveRow(before);
        fillSheet(list, records, addNote);
        EXPECT_EQ(list.activeRow(), after);
    }
    // The values find their columns by name although the query has them in another order, and the
    // customer keeps its leading zeros. A missing price stays blank and makes the amount 0.
    EXPECT_EQ(rowText(list, 1), "007|x|2|1,200|2,400");
    EXPECT_EQ(rowText(list, 2), "B|y|-1||0");
}

} // namespace
