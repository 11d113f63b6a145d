// How long a till at another PC waits while this PC backs the shop up.
#include "bench/bench.h"
#include "bench/till_wait.h"

#include "backoffice/backup/archive.h"
#include "core/connection.h"
#include "platform/system/paths.h"

#include <QDir>
#include <QFileInfo>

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

const bench::Figures figures{
    {"till_wait_backup", 100, "ms", backUpBesideATill},
};

} // namespace
