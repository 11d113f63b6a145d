/*
 * Checks the table behind the grids without opening a window. CellValue holds a number, a text or
 * nothing, and its copies share their letters through a count, which several tests strain by
 * copying, moving and dropping cells in different orders. CellTable lays formats, formulas,
 * merging and row kinds over such cells, and these must stay attached to the right cells when rows
 * or columns are inserted, removed, moved or sorted. Rows and columns count from 1, and results
 * are mostly compared as texts joined by bars.
 */
#include "platform/sheet/cell_table.h"

#include "platform/db/value.h"
#include "platform/system/error.h"
#include "platform/system/parts.h"
#include "support/printers.h"
#include "support/sheet_drivers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

struct CellTableTest : testing::Test {
    // The first row sets the width unless a larger one is given, so there must be at least one
    // row. Shorter rows leave their last cells empty.
    void fill(const std::vector<std::vector<CellValue>>& rows, int columns = 0) {
        table.setColumnCount(std::max(columns, int(rows.front().size())));
        for (const auto& row : rows)
            table.appendRow(row);
    }

    CellTable table;
};

TEST_F(CellTableTest, NumbersAreShownFormattedAndReadPlain) {
    fill({{-1234567.555, "1200", 0.256, "0012", "합계"}});
    // The later column formats override this one for their columns. Number texts are formatted
    // like numbers, so "1200" becomes 1,200.00, while 합계 is shown as it is.
    table.formatAll({.type = CellType::Number, .decimals = 2, .separators = true, .redNegatives = true});
    table.formatColumn(3, {.type = CellType::Percent, .decimals = 1});
    table.formatColumn(4, {.type = CellType::Text});

    EXPECT_EQ(rowText(table, 1), "-1,234,567.56|1,200.00|25.6%|0012|합계");
    // The plain text keeps the third decimal that the display rounds away.
    EXPECT_EQ(table.text(1, 1), "-1234567.555");
    EXPECT_EQ(table.cellStyle(1, 1).fore, QColor(Qt::red));
    // Positions outside the table read as empty text instead of failing.
    EXPECT_EQ(table.text(2, 1) + table.text(1, 9) + table.text(-1, -1), "");
}

// A cell tells a number from a text and from nothing by itself; zero, NaN and "0" are none of the others.
TEST(CellValueTest, TellsNumbersTextsAndNothingApart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<CellValue> cells{CellValue(), CellValue(""),         0, -0.0, 0.5, "0", "abc",
                                       nan,         CellValue(db::Value())};
    // Both lists run parallel to the cells above. The text "0" is false in each: it is neither a
    // number nor empty.
    const std::vector<bool> numbers{false, false, true, true, true, false, false, true, false};
    const std::vector<bool> empties{true, true, false, false, false, false, false, false, true};
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(cells[cell].isNumber(), numbers[cell]);
        EXPECT_EQ(cells[cell].isEmpty(), empties[cell]);
    }
    EXPECT_EQ(CellValue(), CellValue(""));
    EXPECT_EQ(CellValue(0), CellValue(-0.0));
    EXPECT_NE(CellValue(0), CellValue());
    EXPECT_NE(CellValue(0), CellValue("0"));
    // NaN differs from itself, as floating-point comparison has it, so a cell holding it never
    // equals another.
    EXPECT_NE(CellValue(nan), CellValue(nan));
    EXPECT_EQ(CellValue(db::Value(2.5)).wholeTextAsNumber(), 2.5);
    EXPECT_EQ(CellValue("").wholeTextAsNumber(), std::nullopt);
    // Reading a number from a text skips the thousands separator.
    EXPECT_EQ(CellValue("1,200").number(), 1200);
}

