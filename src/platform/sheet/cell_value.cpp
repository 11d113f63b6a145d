#include "platform/sheet/cell_value.h"

#include "platform/db/value.h"
#include "platform/text/number.h"

#include <utility>

CellValue::CellValue(QString text) : m_text(std::move(text)) {
    if (const qsizetype end = m_text.indexOf(QChar::Null); end >= 0)
        m_text.truncate(end);
}

CellValue::CellValue(const char* text) : m_text(QString::fromUtf8(text)) {}

CellValue::CellValue(const db::Value& value) {
    if (value.type() == db::Value::Type::Text)
        *this = value.text();
    else if (!value.isNull())
        m_number = value.number();
}

QString CellValue::text() const {
    return isNumber() ? text::numberText(m_number) : m_text;
}

double CellValue::number() const {
    if (isEmpty())
        return 0;
    if (const std::optional<double> whole = wholeTextAsNumber())
        return *whole;
    return text::leadingNumber(m_text);
}

std::optional<double> CellValue::wholeTextAsNumber() const {
    if (isNumber())
        return m_number;
    if (m_text.isEmpty())
        return std::nullopt;
    return text::parseNumber(m_text);
}
static_assert(sizeof(CellValue) == 32);
