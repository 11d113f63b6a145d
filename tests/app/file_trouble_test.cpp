#include "app/wiring.h"
#include "platform/db/db.h"
#include "platform/db/file_trouble.h"
#include "support/shop_test.h"

#include <thread>

namespace {

using FileTroubleWiring = ShopTest;

// Told by a reader's thread inside a transaction, twice: shown once, as a plain warning, after the commit.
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
    prompts.expectMessage("/shop/dbMain.mdb-pages\r\n보통 파일이 아니라 링크입니다.");
    settle();
    db::onFileTrouble({});
}

} // namespace
