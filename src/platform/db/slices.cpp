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
        if (from < last && slicing.betweenSlices)
            slicing.betweenSlices();
    }
    return rows;
}

QList<Value> boundsOfKeys(const Sql& keysInOrder) {
    QList<Value> bounds;
    for (const Row& row : query(keysInOrder))
        bounds << row[0];
    bounds << aboveEveryText();
    return bounds;
}

QList<Value> boundsOfCodes(const QStringList& codes) {
    std::vector<QByteArray> spellings;
    spellings.reserve(codes.size());
    for (const QString& code : codes)
        spellings.push_back(code.toUtf8());
    std::ranges::sort(spellings, [](const QByteArray& a, const QByteArray& b) { return compareNoCase(a, b) < 0; });
    const auto same = [](const QByteArray& a, const QByteArray& b) { return compareNoCase(a, b) == 0; };
    spellings.erase(std::unique(spellings.begin(), spellings.end(), same), spellings.end());

    QList<Value> bounds;
    bounds.reserve(qsizetype(spellings.size()) + 1);
    for (const QByteArray& spelling : spellings)
        bounds << QString::fromUtf8(spelling);
    return spellings.empty() ? bounds : bounds << aboveEveryText();
}

Value aboveEveryText() {
    const char32_t highest = QChar::LastValidCodePoint;
    return QString::fromUcs4(&highest, 1);
}

int compareNoCase(QByteArrayView a, QByteArrayView b) {
    const auto folded = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (folded(a[i]) != folded(b[i]))
            return folded(a[i]) < folded(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace db