// Copies of a cell share its letters, and each gives its share back, however it was made: a literal's letters, a
// text cut at a NUL, copies counted ahead and taken in any number. A share left behind is a leak, which the sanitized
// build reports.
TEST(CellValueTest, SharesTextsAndGivesEveryShareBack) {
    QString text = QString::fromUtf8("고등어 1손");
    {
        CellValue cell(text);
        text[0] = u'x'; // the cell holds letters of its own
        CellValue assigned;
        assigned = cell;
        const CellValue moved = std::move(assigned);
        // isCopyOf asks whether the letters are shared, not whether the texts are equal. The cell
        // built separately from the same words below is equal but no copy.
        EXPECT_TRUE(moved.isCopyOf(cell));
        EXPECT_EQ(moved.textView().data(), cell.textView().data());
        EXPECT_EQ(moved.text(), QString::fromUtf8("고등어 1손"));
        EXPECT_EQ(moved, CellValue(QString::fromUtf8("고등어 1손")));
        EXPECT_NE(moved, CellValue(QString::fromUtf8("고등어 2손")));
        EXPECT_FALSE(moved.isCopyOf(CellValue(QString::fromUtf8("고등어 1손"))));
        // A number is read from the start of the text, and the unit after it is ignored.
        EXPECT_EQ(CellValue(QString::fromUtf8("12.5킬로")).number(), 12.5);
        // Three copies are taken against none, too few and too many counted ahead. With five, the
        // two left over must be given back.
        for (const qsizetype counted : {0, 2, 5}) {
            SCOPED_TRACE(counted);
            CellCopies copies(cell, counted);
            std::vector<CellValue> taken;
            for (int copy = 0; copy < 3; ++copy)
                taken.push_back(copies.take());
            // The remaining shares pass to the new holder, and the emptied one must not give them
            // back a second time.
            CellCopies moved = std::move(copies);
            for (const CellValue& copy : taken) {
                EXPECT_TRUE(copy.isCopyOf(cell));
                EXPECT_EQ(copy.text(), QString::fromUtf8("고등어 1손"));
            }
        }
        // A number has no letters to share, so there is nothing to count or give back here.
        const CellCopies ofNumber(CellValue(2.5), 3);
    }

    std::optional<CellValue> source{QString::fromUtf8("오래 사는 사본")};
    const CellValue copy = *source;
    source.reset();
    EXPECT_EQ(copy.text(), QString::fromUtf8("오래 사는 사본")); // a copy outlives its source

    EXPECT_EQ(CellValue(QStringLiteral("리터럴")).text(), "리터럴");
    // The explicit length of seven bytes, three for each Korean letter and one for the NUL,
    // carries the text past the NUL. The cell then keeps what stands before it, which may be
    // nothing.
    EXPECT_EQ(CellValue(QString::fromUtf8(QByteArray("앞\0뒤", 7))).text(), "앞");
    EXPECT_TRUE(CellValue(QString::fromUtf8(QByteArray("\0뒤", 4))).isEmpty());
    EXPECT_EQ(CellValue(QString::fromUtf8("긴 이름").mid(2)).text(), "이름");
}

// Report threads copy and free cells at once: copies of one text, made and dropped on several threads together,
// keep its letters until the last is gone, and free them once. A count that races shows as a read of freed letters
// or a leak in the sanitized build.
TEST(CellValueTest, CopiesOnManyThreadsAtOnceShareOneCount) {
    // The first two cells share one buffer and the third has its own, so both ways of holding
    // letters are copied concurrently.
    std::vector<CellValue> made = CellValue::ofTexts({"고등어", "A-01"});
    made.emplace_back(QString::fromUtf8("대구 1마리"));
    std::vector<CellValue> kept(4);
    sys::inParts(kept.size(), 1, [&](size_t first, size_t end) {
        // Each part writes its own element of kept, so the threads share nothing but the cells
        // they copy.
        for (size_t part = first; part < end; ++part) {
            std::vector<CellValue> copies;
            for (int round = 0; round < 100'000; ++round) {
                const CellValue& source = made[size_t(round) % made.size()];
                copies.push_back(source);
                // Two shares are counted and one is taken, so the other goes back at the end of
                // the round.
                CellCopies counted(source, 2);
                copies.push_back(counted.take());
                // Two copies a round empty the vector after every 30 rounds. The last clearing
                // follows round 99,989, and the next copy is of made[0] because 99,990 is
                // divisible by three. The ten rounds left keep front() valid and make it 고등어;
                // another number of rounds or another limit can break either.
                if (copies.size() >= 60)
                    copies.clear();
            }
            kept[part] = copies.front();
        }
    });
    // Drops the sources, so the kept cells alone hold the letters they are read from.
    made.clear();
    for (const CellValue& cell : kept)
        EXPECT_EQ(cell.text(), "고등어");
}

// Cells made together share one buffer of letters: each reads as its own text, whatever its letters, and the buffer
// lives for as long as any of them does.
TEST(CellValueTest, CellsMadeTogetherReadAsTheirOwnTexts) {
    // The list below holds views, so these bytes need a variable that outlives them.
    const QByteArray korean = QString::fromUtf8("고등어 1손").toUtf8();
    const std::vector<QByteArrayView> texts{"A-01", "", korean, QByteArrayView("앞\0뒤", 7), "a-01", "12.5"};
    std::vector<CellValue> cells = CellValue::ofTexts(texts);
    ASSERT_EQ(cells.size(), texts.size());
    EXPECT_EQ(cells[0].text(), "A-01");
    EXPECT_TRUE(cells[1].isEmpty());
    EXPECT_EQ(cells[2], CellValue(QString::fromUtf8("고등어 1손")));
    EXPECT_EQ(cells[3].text(), QString::fromUtf8("앞"));
    // Equality of cells minds the case, unlike the sorting of texts.
    EXPECT_NE(cells[0], cells[4]);
    EXPECT_EQ(cells[5].number(), 12.5);
    EXPECT_TRUE(CellValue::ofTexts({"", ""})[1].isEmpty());

    // A copy of one cell has to keep the whole shared buffer alive once the others are gone.
    const CellValue last = cells[4];
    cells.clear();
    QString taken = last.text();
    // Changing the text that was handed out must not reach the cell's letters.
    taken += "x";
    EXPECT_EQ(last.text(), "a-01");
}

