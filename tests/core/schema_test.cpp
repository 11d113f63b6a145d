/*
 * Checks how a shop database is created and brought up to version 10. openVersionZeroShop()
 * replaces the shop's file by one with the oldest tables, ChkDBpatch() upgrades it, and the result
 * is compared with the schema of a newly made shop. The version is an ordinary option in the
 * common scope, so a database without it counts as version zero. ChkDBpatch() returns whether the
 * program may go on, which is not the same as whether a patch ran.
 */
#include "core/schema/alter.h"
#include "core/schema/patch.h"
#include "core/schema/tables.h"
#include "platform/db/errors.h"
#include "platform/system/files.h"
#include "support/shop_test.h"

namespace {

class SchemaTest : public ShopTest {
protected:
    // Two held sales, on a day that also has a completed one.
    void openVersionZeroShop() {
        // The connection has to let go of the file before it is removed and created anew.
        g_oConn.close();
        QFile::remove(g_sDBFile);
        g_oConn = db::Connection(g_sDBFile, {}, db::Access::Create);
        // Spares the waits for the disk; the interruption test builds this shop again for each
        // point of failure.
        db::exec("PRAGMA synchronous = OFF");
        schema::createBaseTables();
        // These rows hold what later versions keep elsewhere: opening stock in product, opening
        // balance and points in customer, and held sales in the reserve tables.
        for (
            const char* row : {
                "office (code) VALUES (2)",
                "options VALUES ('부가세', 1, '1'), ('부가세', 2, '2')",
                "product (code, bstock) VALUES ('000007', 12.5)",
                "customer (code, basicprice, mpoint) VALUES ('000003', 5000, 70)",
                "sale (code) VALUES ('240301010007')",
                "buy (code) VALUES ('240301000001')",
                "reserve (code, ccode, total, bigo) VALUES ('240301A', '000003', 3000, 'it''s'), ('240301B', '000000', 500, '')",
                "reserve_detail (gcode, code, pname, qty) VALUES ('240301A', '0001', '콜라', 2), ('240301A', '0002', '빵', 1), ('240301B', '0001', '껌', 1)",
            })
            db::exec("INSERT INTO " + db::Sql(row));
    }

