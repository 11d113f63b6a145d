/*
 * Holds the program's own case-blind comparing, ranking, hashing and sorting of values against
 * what the database engine does with a NOCASE column. Each test stores values, reads them back and
 * orders them in C++, then asks the engine to order, group or join the same rows. The expected
 * results thus come from the engine and are not written out by hand. Rows are read by `rowid`, the
 * order of insertion, so that positions in the C++ lists match the stored rows.
 */
#include "platform/db/connection.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"
#include "support/app_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// A table `item (v)` whose column compares without regard to case, and the engine's statements over it.
class TextOrder : public AppTest {
protected:
    // The column has no declared type, so it converts nothing: 5 stays a number and `b` a text.
    TextOrder() { connection.exec("CREATE TABLE item (v COLLATE NOCASE)"); }

    void add(const QList<db::Value>& values) {
        connection.exec("DELETE FROM item");
        for (const db::Value& value : values)
            connection.exec({"INSERT INTO item (v) VALUES (?)", value});
    }

    // Writes Null as `NULL`, so that a mix-up with an empty text shows.
    static QStringList spelled(const std::vector<db::Row>& rows) {
        QStringList spelled;
        for (const db::Row& row : rows)
            spelled << (row[0].isNull() ? "NULL" : row[0].text());
        return spelled;
    }

    db::Connection connection{scratchPath("order.mdb"), "secret", db::Access::Create};
};

TEST_F(TextOrder, ValuesOrderAndGroupAsTheEnginesCaseBlindColumnOrdersAndGroupsThem) {
    // The signs `[`, `_` and the backtick lie between `Z` and `a`, so they sort before the letters
    // only if capitals are folded to small ones. The emoji tells bytes from UTF-16: in UTF-8 it
    // comes after U+E000 and U+FFFF, but its first surrogate, 0xD83D, is below both.
    const struct {
        const char* what;
        QList<db::Value> values;
    } cases[] = {
        {"numbers come before texts", {"b", 5, "a"}},
        {"Null first, and \"\" apart from it", {"", "a", db::Value(), 2.5, "", db::Value()}},
        {"only ASCII letters fold", {"Éclair", "éclair", "eclair", "ECLAIR", "Ä", "ä", "a"}},
        {"code points above U+D800, within and beyond the first plane",
         {"\uffff", "😀", "\ue000", "\ud7ff", "가", "Ａ", "ａ"}},
        {"signs between the cases and prefixes", {"a_", "A", "[", "`", "aB", "Ab", "abcdefgh", "ABCDEFGH_", "abcdefg"}},
    };
    for (const auto& [what, values] : cases) {
        add(values);
        const db::Recordset read = connection.query("SELECT v FROM item ORDER BY rowid");
        // Texts that differ only in case are equal and keep the order they were stored in, hence
        // `rowid` as the engine's second key. Naming no field takes the engine's rows in the order
        // they came.
        EXPECT_EQ(spelled(db::orderedByFields(read, {"v"})),
                  spelled(db::orderedByFields(connection.query("SELECT v FROM item ORDER BY v, rowid"), {})))
            << what;
        // A value that is neither number nor text is Null, which a default `OrderedValue` stands
        // for.
        std::vector<db::OrderedValue> ordered;
        for (int row = 0; row < read.size(); ++row) {
            if (const std::optional<double> number = read.number(row, 0))
                ordered.push_back(db::OrderedValue::ofNumber(*number));
            else
                ordered.push_back(read.isText(row, 0) ? db::OrderedValue::ofText(read.bytes(row, 0))
                                                      : db::OrderedValue());
        }
        // Counts groups, not rows: the six values of the second case make four, with both Nulls in
        // one and both empty texts in another.
        EXPECT_EQ(db::ranksOf(ordered).noCaseCount,
                  connection.value("SELECT count(*) FROM (SELECT v FROM item GROUP BY v)").integer())
            << what;
    }
}

