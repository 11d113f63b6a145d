#include "platform/db/slices.h"

#include "platform/db/db.h"
#include "platform/system/seam.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>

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
    int appended = 0;
    std::vector<int> widths;
    int steps = std::max(1, slicing.fixedSteps > 0 ? slicing.fixedSteps : slicing.firstSteps);
    int from = 0;
    const auto next = [&]() -> std::optional<Sql> {
        if (from >= last)
            return std::nullopt;
        const int to = std::min(last, from + steps);
        widths.push_back(to - from);
        const Sql sql = statement(bounds[from], bounds[to]);
        from = to;
        return sql;
    };
    const auto done = [&](int number, Recordset slice, double ms) {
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
    };
    connection.queryAlongside(slicing.betweenSlices ? 1 : slicing.readers, next, done);
    return rows;
}

int Slicing::standardReaders() {
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 4);
}

QList<Value> boundsOfKeys(const Sql& keysInOrder) {
    QList<Value> bounds;
    for (const Row& row : query(keysInOrder))
        bounds << row[0];
    bounds << aboveEveryText();
    return bounds;
}

QList<Value> boundsOfCodes(const QStringList& codes) {
    QList<QByteArray> spelled;
    spelled.reserve(codes.size());
    for (const QString& code : codes)
        spelled << code.toUtf8();
    return boundsOfCodeBytes(spelled);
}

QList<Value> boundsOfCodeBytes(const QList<QByteArray>& codes) {
    // A year's report names most of the products. Their spellings go end to end in one buffer, and beside them the
    // same with A to Z as a to z, so that bytes compare as compareNoCase() compares the codes; most comparisons are
    // settled by the first eight of them alone. Codes are read once, in their order, for elsewhere they lie scattered.
    std::string spellings, folded;
    struct Spelled {
        quint64 prefix = 0; // the first eight folded bytes, the first highest
        qsizetype start = 0, size = 0;
    };
    std::vector<Spelled> spans(size_t(codes.size()));
    for (qsizetype code = 0; code < codes.size(); ++code) {
        Spelled& spelled = spans[size_t(code)];
        spelled.start = qsizetype(spellings.size());
        spelled.size = codes[code].size();
        spellings.append(codes[code].data(), size_t(codes[code].size()));
        for (qsizetype i = 0; i < spelled.size; ++i) {
            const char c = codes[code][i];
            const char low = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            folded.push_back(low);
            if (i < 8)
                spelled.prefix |= quint64(static_cast<unsigned char>(low)) << (8 * (7 - i));
        }
    }
    const auto foldedOf = [&](int code) {
        return std::string_view(folded).substr(size_t(spans[code].start), size_t(spans[code].size));
    };
    const auto order = [&](int a, int b) {
        if (spans[a].prefix != spans[b].prefix)
            return spans[a].prefix < spans[b].prefix ? -1 : 1;
        return foldedOf(a).compare(foldedOf(b));
    };
    std::vector<int> sorted(spans.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::sort(sorted, [&](int a, int b) { return order(a, b) < 0; });
    sorted.erase(std::unique(sorted.begin(), sorted.end(), [&](int a, int b) { return order(a, b) == 0; }),
                 sorted.end());

    QList<Value> bounds;
    bounds.reserve(qsizetype(sorted.size()) + 1);
    for (const int code : sorted)
        bounds << QString::fromUtf8(spellings.data() + spans[code].start, spans[code].size);
    return sorted.empty() ? bounds : bounds << aboveEveryText();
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
