// A statement, or a piece of one, as a value: SQL text with a `?` for each bound value.
//
//     db::Sql sql{"SELECT code FROM product WHERE gcode = ? AND sprice > ?", group, price};
//     sql += " AND " + db::startsWith("bcode1", typed);
#pragma once

#include "platform/db/value.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <iterator>

namespace db {

class Sql {
public:
    Sql() = default;

    // There is no conversion from QString on purpose: what was typed or read back is bound, never spliced.
    template <std::convertible_to<Value>... Values>
    Sql(const char* text, const Values&... values) : m_text(text), m_values{Value(values)...} {}

    // For text that the program itself put together, such as a table name.
    static Sql raw(const QString& text);

    bool isEmpty() const { return m_text.isEmpty(); }
    const QByteArray& utf8() const { return m_text; }
    QString text() const { return QString::fromUtf8(m_text); }
    const QList<Value>& values() const { return m_values; }

    // The statement with its values written in and secrets masked, for people to read.
    QString displayText() const;

    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql first, const Sql& second) { return std::move(first += second); }

private:
    QByteArray m_text;
    QList<Value> m_values;
};

// All of these pass over empty parts, and give an empty result when nothing is left.
Sql join(const QList<Sql>& parts, const char* separator = ", ");
Sql allOf(const QList<Sql>& conditions); // "((a) AND (b))"
Sql anyOf(const QList<Sql>& conditions); // "((a) OR (b))"
Sql where(const QList<Sql>& conditions); // " WHERE " and allOf

// "column IN (…)" for a list of any length; an empty list matches no row.
Sql in(const Sql& column, const QList<Value>& values);

template <typename Range>
Sql in(const Sql& column, const Range& values) {
    return in(column, QList<Value>(std::begin(values), std::end(values)));
}

// The column starts with the prefix, taken literally. Written as a range, so an index serves it.
Sql startsWith(const Sql& column, const QString& prefix);

// A value written as an SQL literal, for the few places where the engine takes no parameter.
Sql literal(const Value& value);

struct Field {
    const char* column;
    Value value;
};
using Fields = QList<Field>;

Sql insertSql(const Sql& table, const Fields& fields);
Sql updateSql(const Sql& table, const Fields& fields, const Sql& condition);
Sql matching(const Fields& fields); // "a = ? AND b = ?"

} // namespace db

// The text as it stands between single quotes: cut at its first NUL, quotes doubled.
QString QuoteSQL(const QString& text);