TEST_F(TextOrder, TextsWithANulCompareGroupAndJoinAsTheColumnDoes) {
    // Stored as an outside program stores them: a bound text ends at its first NUL.
    using namespace std::literals;
    // The `sv` suffix keeps the full length of the literal; taken from a plain pointer, `a\0b`
    // would end after the `a`.
    const std::vector<std::string_view> texts{"a\0b"sv, "A\0C"sv, "a\0c"sv, "a\0bc"sv, "a\0"sv,  "a"sv,   "a\x01"sv,
                                              "ab"sv,   "\0"sv,   ""sv,     "\0x"sv,   "B\0a"sv, "b\0"sv, "b"sv};
    connection.exec("DELETE FROM item");
    for (const std::string_view text : texts) {
        // A hex literal carries the NUL through the SQL text: `a\0b` becomes `X'610062'`.
        const QString hex = QString::fromLatin1(QByteArrayView(text).toByteArray().toHex());
        connection.exec(db::Sql::raw("INSERT INTO item (v) VALUES (CAST(X'" + hex + "' AS TEXT))"));
    }
    const db::Recordset read = connection.query("SELECT v FROM item ORDER BY rowid");
    // The values are looked up by row number below, so a lost row has to stop the test here.
    ASSERT_EQ(size_t(read.size()), texts.size());
    ASSERT_EQ(read.bytes(3, 0), QByteArrayView(texts[3])); // read back whole
    std::vector<db::OrderedValue> values;
    for (int row = 0; row < read.size(); ++row)
        values.push_back(db::OrderedValue::ofText(read.bytes(row, 0)));
    const db::Ranks ranks = db::ranksOf(values);
    // Compares all 14 * 14 pairs, both ways round and each text with itself, as -1, 0 or 1. Rowids
    // start at 1 in this table, so one less is the position in `values`.
    for (const db::Row& pair : connection.query("SELECT a.rowid - 1, b.rowid - 1, (a.v > b.v) - (a.v < b.v)"
                                                " FROM item AS a, item AS b")) {
        const int a = pair[0].integer(), b = pair[1].integer(), order = pair[2].integer();
        // Percent encoding makes a NUL visible as `%00` in a failure message.
        const QByteArray shown =
            values[a].text.toByteArray().toPercentEncoding() + ' ' + values[b].text.toByteArray().toPercentEncoding();
        // Only the sign of the comparison counts, so it is cut down to -1, 0 or 1.
        EXPECT_EQ(std::clamp(db::compareNoCase(values[a].text, values[b].text), -1, 1), order) << shown.data();
        EXPECT_EQ((ranks.noCase[a] > ranks.noCase[b]) - (ranks.noCase[a] < ranks.noCase[b]), order) << shown.data();
        // Equal texts must hash alike or a hash lookup would miss them; unequal ones may share a
        // hash, so nothing is asked of them.
        if (order == 0) {
            EXPECT_EQ(db::hashNoCase(values[a].text), db::hashNoCase(values[b].text)) << shown.data();
        }
    }
    EXPECT_EQ(ranks.noCaseCount, connection.value("SELECT count(*) FROM (SELECT v FROM item GROUP BY v)").integer());
    EXPECT_EQ(spelled(db::orderedByFields(read, {"v"})),
              spelled(db::orderedByFields(connection.query("SELECT v FROM item ORDER BY v, rowid"), {})));
    // Counts matching pairs as the engine's join does, each text with itself included.
    int joined = 0;
    for (const db::OrderedValue& a : values)
        joined += int(std::ranges::count_if(
            values, [&](const db::OrderedValue& b) { return db::NoCaseEqual()(a.text, b.text); }));
    EXPECT_EQ(joined, connection.value("SELECT count(*) FROM item AS a JOIN item AS b ON b.v = a.v").integer());
}

// `orderOfCodes` gives positions in `codes`, one for each group: `b01` and `B01` fold together, so
// seven codes yield six. `É01` and `é01` stay apart, since only ASCII letters fold.
TEST_F(TextOrder, CodesAtHandAreOrderedAsTheColumnOrdersThem) {
    add({"b01", "A02", "a01", "B01", "가01", "É01", "é01"});
    QStringList inOrder;
    for (const db::Row& row : connection.query("SELECT v FROM item GROUP BY v ORDER BY v, rowid"))
        inOrder << row[0].text().toLower(); // which spelling of a group the engine shows does not matter here
    const QList<QByteArray> codes = db::spelledInUtf8({"b01", "A02", "a01", "B01", "가01", "É01", "é01"});
    QStringList ordered;
    for (const qsizetype code : db::orderOfCodes(codes))
        ordered << QString::fromUtf8(codes[code]).toLower();
    EXPECT_EQ(ordered, inOrder);
}

} // namespace
