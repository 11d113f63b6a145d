#include "platform/db/slices.h"

#include "platform/db/between_statements.h"
#include "platform/db/db.h"
#include "platform/system/parts.h"
#include "platform/system/seam.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <map>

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

    // Slices may end out of order; each is appended once those before it are.
    Recordset rows;
    std::map<int, Recordset> early;
    int appended = 0, taken = 0;
    std::vector<int> widths;
    int steps = std::max(1, slicing.fixedSteps > 0 ? slicing.fixedSteps : slicing.firstSteps);
    const int readers = slicing.betweenSlices ? 1 : slicing.readers;
    int width = steps; // of the slices of this wave
    int from = 0;
    const auto next = [&]() -> std::optional<Sql> {
        if (from >= last)
            return std::nullopt;
        // After the first slice the slices go out in waves, one a reader, and a wave ends with its slowest slice. So
        // at the start of each, what is left is shared out evenly among as few waves as `steps` allows.
        if (const int number = int(widths.size()); number == 0 || slicing.fixedSteps > 0) {
            width = steps;
        } else if ((number - 1) % readers == 0) {
            const int left = last - from;
            const int waves = (left + steps * readers - 1) / (steps * readers);
            width = (left + waves * readers - 1) / (waves * readers);
        }
        // A slice run alone, as in a transaction, may have shown the next to be slower.
        const int to = std::min(last, from + std::min(width, steps));
        widths.push_back(to - from);
        const Sql sql = statement(bounds[from], bounds[to]);
        from = to;
        return sql;
    };
    const auto done = [&](int number, Recordset slice, double ms) {
        ++taken;
        if (slicing.fixedSteps <= 0) {
            const double scale = std::min(growthAtMost, slicing.aimMs / std::max(ms, 0.01));
            steps = std::max(1, int(std::floor(widths[number] * scale)));
        }
        early.emplace(number, std::move(slice));
        for (auto first = early.begin(); first != early.end() && first->first == appended;
             first = early.erase(first), ++appended)
            rows.append(first->second);
        if (slicing.betweenSlices && from < last)
            slicing.betweenSlices();
        // Slices held in one transaction hold the file, and a timer's statement would wait for them.
        if ((from < last || taken < int(widths.size())) && !connection.inTransaction())
            betweenStatements();
    };
    connection.queryAlongside(readers, next, done);
    return rows;
}

int Slicing::standardReaders() {
    return int(sys::workingCores());
}

QList<Value> boundsOfKeys(const Sql& keysInOrder) {
    QList<Value> bounds;
    for (const Row& row : query(keysInOrder))
        bounds << row[0];
    bounds << aboveEveryText();
    return bounds;
}

QList<QByteArray> spelledInUtf8(const QStringList& codes) {
    QList<QByteArray> spelled;
    spelled.reserve(codes.size());
    for (const QString& code : codes)
        spelled << code.toUtf8();
    return spelled;
}

} // namespace db
