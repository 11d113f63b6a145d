/*
 * Gives the figures a shop to work on, clocks to time them with and the list that they join.
 * cachedShop names its file after the kind, the schema and the generator's version, so a change of
 * either of the last two leads to a new file, and copyShop makes copies to work on. The timings
 * rest on elapsedMs, and require turns a failed expectation into an Error.
 */
#include "bench/bench.h"

#include "core/schema/patch.h"
#include "platform/db/db.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "shop/generator.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <unistd.h>

namespace bench {

namespace {

QString schemaFingerprint() {
    const QTemporaryDir folder;
    const QString file = folder.filePath("empty.mdb");
    createEmptyShop(file, {});
    // The stored CREATE statements stand for the schema: a changed column or index gives another
    // hash and so another cache file.
    const QString schema = db::Connection(file).value("SELECT group_concat(sql) FROM sqlite_master").text();
    return QCryptographicHash::hash(schema.toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
}

} // namespace

QString cachedShop(const QString& kind, const std::function<void(const QString& file)>& make) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/zkshopx";
    const QString file = QString("%1/%2-%3-%4.mdb").arg(folder, kind, schemaFingerprint()).arg(shop::generatorVersion);
    sys::makeFolder(folder);
    QLockFile lock(file + ".lock");
    // Without this, a lock older than Qt's default of 30 seconds could be taken over while its
    // holder is still generating.
    lock.setStaleLockTime(0);
    lock.lock();
    if (!QFile::exists(file)) {
        qInfo().noquote() << "Generating" << file;
        // The draft folder is made beside the final file, so the rename stays on one disk, and a
        // make that throws leaves nothing under the final name.
        const QTemporaryDir draft(file);
        make(draft.filePath("shop.mdb"));
        QFile::rename(draft.filePath("shop.mdb"), file);
    }
    return file;
}

QString cachedLargeShop(const QString& password) {
    return cachedShop(
        "large", [&](const QString& file) { shop::generate(file, password, shop::largePlan, lastDay.endOfDay()); });
}

void copyShop(const QString& from, const QString& to) {
    require(QFile::copy(from, to), "room for a copy of the shop");
    QFile copy(to);
    require(copy.open(QIODevice::ReadWrite) && sys::syncToDisk(copy.handle()), "the copy on the disk");
}

Figures::Figures(std::initializer_list<Figure> figures) {
    allFigures() += QList<Figure>(figures);
}

QList<Figure>& allFigures() {
    // Built at the first call, so it is ready for the static Figures objects of other sources,
    // whatever their order of initialisation.
    static QList<Figure> figures;
    return figures;
}

double elapsedMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double percentileMs(int percent, int runs, const std::function<void(int)>& work) {
    QList<double> times;
    for (int run = 0; run < runs; ++run)
        times << elapsedMs([&] { work(run); });
    std::ranges::sort(times);
    // The median of 5 runs is index 2. At 100 percent the index would be 5, so it is held at 4;
    // runs must be at least 1.
    return times[std::min(runs * percent / 100, runs - 1)];
}

double medianMs(int runs, const std::function<void(int)>& work) {
    return percentileMs(50, runs, work);
}

double ratioToBareSql(int runs, const std::function<void()>& work) {
    QList<db::Sql> statements;
    {
        g_oConn.beforeEachStatement([&](const db::Sql& sql) { statements << sql; });
        // Takes the hook off before the timed turns, also when the work throws.
        const auto stop = qScopeGuard([] { g_oConn.beforeEachStatement({}); });
        work();
    }
    // In turns, so that both meet the same cache and the same load on the machine.
    QList<double> ratios;
    for (int run = 0; run < runs; ++run)
        ratios << elapsedMs(work) / elapsedMs([&] { std::ranges::for_each(statements, db::query); });
    std::ranges::sort(ratios);
    return ratios[runs / 2];
}

double residentMegabytes() {
    QFile pages("/proc/self/statm");
    require(pages.open(QIODevice::ReadOnly), "the process's memory can be read");
    return pages.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void require(bool condition, const char* what) {
    if (!condition)
        throw Error(Error::Internal, QString("expected: ") + what);
}

} // namespace bench
