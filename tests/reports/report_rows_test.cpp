#include "reports/frame/report_rows.h"

#include "platform/db/db.h"
#include "support/shop_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

QStringList spelled(const ReportRows& rows) {
    QStringList spelled;
    for (const ReportRow& row : rows) {
        QStringList cells;
        for (const CellValue& cell : row)
            cells << (cell.isNumber() ? QString::number(cell.number()) : cell.text());
        spelled << cells.join('|');
    }
    return spelled;
}

TEST(ReportRows, AreSortedByEachKeyInTurnWhetherOrNotTheyCameInOrder) {
    const struct {
        ReportRows rows;
        std::vector<int> positions;
        QStringList sorted;
    } cases[] = {
        {{{"a", 1}, {"b", 0}, {"c", 2}}, {0}, {"a|1", "b|0", "c|2"}},
        {{{"b", 1}, {"a", 2}}, {0}, {"a|2", "b|1"}},
        {{{"a", 2}, {"a", 1}, {"b", 0}}, {0, 1}, {"a|1", "a|2", "b|0"}},
        {{{"a", 2}, {"a", 1}}, {0}, {"a|2", "a|1"}},
        {{{"b", 1}, {"B", 2}, {"a", 3}}, {0}, {"a|3", "B|2", "b|1"}},
        {{{"x", 5}, {"y", CellValue()}}, {1}, {"y|", "x|5"}},
        {{{"y", CellValue()}, {"x", 5}}, {1}, {"y|", "x|5"}},
        {{{"a", 3, "x"}, {"b", 1, "y"}, {"c", 1, "w"}}, {1, 2}, {"c|1|w", "b|1|y", "a|3|x"}},
        // As the engine's case-blind order: texts that differ in case alone leave it to the next key, and their case
        // counts only where all keys agree without it.
        {{{"B", 2}, {"b", 1}}, {0, 1}, {"b|1", "B|2"}},
        {{{"b", 1, "x"}, {"B", 1, "X"}, {"B", 0, "y"}}, {0, 1, 2}, {"B|0|y", "B|1|X", "b|1|x"}},
        // The engine's order of kinds: Null, numbers, texts.
        {{{5}, {"b"}, {"a"}, {CellValue()}}, {0}, {"", "5", "a", "b"}},
        // Null before "", whatever comes after them.
        {{{db::Value(""), 1}, {CellValue(), 2}, {"a", 0}}, {0, 1}, {"|2", "|1", "a|0"}},
    };
    for (const auto& [rows, positions, sorted] : cases) {
        ReportRows sorting = rows;
        sortRows(sorting, positions);
        EXPECT_EQ(spelled(sorting), sorted);
    }
}

TEST(ReportRows, RowsThatAgreeOnTheFirstKeysAreToldApartByTheRest) {
    // A hundred products of one class, out of order; three share a code, and their names decide, case-blind.
    ReportRows rows;
    QStringList sorted;
    for (int code = 99; code >= 0; --code)
        rows.push_back({"g", QString::number(code).rightJustified(2, '0'), "n"});
    rows.push_back({"g", "07", "B"});
    rows.push_back({"g", "07", "a"});
    for (int code = 0; code < 100; ++code) {
        const QString spelled = QString::number(code).rightJustified(2, '0');
        sorted << (code == 7 ? QStringList{"g|07|a", "g|07|B", "g|07|n"} : QStringList{"g|" + spelled + "|n"});
    }
    sortRows(rows, {0, 1, 2});
    EXPECT_EQ(spelled(rows), sorted);
}

// The rows of a table `keyed (k, v)` with a case-blind column k, as one statement of the engine gives them.
class EngineOrder : public ShopTest {
protected:
    EngineOrder() { db::exec("CREATE TABLE keyed (k COLLATE NOCASE, v)"); }

    static void add(const QList<std::pair<db::Value, db::Value>>& rows) {
        for (const auto& [key, value] : rows)
            db::exec({"INSERT INTO keyed (k, v) VALUES (?, ?)", key, value});
    }
};