// The narrower format wins: cell over row, row over column, column over the whole table, with the
// stripes showing where none of them sets a background. Clearing the rows drops the row and cell
// formats.
TEST_F(CellTableTest, FormatsAreLayeredAndThoseOfColumnsOutliveTheRows) {
    fill({{1, 2}, {3, 4}});
    table.setStripes(Qt::white, Qt::cyan);
    table.formatAll({.locked = true});
    table.formatColumn(2, {.back = Qt::gray, .locked = false});
    table.formatRow(1, {.back = Qt::green});
    table.formatCell(1, 1, {.back = Qt::blue});

    EXPECT_EQ(table.cellStyle(1, 1).back, QColor(Qt::blue));
    EXPECT_EQ(table.cellStyle(1, 2).back, QColor(Qt::green));
    EXPECT_EQ(table.cellStyle(2, 1).back, QColor(Qt::cyan));

    table.clearRows();
    table.appendRow();
    EXPECT_TRUE(table.cellStyle(1, 1).locked);
    EXPECT_FALSE(table.cellStyle(1, 2).locked);
    EXPECT_EQ(table.cellStyle(1, 2).back, QColor(Qt::gray));
}

TEST_F(CellTableTest, EvaluatesFormulas) {
    fill({{6, 3, 0, "이름"}, {4, 1}}, 5);
    // Row 1 holds 6, 3, 0 and a text, row 2 holds 4 and 1. Dividing by zero gives an empty text,
    // and a sum skips the text. A range may run past the last row: 6 + 4 + 1 is 11. A reversed
    // range sums to 0, and a formula that refers to its own cell reads it as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"RC1+RC2", "9"},        {"RC1*RC2", "18"},          {"RC1/RC2", "2"},
        {"RC1/RC3", ""},         {"SUM(RC1:RC4) -RC2", "6"}, {"SUM(R1C1:R2C1)+SUM(R2C2:R9C2) ", "11"},
        {"SUM(R1C1:R0C1)", "0"}, {"-(RC1-RC2)*2+1", "-5"},   {"RC5+1", "1"},
    };
    for (const auto& [formula, result] : cases) {
        table.setFormula(1, 5, formula);
        EXPECT_EQ(table.text(1, 5), result) << formula;
    }
    for (const char* nonsense : {"", "RC1+", "SUM(RC1", "A1"})
        EXPECT_THROW(table.setFormula(1, 5, nonsense), Error) << nonsense;
}

TEST_F(CellTableTest, FormulasStayLiveUntilOverwrittenOrFrozen) {
    fill({{2, 10, 99}, {3, 10}, {4, 10}});
    // Replaces the 99 and also reaches rows appended later. Row 2 is then overwritten and row 3
    // frozen at 4 * 10, so the change of the second column to 100 moves rows 1 and 4 only.
    table.setColumnFormula(3, "RC1*RC2");
    table.appendRow({5, 10});
    table.setValue(2, 3, 7);
    table.freezeFormulas(3);
    for (int row = 1; row <= 4; ++row)
        table.setValue(row, 2, 100);
    EXPECT_EQ(columnText(table, 3), "200|7|40|500");
}

TEST_F(CellTableTest, FormulasFollowTheirCells) {
    fill({{1}, {2}, {4}, {}}, 2);
    table.setFormula(4, 1, "SUM(R1C1:R3C1)");
    // Inserting inside the summed range widens it: 1 + 8 + 2 + 4 is 15. Removing the 4 and the 1
    // narrows it again to 10.
    table.insertRows(2);
    table.setValue(2, 1, 8);
    EXPECT_EQ(columnText(table, 1), "1|8|2|4|15");
    table.removeRows(4);
    table.removeRows(1);
    // The target is the column to move in front of, counted before the move, so column 1 ends up
    // second.
    table.moveColumns(1, 1, 3);
    EXPECT_EQ(columnText(table, 2), "8|2|10");
}

TEST_F(CellTableTest, MovesBlocksOfColumnsEitherWay) {
    fill({{1, 2, 3, 4, 5, 6, 7, 8}});
    table.setCaption(5, "다섯");
    table.moveColumns(5, 6, 2);
    EXPECT_EQ(rowText(table, 1), "1|5|6|2|3|4|7|8");
    EXPECT_EQ(table.caption(2), "다섯");
    // Moving right also counts the target before the move: in front of 7 puts the block into
    // columns 5 and 6.
    table.moveColumns(2, 3, 7);
    EXPECT_EQ(rowText(table, 1), "1|2|3|4|5|6|7|8");
}

