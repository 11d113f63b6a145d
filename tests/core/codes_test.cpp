/*
 * Checks how record codes are given out and guarded: the next code by prefix, day and till, the
 * end of a sequence, two processes numbering at once, and the checks before a duplicate is stored
 * or a used record deleted. Only storing a code reserves it, so reading the next one and inserting
 * it belong in one transaction.
 */
#include "core/codes.h"
#include "support/shop_test.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using CodesTest = ShopTest;

TEST_F(CodesTest, TheNextCodeFollowsTheHighestThatFits) {
    // Codes of another length or with letters after the prefix are passed over. The prefix ignores
    // case, its underscore is no wildcard, and one that fills the whole length comes back as it
    // is.
    const struct {
        QStringList stored;
        QString prefix;
        QString next;
    } cases[] = {
        {{}, "", "000001"},
        {{"000041", "99999", "12A456", "ABCDEF"}, "", "000042"},
        {{"120007", "130001", "12ABCD"}, "12", "120008"},
        {{"ab0003"}, "AB", "AB0004"},
        {{"120007"}, "1_", "1_0001"},
        {{"12345", "122346"}, "12", "122347"}, // the short code sorts highest
        {{"123456"}, "123456", "123456"},
    };
    for (const auto& [stored, prefix, next] : cases) {
        // Never committed, so the rows of one case are gone before the next.
        const db::Transaction undone;
        for (const QString& code : stored)
            db::insert("product", {{"code", code}});
        EXPECT_EQ(GetNextCode("product", "code", 6, prefix), next);
    }
    EXPECT_EQ(GetMax("inout_price", "code"), 0);
    EXPECT_EQ(GetMaxPlus1("office", "code"), 2);
}

TEST_F(CodesTest, DocumentsAreNumberedByDayAndPos) {
    const QString code = addSale({});
    // Day 240315, till 01, then a sequence of four digits.
    EXPECT_EQ(code, "240315010001");
    EXPECT_EQ(nextLineCode("sale_detail", code), "0001");
    EXPECT_EQ(nextTradeCode(TradeKind::Sale, sys::today(), "01"), "240315010002");
    EXPECT_EQ(nextTradeCode(TradeKind::Sale, sys::today(), "02"), "240315020001");
    EXPECT_EQ(GetNextCodeLike("sale", "code", 12, "24031501"), "240315010002");
}

TEST_F(CodesTest, AUsedUpSequenceGivesNoCode) {
    addProductClass("끝", {{"code", "9999"}});
    EXPECT_EQ(GetMaxNumericCode("gproduct", "code", 4), "10000");
    prompts.expectMessage("구할 수가 없습니다.(gproduct.code)");
    EXPECT_EQ(GetNextCode("gproduct", "code", 4), "");
    const db::Transaction transaction;
    // Inside a transaction the failure is thrown instead of shown, so the caller's work is rolled
    // back.
    EXPECT_THROW(GetNextCode("gproduct", "code", 4), Error);
}

TEST_F(CodesTest, TwoProcessesNeverStoreTheSameCode) {
    constexpr int each = 150;
    // The table has no key, so only the transaction keeps the codes apart.
    const auto storeCodes = [] {
        g_oConn = db::Connection(g_sDBFile, g_sDBPassword);
        db::exec("PRAGMA synchronous = OFF");
        for (int i = 0; i < each; ++i) {
            db::Transaction transaction;
            const QString code = GetNextCode("priv_menu", "menuid", 6, "T");
            // Widens the gap between reading and storing, in which the other process could take
            // the same code.
            usleep(200);
            db::insert("priv_menu", {{"menuid", code}});
            transaction.commit();
            usleep(500);
        }
    };
    // An SQLite connection must not be carried across a fork, so each process opens its own.
    g_oConn.close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(trap("the second till", storeCodes) ? 0 : 1);
    storeCodes();
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(db::value("SELECT count(DISTINCT menuid) FROM priv_menu"), 2 * each);
}

TEST_F(CodesTest, DuplicatesAndRecordsInUseStopTheCaller) {
    const QString code = addCustomer("O'Neil");
    // True tells the caller to stop. Below, excluding the record's own code finds no duplicate,
    // and Yes to the question lets one through.
    EXPECT_TRUE(ConfirmDuplicate("customer", "tname", "o'neil"));
    EXPECT_FALSE(ConfirmDuplicate("customer", "tname", "O'Neil", {"code <> ?", code}, "상호명"));
    prompts.expectYes("『O'Neil』는 이미 등록된 상호명입니다.");
    EXPECT_FALSE(ConfirmDuplicate("customer", "tname", "O'Neil", {}, "상호명"));
    EXPECT_EQ(prompts.lastMessage().defaultButton, ui::DefaultButton::Second);

    addSale({}, {{"ccode", code}});
    EXPECT_FALSE(CheckInUseBeforeDelete("buy", "ccode", code, "매입"));
    prompts.expectMessage("「매출」에서 사용중");
    EXPECT_TRUE(CheckInUseBeforeDelete("sale", "ccode", code, "매출"));
}

} // namespace