TEST_F(EngineOrder, TextsOrderAsTheEnginesCaseBlindColumnThenByCase) {
    // Letters beyond ASCII, which only the engine's ASCII folding leaves apart, signs between the cases, letters above
    // U+D800 within and beyond the Basic Multilingual Plane, prefixes and differences of case alone, also past the
    // first eight bytes.
    const QStringList texts{"a_",
                            "aB",
                            "ab",
                            "AB",
                            "Ab",
                            "a",
                            "A",
                            "abc",
                            "aBc",
                            "ab_",
                            "Z",
                            "z",
                            "[",
                            "`",
                            "Ä",
                            "ä",
                            "äb",
                            "Äa",
                            "\u212a",
                            "k",
                            "K",
                            "ka",
                            "\u017f",
                            "s",
                            "S",
                            "Σ",
                            "σ",
                            "ς",
                            "가나",
                            "가",
                            "Ａ",
                            "ａ",
                            "9",
                            "",
                            "a\u00e4",
                            "A\u00c4",
                            "ß",
                            "ss",
                            "x\u00c4y",
                            "x\u00e4Y",
                            "😀",
                            "\uffff",
                            "abC",
                            "ABc",
                            "Ж",
                            "ж",
                            "жa",
                            "\u01c4",
                            "\u01c5",
                            "\u01c6",
                            "\u0130",
                            "i",
                            "\u0131",
                            "I",
                            "😀a",
                            "😁",
                            "\U0001041c",
                            "\U00010444",
                            "\ue000",
                            "\ud7ff",
                            "Éclair",
                            "éclair",
                            "ÉCLAIR",
                            "eclair",
                            "000123",
                            "000124",
                            "0001230",
                            "00012",
                            "abcdefgh",
                            "abcdefgH",
                            "ABCDEFGHi",
                            "abcdefghI",
                            "abcdefgh_",
                            "abcdÄ",
                            "abcdä",
                            "가나다라마",
                            "가나다라마바",
                            "가나다라",
                            "가나다라A",
                            "가나다라a",
                            "abcdefghijklmnopqrstuvwx",
                            "abcdefghijklmnopqrstuvwX",
                            "abcdefghijklmnopqrstuvw",
                            "abcdefghijklmnopqrstuvwx_"};
    QList<std::pair<db::Value, db::Value>> keyed;
    std::vector<CellValue> cells;
    for (const QString& text : texts) {
        keyed.push_back({text, 1});
        cells.emplace_back(text);
    }
    // Copies of one cell, as a class's name is for its products, and equal texts made apart.
    keyed.push_back({texts[1], 1});
    cells.push_back(cells[1]);
    keyed.push_back({QString(texts[2].constData(), texts[2].size()), 1});
    cells.emplace_back(QString(texts[2].constData(), texts[2].size()));
    add(keyed);
    const QStringList engine = rowsOf("SELECT k FROM keyed ORDER BY k, k COLLATE BINARY");
    std::mt19937 random(7);
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
        ReportRows rows;
        for (const CellValue& cell : cells)
            rows.push_back({cell});
        std::ranges::shuffle(rows, random);
        sortRows(rows, {0});
        EXPECT_EQ(spelled(rows), engine);
    }
}

TEST_F(EngineOrder, RowsAreSummedAndOrderedAsOneStatementGroupsAndOrdersThem) {
    const struct {
        const char* what;
        QList<std::pair<db::Value, db::Value>> rows;
    } cases[] = {
        {"texts beyond ASCII that differ in case are two", {{"Éclair", 1}, {"éclair", 2}, {"Éclair", 4}}},
        {"texts of ASCII that differ in case are one, spelled as last read",
         {{"Pepsi", 1}, {"pepsi", 2}, {"PEPSI", 4}, {"a", 8}, {"pepsi", 16}}},
        {"the same, in other turns", {{"pepsi", 1}, {"PEPSI", 2}, {"Pepsi", 4}}},
        {"numbers come before texts", {{"b", 1}, {5, 2}, {"a", 4}}},
        {"Null and \"\" are two, Null first", {{"", 1}, {db::Value(), 2}, {"", 4}, {"a", 8}}},
        {"a whole number and a real one of its value are one", {{2, 1}, {2.0, 2}, {1.5, 4}}},
    };
    for (const auto& [what, rows] : cases) {
        db::exec("DELETE FROM keyed");
        add(rows);
        ReportRows summed = sumByKeys(db::query("SELECT k, v FROM keyed ORDER BY rowid"), 1);
        sortRows(summed, {0});
        EXPECT_EQ(spelled(summed), spelled(readRows("SELECT k, sum(v) FROM keyed GROUP BY k ORDER BY k"))) << what;
    }
}

} // namespace
