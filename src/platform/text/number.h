// Reading numbers from text and writing them as text. Nothing here depends on the locale.
#pragma once

#include <QString>

#include <optional>

namespace text {

// What is entered or imported stays below this: its digits are exact, and no sum or product of it is infinite.
constexpr double entryLimit = 1e15;

// The number the text starts with, blanks ignored; 0 when there is none. "12abc" is 12 and "1,500" is 1.
double leadingNumber(QStringView text);
// Whether it starts with one: "12abc" does, "abc" and "" do not.
bool startsWithNumber(QStringView text);

// The number that the whole text writes, thousands separators allowed.
std::optional<double> parseNumber(QStringView text);

// The nearest whole number, halves to the even one. Throws when it does not fit.
int toInt(double value);

// The leading number as a whole number, held to the range of int.
int leadingInt(QStringView text);

// The shortest text of at most 15 significant digits: 0.1 + 0.2 is "0.3".
QString numberText(double value);

// Formats by a pattern such as "#,##0.00", "00" or "000-000": "0" is a digit always shown, "#" one shown when
// significant, "," asks for thousands separators, and other characters stand as they are. Halves round away from zero.
QString formatNumber(double value, QStringView pattern);

// Whether the text is one or more of 0 to 9 and nothing else.
bool isDigits(QStringView text);

} // namespace text
