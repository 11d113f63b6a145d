// What one cell of a sheet holds: nothing, a number or a text.
#pragma once

#include <QString>

#include <concepts>
#include <optional>

namespace db {
class Value;
}

class CellValue {
public:
    CellValue() = default;
    CellValue(QString text);
    CellValue(const char* text);
    CellValue(const db::Value& value); // Null is nothing
    CellValue(double number) : m_number(number) {}
    CellValue(std::integral auto number) : m_number(static_cast<double>(number)) {}

    bool isEmpty() const { return !m_number && m_text.isEmpty(); }
    bool isNumber() const { return m_number.has_value(); }

    // A number is written without thousands separators.
    QString text() const;
    // Of a text, the number it starts with; 0 when there is none.
    double number() const;
    // The number, also when it is held as a text such as "1,200"; nothing for any other text.
    std::optional<double> wholeTextAsNumber() const;

    bool operator==(const CellValue&) const = default;

private:
    QString m_text;
    std::optional<double> m_number;
};
