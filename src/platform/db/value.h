// One value on its way into or out of the database: Null, a whole number, a real number or a text, or the bound above
// every text.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <concepts>
#include <iosfwd>
#include <type_traits>

namespace db {

class Value {
public:
    enum class Type : quint8 { Null, Integer, Real, Text, EmptyBlob };

    Value() = default;
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> Value(T integer)
        : m_type(Type::Integer), m_integer(static_cast<qint64>(integer)) {}
    Value(double real) : m_type(Type::Real), m_real(real) {}
    Value(QString text) : m_type(Type::Text), m_text(std::move(text)) {}
    Value(const char* text) : Value(QString::fromUtf8(text)) {}
    Value(QDate date) : Value(date.toString(Qt::ISODate)) {} // YYYY-MM-DD; "" for an invalid date
    Value(QTime time) : Value(time.toString(Qt::ISODate)) {} // HH:MM:SS

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isEmpty() const { return isNull() || (m_type == Type::Text && m_text.isEmpty()); }
    bool isSecret() const { return m_secret; }

    // Null reads as "" and 0, a text as the number it starts with; a fraction is rounded half to even.
    QString text() const;
    double number() const;
    int integer() const;
    qint64 integer64() const;

    // Numbers are equal by value; Null, 0 and "" are all different.
    friend bool operator==(const Value& a, const Value& b);
    friend Value secret(Value value);
    friend Value aboveEveryText();

private:
    Type m_type = Type::Null;
    bool m_secret = false;
    union {
        qint64 m_integer = 0;
        double m_real;
    };
    QString m_text;
};

// Marks a password or a card number: it is stored as it is, but masked in the slow log and in error boxes.
Value secret(Value value);

// Above every text and number in the engine's order, whatever the collation: an empty BLOB, as the upper end of the
// last range of codes. It reads as "" and 0, and equals only itself.
Value aboveEveryText();

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace db
