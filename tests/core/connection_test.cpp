/*
 * Checks what statements and their log do when something goes wrong. A failed statement shows a
 * message and yields no value, which callers can tell from an empty result; inside a transaction
 * it is told once, after the rollback. The slow limit takes effect on opening the database, so the
 * logging cases set it and reopen first.
 */
#include "common/codecs.h"
#include "core/sql_log.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "support/full_disk.h"
#include "support/shop_test.h"

namespace {

class ConnectionTest : public ShopTest {
protected:
    void reopenLoggingFrom(const char* seconds) {
        settings::own().write("Config", "SQLSlowTime", seconds);
        ASSERT_TRUE(OpenDB(g_sDBFile, g_sDBPassword));
    }

    static QStringList loggedLines() {
        QStringList lines = QString(sys::readFile(g_sSQLSlowLogFile).value_or("")).split("\r\n", Qt::SkipEmptyParts);
        // Each line is encoded on its own, so the file is split before decoding.
        for (QString& line : lines)
            line = HexCodeToStr(line);
        return lines;
    }
};

TEST_F(ConnectionTest, AFailureIsShownAndDiffersFromNoRows) {
    EXPECT_TRUE(OpenRecordset("SELECT * FROM sale").value().isEmpty());
    // Zero rows changed is still a value, unlike the empty result of a failure.
    EXPECT_EQ(ExecSQL("UPDATE sale SET total = 0"), 0);
    EXPECT_EQ(GetValue("SELECT max(code) FROM sale"), "");
    EXPECT_EQ(ExecSQL("TRUNCATE customer"), 1);

    prompts.expectMessage("특수문자");
    EXPECT_FALSE(OpenRecordset("SELEC 1"));
    // Values are put in place of the question marks, but a secret appears as asterisks.
    prompts.expectMessage("no such table: gone\rSELECT 1 FROM gone WHERE id = 'A' AND passwd = '****'");
    EXPECT_FALSE(OpenRecordset({"SELECT 1 FROM gone WHERE id = ? AND passwd = ?", "A", db::secret("1234")}));
    prompts.expectMessage("Error 3022: ");
    EXPECT_FALSE(ExecSQL("INSERT INTO gproduct (code) VALUES ('10000')"));
    EXPECT_THROW(GetValue("SELECT 1 FROM gone"), Error);

    g_oConn = db::Connection(g_sDBFile, g_sDBPassword, db::Access::ReadOnly);
    prompts.expectMessage("읽기전용으로 DB가 열렸기 때문에");
    EXPECT_FALSE(ExecSQL("DELETE FROM staff"));

    prompts.expectMessage("DB 연결 실패\r\n3031 : DB 암호");
    EXPECT_FALSE(OpenDB(g_sDBFile, "wrong"));
    prompts.expectMessage("MDB가 선언되지 않았습니다");
    // The failed opening left no connection behind.
    EXPECT_FALSE(OpenRecordset("SELECT 1"));
}

TEST_F(ConnectionTest, InsideATransactionAFailureIsShownOnceAfterTheRollback) {
    prompts.expectMessage("no such table");
    EXPECT_FALSE(execTogether([] {
        ExecSQL("DELETE FROM staff");
        // The failure in the nested call undoes the outer deletion as well, and must not be
        // reported by both levels.
        execTogether([] { OpenRecordset("SELECT 1 FROM gone"); });
    }));
    EXPECT_EQ(rowsOf("SELECT id FROM staff"), QStringList{"CHIEF"});
}

TEST_F(ConnectionTest, TheSlowLogMasksSecrets) {
    reopenLoggingFrom("0");
    ExecSQL({"UPDATE staff SET passwd = ?, name = ?", db::secret("hunter2"), "점장"});
    // The statement carries no marked secret, yet its result is masked in the log too.
    EXPECT_EQ(GetValue("SELECT passwd FROM staff"), "hunter2");

    EXPECT_TRUE(g_sSQLSlowLogFile.endsWith("/log/SQLLog_0315_slow.dat"));
    // The time taken varies, so it is replaced by S before comparing.
    EXPECT_EQ(loggedLines().replaceInStrings(QRegularExpression("\t[\\d.]+\t"), "\tS\t"),
              (QStringList{"240315103000\tS\tUPDATE staff SET passwd = '****', name = '점장';\t -> 1",
                           "240315103000\tS\tSELECT passwd FROM staff;\t -> ****"}));
}

TEST_F(ConnectionTest, TheSlowLogKeepsSlowStatementsForAYear) {
    reopenLoggingFrom("3");
    WriteSQLLog("quick", "", 2.999);
    // The limit itself counts as slow: 3 is logged, 2.999 is not.
    WriteSQLLog("slow", "", 3);
    reopenLoggingFrom("3");
    EXPECT_EQ(loggedLines().size(), 1);
    // The file is named by month and day alone, so a year later the same name comes round and the
    // old lines are cleared.
    setNow("2025-03-15 09:00:00");
    reopenLoggingFrom("3");
    EXPECT_EQ(loggedLines().size(), 0);
}

// The log is kept for the maker's eyes only: a full disk or a folder taken away is told once, naming the file and the
// reason, and neither a start nor a statement fails for it.
TEST_F(ConnectionTest, ALogThatCannotBeWrittenIsToldOnceAndStopsNothing) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit here";
    reopenLoggingFrom("0");
    setNow("2024-03-16 09:00:00"); // the day's first start clears the day's file and writes the date
    {
        const FullDisk full(64);
        prompts.expectMessage(settings::own().path() + " (" + qt_error_string(EFBIG) + ')');
        EXPECT_TRUE(OpenDB(g_sDBFile, g_sDBPassword));
    }

    QFileInfo(g_sSQLSlowLogFile).dir().removeRecursively();
    prompts.expectMessage(g_sSQLSlowLogFile);
    // This first write reports the missing folder; the later statements stay quiet.
    EXPECT_EQ(ExecSQL("UPDATE staff SET name = 'a'"), 1);
    EXPECT_EQ(GetValue("SELECT count(*) FROM staff"), 1);
    EXPECT_TRUE(execTogether([] { ExecSQL("UPDATE staff SET name = 'b'"); }));
    EXPECT_EQ(rowsOf("SELECT name FROM staff"), QStringList{"b"});
}

} // namespace