    // Joins the schema text with the rows of each table, so that two databases are equal only if
    // structure and content agree.
    static QStringList wholeDatabase() {
        QStringList lines = rowsOf("SELECT name, sql FROM sqlite_master ORDER BY name");
        for (const QString& table : rowsOf("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            lines << table << rowsOf("SELECT * FROM " + db::Sql::raw(table));
        return lines;
    }

    static QString version() { return GetOption("DB버전", "none", OptionScope::Common); }
};

TEST_F(SchemaTest, TheEmptyShopIsCurrentAndSeeded) {
    EXPECT_EQ(version(), "10");
    // The tables are joined without a condition, so the number of rows is the product of their
    // sizes. Two lines mean offices 0 and 1 and exactly one row in each other table.
    EXPECT_EQ(
        rowsOf(
            "SELECT o.code, s.id, s.auth, s.passwd, c.code, p.code, g.name FROM office o, staff s, customer c, product p, gproduct g"),
        (QStringList{"0|CHIEF|2||000000|000000|기본대분류", "1|CHIEF|2||000000|000000|기본대분류"}));
    // The shop's file exists already and must not be overwritten.
    EXPECT_THROW(createEmptyShop(g_sDBFile, "other"), Error);
    const QString folder = scratchPath("made");
    sys::makeFolder(folder);
    createEmptyShop(folder + "/dbMain.mdb", "x'" + QString(64, 'b') + "'");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"dbMain.mdb"}) << "nothing of the draft";
    // A current shop is left without opening a transaction, so a failing BEGIN goes unnoticed.
    failStatements("BEGIN");
    EXPECT_TRUE(ChkDBpatch());
}

TEST_F(SchemaTest, VersionZeroReachesTenWithNothingLost) {
    // Taken from the new shop before openVersionZeroShop() replaces it.
    const QStringList shippedSchema = rowsOf("SELECT sql FROM sqlite_master ORDER BY name");
    openVersionZeroShop();
    ASSERT_TRUE(ChkDBpatch());

    EXPECT_EQ(rowsOf("SELECT sql FROM sqlite_master ORDER BY name"), shippedSchema);
    // The held sales arrive in state 2 and are numbered on from the completed sale of that day,
    // 0007, as 0008 and 0009.
    EXPECT_EQ(rowsOf("SELECT code, now_state, ccode, total, bigo FROM sale ORDER BY code"),
              (QStringList{"2403010008|2|000003|3000|it's", "2403010009|2|000000|500|", "240301010007|0||0|"}));
    EXPECT_EQ(rowsOf("SELECT gcode, code, pname, qty FROM sale_detail ORDER BY gcode, code"),
              (QStringList{"2403010008|0000||0", "2403010008|0001|콜라|2", "2403010008|0002|빵|1", "2403010009|0000||0",
                           "2403010009|0001|껌|1", "240301010007|0000||0"}));
    EXPECT_EQ(rowsOf("SELECT gcode, code FROM buy_detail"), QStringList{"240301000001|0000"});
    // The 12.5 in stock becomes a base row of office 1, stamped with the moment of the patch.
    EXPECT_EQ(rowsOf("SELECT * FROM invn_base"), QStringList{"1|000007|12.5|20240315 103000"});
    EXPECT_EQ(rowsOf("SELECT * FROM cust_base"), QStringList{"1|000003|5000|70|20240315 103000"});
    EXPECT_EQ(rowsOf("SELECT code, ocode, detail FROM options"),
              (QStringList{"DB버전|1|10", "부가세|1|1", "부가세|2|2"}));

    // The upgraded tables are tied together: deleting a product takes its stock row along, and
    // renumbering office 2 carries its options over to 5.
    db::exec("DELETE FROM product");
    db::exec("UPDATE office SET code = 5 WHERE code = 2");
    EXPECT_EQ(rowsOf("SELECT (SELECT count(*) FROM invn_base), max(ocode) FROM options"), QStringList{"0|5"});
}

TEST_F(SchemaTest, APatchInterruptedAnywhereEndsTheSame) {
    openVersionZeroShop();
    ASSERT_TRUE(ChkDBpatch());
    const QStringList expected = wholeDatabase();

    for (const char* writing : {"COMMIT", "DROP TABLE", "INSERT INTO sale_detail"}) {
        // Lets spared matching statements pass and breaks the next one, moving the failure on by
        // one each round until the patch gets through untouched.
        for (int spared = 0;; ++spared) {
            openVersionZeroShop();
            g_oConn.beforeEachStatement([&, left = spared](const db::Sql& sql) mutable {
                // The counter goes on below zero, so the failure strikes once. With spared = 2 it
                // runs 2, 1, 0 and throws at the third match, and the second ChkDBpatch() is not
                // disturbed.
                if (sql.text().contains(writing) && left-- == 0) {
                    prompts.expectMessage("power cut");
                    throw Error(db::errors::general, "power cut");
                }
            });
            if (ChkDBpatch()) {
                // Success in the first round would mean that no statement matched the text and
                // nothing was tested.
                EXPECT_GT(spared, 0) << "never interrupted";
                break;
            }
            // An interrupted patch must not leave a version behind, or the next start would skip
            // the work still to do.
            ASSERT_EQ(version(), "none");
            ASSERT_TRUE(ChkDBpatch());
            ASSERT_EQ(wholeDatabase(), expected) << writing << ' ' << spared;
        }
    }
}

TEST_F(SchemaTest, RowsWithoutAParentGoOnlyIfTheUserAgrees) {
    openVersionZeroShop();
    // There is no office 9, so this option has no parent row. Refusing the repair keeps it and
    // stops the upgrade; agreeing removes just this row.
    db::exec("INSERT INTO options VALUES ('부가세', 9, '0')");
    prompts.expectNo("자동 복구를 진행해도");
    prompts.expectMessage("데이터백업 후");
    EXPECT_FALSE(ChkDBpatch());
    EXPECT_EQ(rowsOf("SELECT ocode FROM options"), (QStringList{"1", "2", "9"}));

    prompts.expectYes("자동 복구를 진행해도");
    EXPECT_TRUE(ChkDBpatch());
    EXPECT_EQ(rowsOf("SELECT ocode FROM options WHERE code = '부가세'"), (QStringList{"1", "2"}));
}

TEST_F(SchemaTest, OddVersionsAreReportedAndLeftAlone) {
    // A version above 10 is reported but lets the program start. An empty text or 40000 stops it.
    // In none of the cases is the stored text changed.
    const std::tuple<const char*, const char*, bool> cases[] = {{"11", "버전이 비정상적", true},
                                                                {"", "procedure ChkDBpatch of", false},
                                                                {"40000", "procedure ChkDBpatch of", false}};
    for (const auto& [stored, message, starts] : cases) {
        SaveOption("DB버전", stored, OptionScope::Common);
        prompts.expectMessage(message);
        EXPECT_EQ(ChkDBpatch(), starts);
        EXPECT_EQ(version(), stored);
    }
}

TEST_F(SchemaTest, AFailedProbeOrAlterationIsNoSuccess) {
    // Fails the query that looks whether the column is there; the answer is then false, not
    // "already present".
    failStatements("LIMIT 0");
    prompts.expectMessage("procedure DBChkExistence");
    EXPECT_FALSE(AddColumnIfMissing("office", schema::texts("tname")));
    failStatements("ALTER");
    prompts.expectMessage(statementFailure);
    EXPECT_FALSE(AddColumnIfMissing("office", schema::texts("motto")));
}

} // namespace
