// The one order that our code sorts, groups, bounds and looks values up by: the engine's, for columns that compare
// without regard to case.
//
// Texts compare code point by code point, which is the order of their UTF-8 bytes, with only the Latin letters of
// ASCII folded, A to Z as a to z: "Éclair" and "éclair" are two texts, "Pepsi" and "PEPSI" one. As the engine does, a
// comparison goes no further than a NUL that both texts have at one place, and texts alike up to there order by
// length: "a\0b" and "a\0c" are one text, "a\0bc" comes after them. Values of different kinds order as the engine
// orders them: Null, then numbers by value, then texts. Null and "" are different values.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstddef>
#include <vector>

namespace db {

// Orders two texts spelled in UTF-8: below 0 when `a` comes first, 0 when they are equal, above 0 otherwise.
int compareNoCase(QByteArrayView a, QByteArrayView b);
// The same hash for texts that compareNoCase() finds equal.
size_t hashNoCase(QByteArrayView text, size_t seed = 0);

// For hashed tables of texts spelled in UTF-8, such as std::unordered_map<QByteArrayView, T, NoCaseHash,
// NoCaseEqual>: keys that compareNoCase() finds equal are one.
struct NoCaseHash {
    size_t operator()(QByteArrayView text) const { return hashNoCase(text); }
};
struct NoCaseEqual {
    bool operator()(QByteArrayView a, QByteArrayView b) const { return compareNoCase(a, b) == 0; }
};

// A code as the engine's joins compare it, as a key of QHash and QSet: "c001" finds "C001". It keeps the spelling it
// was made with.
class NoCaseKey {
public:
    NoCaseKey() = default;
    NoCaseKey(const QString& text) : m_utf8(text.toUtf8()) {} // implicit, so that tables are looked up by a QString
    explicit NoCaseKey(QByteArrayView utf8) : m_utf8(utf8.toByteArray()) {}

    QString text() const { return QString::fromUtf8(m_utf8); }
    QByteArrayView utf8() const { return m_utf8; }

    friend bool operator==(const NoCaseKey& a, const NoCaseKey& b) { return compareNoCase(a.m_utf8, b.m_utf8) == 0; }
    friend size_t qHash(const NoCaseKey& key, size_t seed = 0) { return hashNoCase(key.m_utf8, seed); }

private:
    QByteArray m_utf8;
};

// A value as the engine orders it. A text is viewed, not kept.
struct OrderedValue {
    enum Kind : quint8 { Null, Number, Text };
    Kind kind = Null;
    double number = 0;
    QByteArrayView text; // in UTF-8

    static OrderedValue ofNumber(double number) { return {Number, number, {}}; }
    static OrderedValue ofText(QByteArrayView text) { return {Text, 0, text}; }
};

// For each value its rank in that order, counting from 0; values that the order finds equal share one. The exact
// ranks also tell apart texts that differ in case alone, by their bytes, for an order that puts case last.
struct Ranks {
    std::vector<int> noCase, exact;
    int noCaseCount = 0, exactCount = 0; // the different ranks
};
Ranks ranksOf(const std::vector<OrderedValue>& values);

// The different codes in that order, as places among `codes`; of codes that it finds equal, the first.
std::vector<qsizetype> orderOfCodes(const QList<QByteArray>& codes);

} // namespace db
