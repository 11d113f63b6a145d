// How long a till at another PC waits while this PC backs the shop up.
#include "bench/bench.h"
#include "bench/paced_link.h"
#include "bench/till_wait.h"

#include "backoffice/backup/archive.h"
#include "core/connection.h"
#include "platform/db/connection.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "shop/generator.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace {

// Into a folder of its own on the database's disk, where the copy's flush meets the till's; the folder goes
// afterwards.
double backUpBesideATill(const bench::Measure& measure = bench::tillWaitMs) {
    const QString folder = sys::programPath("backups");
    QString copy;
    const double wait = measure([&] { copy = backUpDatabase({g_sDBFile, g_sDBPassword}, folder); });
    bench::require(QFileInfo(copy).size() >= QFileInfo(g_sDBFile).size(), "a whole copy");
    QDir(folder).removeRecursively();
    return wait;
}

// The large shop with a table that takes it past 600 MB, as years of a shop's work do.
QString cachedGrownShop(const QString& password) {
    return bench::cachedShop("grown", [&](const QString& file) {
        bench::copyShop(bench::cachedLargeShop(password), file);
        db::Connection grown(file, password);
        db::Transaction filling(grown);
        grown.exec("CREATE TABLE filler (data BLOB NOT NULL)");
        for (int megabyte = 0; megabyte < 420; ++megabyte)
            grown.exec("INSERT INTO filler VALUES (randomblob(1048576))");
        filling.commit();
    });
}

// The hold must not grow with the file: the worst of five, since a flush of the copy meets a till's commit only now
// and then.
double backUpAGrownShopBesideATill() {
    const QString large = g_sDBFile;
    const QString folder = sys::programPath("grown");
    const QString grown = folder + "/dbMain.mdb";
    sys::makeFolder(folder);
    bench::copyShop(cachedGrownShop(g_sDBPassword), grown);
    const auto back = qScopeGuard([&] {
        shop::openAsAdministrator(large, g_sDBPassword);
        QDir(folder).removeRecursively();
    });
    shop::openAsAdministrator(grown, g_sDBPassword);
    double worst = 0;
    for (int run = 0; run < 5; ++run)
        worst = std::max(worst, backUpBesideATill());
    return worst;
}

const bench::Figures figures{
    {"till_wait_backup", 100, "ms", [] { return backUpBesideATill(); }},
    {"till_wait_backup_large_file", 100, "ms", backUpAGrownShopBesideATill},
    // With the shop on a share over a 1 Gbit/s office link, and the backup folder on this PC's disk.
    {"till_wait_backup_over_link", 100, "ms", [] { return backUpBesideATill(bench::overLink(bench::tillWaitMs)); }},
};

} // namespace
