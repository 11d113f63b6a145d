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
    prompts.expectMessage("/shop/dbMain.mdb-pages\r\n보통 파일이 아니라 링크입니다.\r\n\r\n이 파일의 문제는 프로그램을 다시 시작할 "
                          "때까지 다시 알리지 않습니다.");
    EXPECT_TRUE(waitUntil([&] { return prompts.lastMessage().text.contains("dbMain.mdb-pages"); }));
    db::onFileTrouble({});
}

} // namespace
