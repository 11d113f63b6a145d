#include "platform/db/text_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace db {

namespace {

unsigned char folded(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

int compareNumbers(double a, double b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareSizes(qsizetype a, qsizetype b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

// A value as it is sorted: a text by its letters folded, up to and with its first NUL, then by its length.
struct Keyed {
    OrderedValue::Kind kind;
    double number;
    std::string_view folded;
    int place;
};

} // namespace

int compareNoCase(QByteArrayView a, QByteArrayView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned char left = folded(a[i]), right = folded(b[i]);
        if (left != right)
            return left < right ? -1 : 1;
        if (left == 0) // the engine compares no further than a NUL that both have
            break;
    }
    return compareSizes(a.size(), b.size());
}

size_t hashNoCase(QByteArrayView text, size_t seed) {
    size_t hash = seed ^ 14695981039346656037ULL;
    for (const char c : text) {
        if (c == 0) // what follows a NUL is not compared
            break;
        hash = (hash ^ folded(c)) * 1099511628211ULL;
    }
    return (hash ^ size_t(text.size())) * 1099511628211ULL;
}

Ranks ranksOf(const std::vector<OrderedValue>& values) {
    // Each text is folded once, into one buffer, so that two compare by their bytes alone.
    size_t textBytes = 0;
    for (const OrderedValue& value : values)
        textBytes += size_t(value.text.size());
    std::string foldedTexts;
    foldedTexts.reserve(textBytes); // never grows, so the views into it stay valid
    std::vector<Keyed> sorted;
    sorted.reserve(values.size());
    for (int place = 0; const OrderedValue& value : values) {
        Keyed& keyed = sorted.emplace_back(Keyed{value.kind, value.number, {}, place++});
        if (value.kind != OrderedValue::Text)
            continue;
        const size_t start = foldedTexts.size();
        for (const char c : value.text) {
            foldedTexts.push_back(char(folded(c)));
            if (c == 0)
                break;
        }
        keyed.folded = std::string_view(foldedTexts).substr(start);
    }
    const auto noCase = [&](const Keyed& a, const Keyed& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind ? -1 : 1;
        if (a.kind == OrderedValue::Number)
            return compareNumbers(a.number, b.number);
        if (const int order = a.folded.compare(b.folded); order != 0)
            return order;
        return compareSizes(values[a.place].text.size(), values[b.place].text.size());
    };
    const auto exact = [&](const Keyed& a, const Keyed& b) {
        if (const int order = noCase(a, b); order != 0)
            return order;
        return a.kind == OrderedValue::Text ? values[a.place].text.compare(values[b.place].text) : 0;
    };
    std::ranges::sort(sorted, [&](const Keyed& a, const Keyed& b) {
        const int order = exact(a, b);
        return order != 0 ? order < 0 : a.place < b.place;
    });
    Ranks ranks{std::vector<int>(values.size()), std::vector<int>(values.size())};
    for (size_t at = 0; at < sorted.size(); ++at) {
        if (at > 0) {
            ranks.noCaseCount += noCase(sorted[at - 1], sorted[at]) != 0;
            ranks.exactCount += exact(sorted[at - 1], sorted[at]) != 0;
        }
        ranks.noCase[size_t(sorted[at].place)] = ranks.noCaseCount;
        ranks.exact[size_t(sorted[at].place)] = ranks.exactCount;
    }
    if (!sorted.empty()) {
        ++ranks.noCaseCount;
        ++ranks.exactCount;
    }
    return ranks;
}

std::vector<qsizetype> orderOfCodes(const QList<QByteArray>& codes) {
    std::vector<OrderedValue> values;
    values.reserve(size_t(codes.size()));
    for (const QByteArray& code : codes)
        values.push_back(OrderedValue::ofText(code));
    const Ranks ranks = ranksOf(values);
    std::vector<qsizetype> places(size_t(ranks.noCaseCount), -1);
    for (qsizetype place = 0; place < codes.size(); ++place) {
        if (qsizetype& first = places[size_t(ranks.noCase[size_t(place)])]; first < 0)
            first = place;
    }
    return places;
}

} // namespace db
