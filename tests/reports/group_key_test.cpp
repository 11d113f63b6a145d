#include "reports/sliced_test.h"

#include "platform/system/error.h"
#include "reports/frame/group_key.h"

namespace {

// A key's value that repeats the record before is found without a search, so runs, returns to an earlier value and
// values that differ in letter case or in where one field ends must all keep their own places.
TEST_F(SlicedReads, AKeyGivesEachDifferentValueOnePlaceWhereverItRecurs) {
    const db::Recordset records = db::query("SELECT 'a', 'x' UNION ALL SELECT 'a', 'x' UNION ALL SELECT 'b', 'x' "
                                            "UNION ALL SELECT 'a', 'x' UNION ALL SELECT 'a', 'y' UNION ALL SELECT 'A', "
                                            "'x' UNION ALL SELECT 'ax', '' UNION ALL SELECT 'a', 'x'");
    const GroupKey both(records, 0, 2);
    std::vector<int> places;
    for (int record = 0; record < records.size(); ++record)
        places.push_back(both.placeOf(record));
    EXPECT_EQ(places, (std::vector<int>{0, 0, 1, 0, 2, 3, 4, 0}));
    EXPECT_EQ(both.codes(), (QStringList{"a", "b", "a", "A", "ax"}));

    // Where one text ends is part of the value, also for texts that hold a NUL.
    const db::Recordset nul = db::query("SELECT CAST(X'610074' AS TEXT), 'b' UNION ALL SELECT 'a', CAST(X'007462' AS TEXT)");
    EXPECT_NE(GroupKey(nul, 0, 2).placeOf(0), GroupKey(nul, 0, 2).placeOf(1));

    const GroupKey second(records, 1, 1);
    places.clear();
    for (int record = 0; record < records.size(); ++record)
        places.push_back(second.placeOf(record));
    EXPECT_EQ(places, (std::vector<int>{0, 0, 0, 0, 1, 0, 2, 0}));

    // Enough records to be read in parts: values that recur across the parts' edges, and some first seen late.
    const db::Recordset many =
        db::query("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                  "SELECT char(97 + i % 7), CASE WHEN i < 150 THEN 'x' ELSE 'y' || i % 3 END "
                  "FROM n ORDER BY i");
    QHash<QString, int> seen;
    std::vector<int> expected;
    QStringList firstCodes;
    for (const db::Row& row : many) {
        auto known = seen.constFind(row[0].text() + '|' + row[1].text());
        if (known == seen.cend()) {
            known = seen.insert(row[0].text() + '|' + row[1].text(), int(seen.size()));
            firstCodes << row[0].text();
        }
        expected.push_back(*known);
    }
    const GroupKey inParts(many, 0, 2);
    places.clear();
    for (int record = 0; record < many.size(); ++record)
        places.push_back(inParts.placeOf(record));
    EXPECT_EQ(places, expected);
    EXPECT_EQ(inParts.codes(), firstCodes);
}

// A key's codes find their records as the engine's join finds them: whatever the case of their letters, and a Null
// none, not even a record coded "" or Null. Its cells are found by their fields' names.
TEST_F(SlicedReads, AKeyLooksItsCodesUpAsTheEnginesJoinDoes) {
    db::exec("CREATE TABLE item (code TEXT COLLATE NOCASE, name TEXT)");
    db::exec("INSERT INTO item VALUES ('', 'blank'), ('a1', 'one'), (NULL, 'none')");
    const db::Sql codes = "SELECT 1 AS n, NULL AS code UNION ALL SELECT 2, '' UNION ALL SELECT 3, 'A1' UNION ALL "
                          "SELECT 4, 'x' UNION ALL SELECT 5, NULL";
    QStringList expected;
    for (const db::Row& row :
         db::query("SELECT r.n, i.name FROM (" + codes + ") AS r LEFT JOIN item AS i ON i.code = r.code ORDER BY r.n"))
        expected << (row[1].isNull() ? "-" : row[1].text());
    ASSERT_EQ(expected, (QStringList{"-", "blank", "one", "-", "-"}));

    const db::Recordset records = db::query(codes);
    GroupKey key(records, 1, 1);
    key.lookUp(recordsOfCodes(key.codeBytes(), "code",
                              [](const db::Sql& range) { return "SELECT code, name FROM item WHERE " + range; }));
    QStringList found;
    for (int record = 0; record < records.size(); ++record) {
        const CellValue& name = key.valueOf(record)[key.cellOf("name")];
        found << (name.isNull() ? "-" : name.text());
    }
    EXPECT_EQ(found, expected);
    // A cell is found by its name exactly as our tables spell it, and of two the last, which the look-up added. A name
    // that no cell has is a slip of ours, which the standard error names.
    EXPECT_EQ(key.cellNames(), (QStringList{"code", "code", "name"}));
    EXPECT_EQ(key.cellOf("code"), 1);
    for (const char* misspelt : {"nmae", "Name"}) {
        try {
            key.cellOf(misspelt);
            ADD_FAILURE() << misspelt;
        } catch (const Error& error) {
            EXPECT_TRUE(error.description().endsWith(misspelt)) << error.description().toStdString();
        }
    }

    // No codes read no records, but know their fields all the same.
    EXPECT_EQ(recordsOfCodes(QStringList(), "code",
                             [](const db::Sql& range) { return "SELECT code, name FROM item WHERE " + range; })
                  .fieldNames(),
              (QStringList{"code", "name"}));
}

} // namespace
