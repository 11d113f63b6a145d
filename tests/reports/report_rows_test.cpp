#include "reports/frame/report_rows.h"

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

TEST(ReportRows, TextsOrderAsQtOrdersThemCaseBlindThenByCase) {
    // Letters that fold beyond ASCII, signs between the cases, prefixes and differences of case alone, also past the
    // first four and eight letters.
    const QStringList texts{
        "a_",     "aB",     "ab",     "AB",  "Ab",      "a",       "A",          "abc",       "aBc",      "ab_",
        "Z",      "z",      "[",      "`",   "Ä",       "ä",       "äb",         "Äa",        "\u212a",   "k",
        "K",      "ka",     "\u017f", "s",   "S",       "Σ",       "σ",          "ς",         "가나",     "가",
        "Ａ",     "ａ",     "9",      "",    "a\u00e4", "A\u00c4", "ß",          "ss",        "x\u00c4y", "x\u00e4Y",
        "😀",      "\uffff", "abC",    "ABc", "Ж",       "ж",       "жa",         "\u01c4",    "\u01c5",   "\u01c6",
        "\u0130", "i",      "\u0131", "I",   "😀a",      "😁",       "\U0001041c", "\U00010444"};
    const QStringList longer{
        "000123", "000124", "0001230", "00012", "abcdefgh", "abcdefgH", "ABCDEFGHi", "abcdefghI", "abcdefgh_", "abcdÄ",
        "abcdä", "가나다라마", "가나다라마바", "가나다라", "가나다라A", "가나다라a",
        // past the first twenty-four letters, and twelve where a letter needs more than a byte
        "abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwX", "abcdefghijklmnopqrstuvw", "abcdefghijklmnopqrstuvwx_",
        "abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQRSTUVWXy", "가나다라마바사아자차카타", "가나다라마바사아자차카",
        "가나다라마바사아자차카타파", "가나다라마바사아자차카타A", "가나다라마바사아자차카타a"};
    // With a letter beyond the Basic Multilingual Plane, Qt orders them; without, they are folded once each, and
    // where all letters fit in a byte, more of them are compared at once.
    const auto beyondThePlane = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.isSurrogate(); });
    };
    const auto beyondAByte = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.toCaseFolded().unicode() >= 0x100; });
    };
    const QStringList all = texts + longer;
    QStringList inThePlane = all;
    inThePlane.removeIf(beyondThePlane);
    QStringList inBytes = inThePlane;
    inBytes.removeIf(beyondAByte);
    for (const QStringList& set : {all, inThePlane, inBytes}) {
        QStringList expected = set;
        std::ranges::sort(expected, [](const QString& a, const QString& b) {
            const int order = a.compare(b, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a < b;
        });
        std::mt19937 random(7);
        for (int shuffle = 0; shuffle < 5; ++shuffle) {
            ReportRows rows;
            for (const QString& text : set)
                rows.push_back({text});
            // Copies of one text, as a class's name is for its products, and equal texts made apart, with and
            // without capitals.
            rows.push_back(rows[1]);
            rows.push_back(rows[1]);
            QStringList withCopies = expected;
            withCopies.insert(withCopies.indexOf(set[1]), 2, set[1]);
            for (const QString& text : {set[1], set[2]}) {
                rows.push_back({QString(text.constData(), text.size())});
                withCopies.insert(withCopies.indexOf(text), text);
            }
            std::ranges::shuffle(rows, random);
            sortRows(rows, {0});
            EXPECT_EQ(spelled(rows), withCopies) << set.size();
        }
    }
}

} // namespace