TEST_F(CellTableTest, FormulasSurviveInsertedAndRemovedColumns) {
    fill({{1, 2, 4}}, 5);
    table.setColumnFormula(4, "SUM(RC1:RC3)");
    table.setColumnFormula(5, "RC3");
    // The references shift with their columns and the sum takes in the new ones: 1 + 8 + 2 + 4 is
    // 15. Once the column behind the last formula is removed, it reads 0.
    table.insertColumns(2, 2);
    table.setValue(1, 2, 8);
    EXPECT_EQ(rowText(table, 1), "1|8||2|4|15|4");
    table.removeColumns(4, 2);
    EXPECT_EQ(rowText(table, 1), "1|8||9|0");
}

TEST_F(CellTableTest, SortsWholeRowsAndLeavesTotalsAndTheEntryRowLast) {
    fill({{"나", 1000}, {"가", "9"}, {"라"}, {"다", "1,500"}, {"[합 계]", 2509}, {}}, 3);
    table.setRowKind(5, RowKind::GrandTotal);
    table.setCellTag(2, 0, "tagged");
    table.setFormula(1, 3, "SUM(R1C2:R4C2)");

    // Number texts sort by value, so "9" comes before 1000 and "1,500" after it. The row without a
    // value stays behind the others in both directions, and the tag moves with its row.
    table.sortRows(2, Qt::AscendingOrder);
    EXPECT_EQ(columnText(table, 1), "가|나|다|라|[합 계]|");
    EXPECT_EQ(table.cellTag(1, 0), "tagged");
    table.sortRows(2, Qt::DescendingOrder);
    EXPECT_EQ(columnText(table, 1), "다|나|가|라|[합 계]|");
    // The formula still stands in row 1, where it was set, although 나 has moved to row 2. Its sum
    // does not depend on the order of the four rows.
    EXPECT_EQ(columnText(table, 3), "2509|||||");
}

TEST_F(CellTableTest, SortsTextsInTheEnginesOrder) {
    // ASCII letters without regard to case, every other letter by its code point, as a case-blind column orders them.
    fill({{"éclair"}, {"Éclair"}, {"eclair"}, {"Eclair"}, {"zebra"}, {"Apple"}});
    // Texts equal but for case keep the order they were filled in, so eclair stays ahead of
    // Eclair.
    table.sortRows(1, Qt::AscendingOrder);
    EXPECT_EQ(columnText(table, 1), "Apple|eclair|Eclair|zebra|Éclair|éclair");
}

TEST_F(CellTableTest, RestrictedMergingStaysWithinTheHiddenKey) {
    fill({{"A", 1, "x"}, {"A", 2, "x"}, {"B", 3, "x"}, {"B", 4, "y"}, {"B", 5, "x"}, {"B", 6}, {"B", 7}});
    table.setColumnMerge(1, Merge::Always);
    table.setColumnHidden(1, true);
    // Marks the shown rows that join the one above. Row 3 has the same x as row 2 but another key,
    // so Restricted separates them. Empty cells do not join.
    const auto merges = [this] {
        QString marks;
        for (const int row : table.shownRows())
            marks += table.mergesUpward(row, 3) ? '^' : '.';
        return marks;
    };
    table.setColumnMerge(3, Merge::Always);
    EXPECT_EQ(merges(), ".^^....");
    table.setColumnMerge(3, Merge::Restricted);
    EXPECT_EQ(merges(), ".^.....");
    // With the y hidden, row 5 meets the x of row 3 under the same key and joins it.
    table.setRowHidden(4, true);
    EXPECT_EQ(merges(), ".^.^..");
}

TEST_F(CellTableTest, AKeyColumnEndsMergedBlocksWhereverItIsMoved) {
    fill({{"x", 1}, {"x", 1}, {"x", 2}});
    // Names column 2 as the key, so equal texts still part where it changes from 1 to 2. The link
    // has to follow when either column moves.
    table.setColumnMerge(1, Merge::Always, 2);
    const auto merges = [this](int column) {
        QString marks;
        for (int row = 1; row <= table.rowCount(); ++row)
            marks += table.mergesUpward(row, column) ? '^' : '.';
        return marks;
    };
    EXPECT_EQ(merges(1), ".^.");
    table.moveColumns(2, 2, 1);
    EXPECT_EQ(merges(2), ".^.");
    table.removeColumns(1);
    EXPECT_EQ(merges(1), ".^^") << "without its key";
}

} // namespace
