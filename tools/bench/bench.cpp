#include "bench/bench.h"

#include "platform/db/db.h"
#include "platform/system/error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <unistd.h>

namespace bench {

Figures::Figures(std::initializer_list<Figure> figures) {
    allFigures() += QList<Figure>(figures);
}

QList<Figure>& allFigures() {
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
    return times[std::min(runs * percent / 100, runs - 1)];
}

double medianMs(int runs, const std::function<void(int)>& work) {
    return percentileMs(50, runs, work);
}

double ratioToBareSql(int runs, const std::function<void()>& work) {
    QList<db::Sql> statements;
    {
        g_oConn.beforeEachStatement([&](const db::Sql& sql) { statements << sql; });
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
