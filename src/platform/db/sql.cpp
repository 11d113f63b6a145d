/*
 * Builds statements from pieces that carry their text and their bound values together. Joining
 * appends both, so the values stay in the order of their question marks as long as pieces are
 * added in the order they are written. Conditions, lists, inserts and updates are composed this
 * way; literal() writes a value into the text instead, for long lists and for display.
 */
#include "platform/db/sql.h"

#include "platform/text/cp949.h"

#include <QLocale>

namespace db {
namespace {

// The engine takes 999 parameters to a statement; a list leaves room for the rest of it.
constexpr qsizetype longestBoundList = 200;

// Empty conditions drop out, and none left gives an empty Sql. One gives "(a)", two give "((a) OR
// (b))": the outer pair keeps the group whole inside a larger condition.
Sql combine(const QList<Sql>& conditions, const char* separator) {
    QList<Sql> bracketed;
    for (const Sql& condition : conditions) {
        if (!condition.isEmpty())
            bracketed << "(" + condition + ")";
    }
    return bracketed.size() > 1 ? "(" + join(bracketed, separator) + ")" : bracketed.value(0);
}

Sql equalities(const Fields& fields, const char* separator) {
    QList<Sql> parts;
    for (const Field& field : fields)
        parts << field.column + Sql(" = ?", field.value);
    return join(parts, separator);
}

} // namespace

Sql Sql::raw(const QString& text) {
    return text.toUtf8().constData();
}

QString Sql::displayText() const {
    QByteArray shown;
    qsizetype next = 0;
    bool quoted = false;
    for (const char c : m_text) {
        // A doubled quote inside a text flips this twice, so 'it''s ?' keeps its question mark.
        if (c == '\'')
            quoted = !quoted;
        if (c != '?' || quoted || next == m_values.size()) {
            shown += c;
            continue;
        }
        const Value& value = m_values[next++];
        shown += value.isSecret() ? QByteArray("'****'") : literal(value).utf8();
    }
    return QString::fromUtf8(shown);
}

Sql& Sql::operator+=(const Sql& more) {
    m_text += more.m_text;
    m_values += more.m_values;
    return *this;
}

Sql join(const QList<Sql>& parts, const char* separator) {
    Sql joined;
    for (const Sql& part : parts) {
        if (!joined.isEmpty() && !part.isEmpty())
            joined += separator;
        joined += part;
    }
    return joined;
}

Sql allOf(const QList<Sql>& conditions) {
    return combine(conditions, " AND ");
}

Sql anyOf(const QList<Sql>& conditions) {
    return combine(conditions, " OR ");
}

Sql where(const QList<Sql>& conditions) {
    const Sql all = allOf(conditions);
    return all.isEmpty() ? all : " WHERE " + all;
}

Sql in(const Sql& column, const QList<Value>& values) {
    const bool bound = values.size() <= longestBoundList;
    QList<Sql> items;
    // A list of 201 is written out as literals, but a secret stays bound so that it does not enter
    // the text.
    for (const Value& value : values)
        items << (bound || value.isSecret() ? Sql("?", value) : literal(value));
    return column + " IN (" + join(items) + ")";
}

Sql startsWith(const Sql& column, const QString& prefix) {
    const QString first = text::untilNul(prefix);
    // U+10FFFF is the highest code point: prefix "12" takes in "12" and "129" but not "13".
    const QString last = first + QString::fromUcs4(U"\U0010FFFF");
    return column + Sql(" BETWEEN ? AND ?", first, last);
}

Sql literal(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        return "NULL";
    case Value::Type::Text:
        return Sql::raw('\'' + QuoteSQL(value.text()) + '\'');
    case Value::Type::Real:
        return Sql::raw(QString::number(value.number(), 'f', QLocale::FloatingPointShortest));
    case Value::Type::EmptyBlob:
        return Sql::raw("X''");
    default:
        return Sql::raw(value.text());
    }
}

Sql insertSql(const Sql& table, const Fields& fields) {
    QList<Sql> columns;
    QList<Sql> values;
    for (const Field& field : fields) {
        columns << field.column;
        values << Sql("?", field.value);
    }
    return "INSERT INTO " + table + " (" + join(columns) + ") VALUES (" + join(values) + ")";
}

// An empty condition leaves a bare WHERE, which the engine refuses, rather than changing all rows.
Sql updateSql(const Sql& table, const Fields& fields, const Sql& condition) {
    return "UPDATE " + table + " SET " + equalities(fields, ", ") + " WHERE " + condition;
}

Sql matching(const Fields& fields) {
    return equalities(fields, " AND ");
}

} // namespace db

// "it's" becomes "it''s"; the enclosing quotes are the caller's to add, as literal() does.
QString QuoteSQL(const QString& text) {
    return text::untilNul(text).replace('\'', "''");
}
