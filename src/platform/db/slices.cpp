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

int compareWithoutCase(QByteArrayView a, QByteArrayView b) {
    const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < common; ++at) {
        const auto x = uchar(folded(a[at])), y = uchar(folded(b[at]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

QList<Value> codeBounds(const QStringList& codes) {
    std::vector<QByteArray> spellings;
    spellings.reserve(codes.size());
    for (const QString& code : codes)
        spellings.push_back(code.toUtf8());
    const auto less = [](const QByteArray& a, const QByteArray& b) { return compareWithoutCase(a, b) < 0; };
    std::ranges::sort(spellings, less);
    const auto same = [](const QByteArray& a, const QByteArray& b) { return compareWithoutCase(a, b) == 0; };
    spellings.erase(std::unique(spellings.begin(), spellings.end(), same), spellings.end());

    QList<Value> bounds;
    bounds.reserve(qsizetype(spellings.size()) + 1);
    for (const QByteArray& spelling : spellings)
        bounds << QString::fromUtf8(spelling);
    return bounds << Value();
}

Sql fromTo(const Sql& column, const Value& from, const Value& to) {
    return to.isNull() ? column + Sql(" >= ?", from) : column + Sql(" >= ? AND ", from) + column + Sql(" < ?", to);
}

} // namespace db
