#include "platform/db/slices.h"

#include "platform/db/db.h"
#include "platform/system/seam.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace db {

const Slicing& Slicing::current() {
    static Slicing standard;
    return sys::Override<Slicing>::valueOr(standard);
}

Recordset querySliced(const QList<Value>& bounds, const SliceStatement& statement) {
    return querySliced(g_oConn, bounds, statement);
}

Recordset querySliced(Connection& connection, const QList<Value>& bounds, const SliceStatement& statement) {
    const Slicing& slicing = Slicing::current();
    constexpr double growthAtMost = 4; // a slice that ran in no time says little about a wider one
    const int last = int(bounds.size()) - 1;

    Recordset rows;
    int steps = std::max(1, slicing.fixedSteps > 0 ? slicing.fixedSteps : slicing.firstSteps);
    for (int from = 0; from < last;) {
        const int to = std::min(last, from + steps);
        QElapsedTimer timer;
        timer.start();
        connection.queryInto(statement(bounds[from], bounds[to]), rows);
        const double ms = double(timer.nsecsElapsed()) / 1e6;

        if (slicing.fixedSteps <= 0) {
            const double scale = std::min(growthAtMost, slicing.aimMs / std::max(ms, 0.01));
            steps = std::max(1, int(std::floor((to - from) * scale)));
        }
        from = to;
    }
    return rows;
}

} // namespace db
