// How long a till at another PC waits while this PC backs the shop up.
#include "bench/bench.h"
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

namespace {

// Into a folder of its own on the database's disk, where the copy's flush meets the till's; the folder goes
// afterwards.
double backUpBesideATill() {
    const QString folder = sys::programPath("backups");
    QString copy;
    const double wait = bench::tillWaitMs([&] { copy = backUpDatabase({g_sDBFile, g_sDBPassword}, folder); });
    bench::require(QFileInfo(copy).size() >= QFileInfo(g_sDBFile).size(), "a whole copy");
    QDir(folder).removeRecursively();
    return wait;
}

// The large shop with a table that takes it past 600 MB, as years of a shop's work do.
QString cachedGrownShop(const QString& password) {
    return bench::cachedShop("grown", [&](const QString& file) {
        bench::require(QFile::copy(bench::cachedLargeShop(password), file), "room for a grown shop");
        db::Connection grown(file, password);
        db::Transaction filling(grown);
        grown.exec("CREATE TABLE filler (data BLOB NOT NULL)");
        for (int megabyte = 0; megabyte < 420; ++megabyte)
            grown.exec("INSERT INTO filler VALUES (randomblob(1048576))");
        filling.commit();
    });
}

// The hold must not grow with the file.
double backUpAGrownShopBesideATill() {
    const QString large = g_sDBFile;
    const QString folder = sys::programPath("grown");
    const QString grown = folder + "/dbMain.mdb";
    sys::makeFolder(folder);
    bench::require(QFile::copy(cachedGrownShop(g_sDBPassword), grown), "room for a copy of the grown shop");
    const auto back = qScopeGuard([&] {
        shop::openAsAdministrator(large, g_sDBPassword);
        QDir(folder).removeRecursively();
    });
    shop::openAsAdministrator(grown, g_sDBPassword);
    return backUpBesideATill();
}

const bench::Figures figures{
    {"till_wait_backup", 100, "ms", backUpBesideATill},
    {"till_wait_backup_large_file", 100, "ms", backUpAGrownShopBesideATill},
};

} // namespace
