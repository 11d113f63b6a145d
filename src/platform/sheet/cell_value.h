// What one cell of a sheet holds: nothing, a number or a text.
#pragma once

#include <QString>

#include <bit>
#include <concepts>
#include <cstdint>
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

    bool isEmpty() const { return !isNumber() && m_text.isEmpty(); }
    bool isNumber() const { return std::bit_cast<std::uint64_t>(m_number) != noNumber; }

    // A number is written without thousands separators.
    QString text() const;
    // Of a text, the number it starts with; 0 when there is none.
    double number() const;
    // The number, also when it is held as a text such as "1,200"; nothing for any other text.
    std::optional<double> wholeTextAsNumber() const;

    // Asks the processor to fetch the text ahead of its use, for a loop that reads cells in no order.
    void prefetch() const { __builtin_prefetch(m_text.constData()); }

    bool operator==(const CellValue& other) const {
        return isNumber() ? other.isNumber() && m_number == other.m_number
                          : !other.isNumber() && m_text == other.m_text;
    }

private:
    // A NaN that no arithmetic makes marks a cell without a number, which keeps a cell at 32 bytes: a year's report
    // has millions of them.
    static constexpr std::uint64_t noNumber = 0x7ff4'2a2a'2a2a'2a2aULL;

    QString m_text;
    double m_number = std::bit_cast<double>(noNumber);
};
