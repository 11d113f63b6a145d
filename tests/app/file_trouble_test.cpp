#include "app/wiring.h"
#include "platform/db/db.h"
#include "platform/db/file_trouble.h"
#include "support/shop_test.h"

#include <thread>

namespace {

using FileTroubleWiring = ShopTest;

// Told by a reader's thread inside a transaction, twice: shown once, after the commit, saying only what the program
// does about the file, which the work cannot do without.
TEST_F(FileTroubleWiring, AFileLeftAloneIsToldOnceOutsideAnyTransaction) {
    wireProgram();
    const db::FileTrouble link{"/shop/dbMain.mdb-pages", "보통 파일이 아니라 링크입니다."};
    {
        db::Transaction transaction;
        std::jthread([&] { db::tellFileTrouble(link); }).join();
        db::tellFileTrouble(link);
        settle();
        transaction.commit();
    }
    prompts.expectMessage(
        "/shop/dbMain.mdb-pages\r\n보통 파일이 아니라 링크입니다.\r\n\r\n이 파일의 문제는 프로그램을 다시 시작할 "
        "때까지 다시 알리지 않습니다.");
    EXPECT_TRUE(waitUntil([&] { return prompts.lastMessage().text.contains("dbMain.mdb-pages"); }));
    db::onFileTrouble({});
}

// The shop's file swapped at its path under a read outside any transaction: the box waits until the statement is over,
// since a box runs the events, whose timers would run statements on the connection in the middle of this one.
TEST_F(FileTroubleWiring, AFileMetInsideAStatementIsToldOnceItIsOver) {
    wireProgram();
    struct NotingPrompts : ScriptedPrompts {
        bool inStatement = false;
        bool shownInStatement = false;
        ui::Answer message(const ui::Message& message) override {
            shownInStatement |= inStatement;
            return ScriptedPrompts::message(message);
        }
    } noting;
    const sys::Override<ui::Prompts> seam(noting);
    g_oConn.beforeEachStatement([&](const db::Sql&) { noting.inStatement = true; });
    g_oConn.afterEachStatement([&](const db::Timing&) { noting.inStatement = false; });
    const QString away = g_sDBFile + ".away";
    ASSERT_TRUE(QFile::rename(g_sDBFile, away));
    ASSERT_TRUE(QFile::copy(away, g_sDBFile));
    noting.expectMessage(g_sDBFile + "\r\n다른 DB 파일로 바뀌었습니다.");

    EXPECT_EQ(db::value("SELECT count(*) FROM staff WHERE code = 1"), 1);
    EXPECT_TRUE(waitUntil([&] { return noting.lastMessage().text.contains(g_sDBFile); }));
    EXPECT_FALSE(noting.shownInStatement);
    noting.verify();
    g_oConn.beforeEachStatement({});
    g_oConn.afterEachStatement({});
    db::onFileTrouble({});
}

} // namespace
