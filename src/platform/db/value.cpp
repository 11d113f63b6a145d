#include "platform/db/value.h"

#include "platform/db/sql.h"
#include "platform/text/number.h"

#include <cmath>
#include <ostream>

namespace db {

QString Value::text() const {
    switch (m_type) {
    case Type::Integer:
        return QString::number(m_integer);
    case Type::Real:
        return text::numberText(m_real);
    default:
        return m_text;
    }
}

double Value::number() const {
    switch (m_type) {
    case Type::Integer:
        return static_cast<double>(m_integer);
    case Type::Real:
        return m_real;
    default:
        return text::leadingNumber(m_text);
    }
}

int Value::integer() const {
    return text::toInt(number());
}

qint64 Value::integer64() const {
    return m_type == Type::Integer ? m_integer : std::llrint(number());
}

bool operator==(const Value& a, const Value& b) {
    const auto isNumber = [](const Value& v) {
        return v.m_type == Value::Type::Integer || v.m_type == Value::Type::Real;
    };
    if (isNumber(a) && isNumber(b))
        return a.number() == b.number();
    return a.m_type == b.m_type && a.m_text == b.m_text;
}

Value secret(Value value) {
    value.m_secret = true;
    return value;
}

Value aboveEveryText() {
    Value above;
    above.m_type = Value::Type::EmptyBlob;
    return above;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << Sql("?", value).displayText().toStdString();
}

} // namespace db
