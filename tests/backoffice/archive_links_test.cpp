#include "backoffice/backup/archive.h"
#include "platform/db/connection.h"
#include "platform/db/file_trouble.h"
#include "platform/db/page_log.h"
#include "platform/system/files.h"
#include "support/app_test.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

using ArchiveLinks = AppTest;

// Whoever may write the shop's folder may put links where a restore sets the journal and the block log aside with
// the file they belong to, or where a killed job's draft lies: each stays as it stands, told once, and what it names
// is untouched.
TEST_F(ArchiveLinks, ARestoreAndTheDraftsLeaveLinksAsTheyStand) {
    QStringList told;
    db::onFileTrouble([&](const db::FileTrouble& trouble) { told << trouble.path; });
    const auto hearNoMore = qScopeGuard([] { db::onFileTrouble({}); });
    const QString folder = scratchPath("DBS"), shop = folder + "/dbMain.mdb", backup = scratchPath("backup.mdb");
    const QString password = "비밀", victim = scratchPath("victim");
    sys::makeFolder(folder);
    {
        db::Connection made(shop, password, db::Access::Create);
        for (const char* table : {"options", "staff", "sale"})
            made.exec("CREATE TABLE " + db::Sql::raw(table) + " (n)");
    }
    sys::writeFile(backup, *sys::readFile(shop));
    sys::writeFile(victim, "victim's");
    const QStringList links{folder + "/Ab12Cd.part", shop + "-journal", db::pageLogOf(shop)};
    for (const QString& link : links) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(victim, link));
    }

    EXPECT_FALSE(restoreDatabase({shop, password}, backup).isEmpty());
    removeAbandonedDrafts(folder);
    for (const QString& link : links)
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
    EXPECT_EQ(told, links);
    EXPECT_EQ(sys::readFile(victim), "victim's");
}

} // namespace
