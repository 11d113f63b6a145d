/*
 * Tests that trouble with a file is told once per path, and not in the middle of work. While a
 * database transaction or a wait cursor exists, tellFileTrouble holds its message back, and the
 * event loop brings it out later.
 */
#include "common/file_trouble.h"

#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "support/shop_test.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using FileTroubleTest = ShopTest;

TEST_F(FileTroubleTest, EachFileIsToldOnceWithItsPathAndReason) {
    prompts.expectMessage("/shop/log/a.dat\r\n(No space left on device)");
    tellFileTrouble("/shop/log/a.dat", "(No space left on device)");
    // The path alone decides whether a file was already told, so another reason brings no second
    // message.
    tellFileTrouble("/shop/log/a.dat", "(Permission denied)");
    prompts.verify();

    // An error that names the file is not given the path twice.
    prompts.expectMessage("파일에 접근할 수 없습니다: /shop/b.json (Read-only file system)\r\n\r\n이 파일 없이 작업을");
    tellFileTrouble("/shop/b.json", Error::fileAccess("/shop/b.json", "Read-only file system"));
    prompts.verify();
    EXPECT_FALSE(prompts.lastMessage().text.contains("/shop/b.json\r\n"));
}

TEST_F(FileTroubleTest, WaitsUntilNoTransactionOrJobIsUnderWay) {
    {
        db::Transaction transaction;
        tellFileTrouble("/shop/a.dat", "full");
        QCoreApplication::processEvents(); // a timer run mid-transaction tells nothing either
        transaction.commit();
    }
    {
        // The cursor's scope marks the job. Repainting within it must not let the waiting messages
        // out.
        const ui::WaitCursor job;
        tellFileTrouble("/shop/b.dat", "full");
        ui::repaintNow();
    }
    prompts.verify(); // nothing yet

    prompts.expectMessage("/shop/a.dat");
    prompts.expectMessage("/shop/b.dat");
    // The held messages need a running event loop, which qWaitFor provides until the second one
    // has been shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.lastMessage().text.contains("/shop/b.dat"); }));
}

} // namespace
