/*
 * Converts between text and double by way of plain ASCII characters, so no locale plays a part.
 * Reading goes through one parser that reports the value, whether a number was found and whether
 * it filled the text; the public readers differ in the character they ignore and in which of these
 * results they use. Writing by a pattern first turns the value into a string of rounded decimal
 * digits, then lays these on the pattern from the right and cuts optional zeros behind the point.
 */
#include "platform/text/number.h"

#include "platform/system/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace text {

namespace {

constexpr int significantDigits = 15;
constexpr double smallestInt = std::numeric_limits<int>::min();
constexpr double largestInt = std::numeric_limits<int>::max();

// Unlike QChar::isDigit, this refuses the digits of other scripts.
bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

struct Reading {
    double value = 0;
    bool found = false;
    bool wholeText = false;
};

// With the blank ignored, "1 500" reads as 1500 and "1,500" stops at 1. A character outside ASCII
// becomes '?', which ends the number there.
Reading readNumber(QStringView text, QChar ignored) {
    std::string plain;
    for (const QChar character : text.trimmed()) {
        if (character != ignored)
            plain += character.unicode() < 0x80 ? char(character.unicode()) : '?';
    }
    const char* first = plain.c_str();
    const char* last = first + plain.size();
    // The sign is taken off by hand because from_chars accepts no plus. For empty text this looks
    // at the terminating null, which the test below turns away.
    const bool negative = *first == '-';
    if (negative || *first == '+')
        ++first;
    if (*first != '.' && !isDigit(QLatin1Char(*first))) // from_chars would take "inf", "nan" and a second sign
        return {};

    double value = 0;
    const auto [end, failure] = std::from_chars(first, last, value);
    if (failure != std::errc{})
        return {};
    return {.value = negative && value != 0 ? -value : value, .found = true, .wholeText = end == last};
}

// The digits of |value| * 10^decimals, without leading zeros. Rounding the 15-digit decimal form rather than the
// binary one makes 1.005 round up, as it reads.
std::string scaledDigits(double value, int decimals) {
    char buffer[32];
    char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significantDigits - 1)
            .ptr;
    *end = '\0';
    // The buffer holds one digit, the point, 14 digits and the 'e', so this points at the
    // exponent's sign.
    const char* exponent = buffer + significantDigits + 2;
    // How many of the 15 digits stay in front of the cut: 1.005 with 2 decimals has exponent 0 and
    // keeps 3. At 0 the first digit can still round up to 1; below 0 nothing is left.
    const int kept = std::atoi(exponent) + 1 + decimals;
    if (kept < 0)
        return {};

    std::string digits{'0', buffer[0]}; // the extra zero takes the carry
    digits.append(buffer + 2, significantDigits - 1);
    // For 1.005 the digits are "01005...": index 4 holds the 5, so "0100" becomes "0101" and "101"
    // is returned. 9.995 carries through to "1000".
    const bool roundsUp = kept < significantDigits && digits[kept + 1] >= '5';
    digits.resize(kept + 1, '0');
    if (roundsUp) {
        auto digit = digits.rbegin();
        while (*digit == '9')
            *digit++ = '0';
        ++*digit;
    }
    // Zero has no other digit to find, so it comes back as the empty string.
    return digits.erase(0, digits.find_first_not_of('0'));
}

bool isPlace(QChar character) {
    return character == u'0' || character == u'#';
}

// Fills the pattern from the right; its first place takes all the digits that are left.
QString formatWhole(std::string_view digits, QStringView pattern) {
    const bool grouped = pattern.contains(u',');
    const qsizetype firstPlace = std::ranges::find_if(pattern, isPlace) - pattern.begin();
    const qsizetype firstZero = pattern.indexOf(u'0');

    QString reversed;
    int written = 0;
    const auto writeDigit = [&] {
        if (grouped && written > 0 && written % 3 == 0)
            reversed += u',';
        ++written;
        reversed += QLatin1Char(written <= std::ssize(digits) ? digits[digits.size() - written] : '0');
    };
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        // 1234 in "000-000" gives "001-234": the dash is copied in passing, and zeros fill the
        // places left of the last digit.
        if (!isPlace(pattern[i])) {
            if (pattern[i] != u',')
                reversed += pattern[i];
        } else if (written < std::ssize(digits) || (firstZero >= 0 && i >= firstZero)) {
            writeDigit();
        }
        while (i == firstPlace && written < std::ssize(digits))
            writeDigit();
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

} // namespace

double leadingNumber(QStringView text) {
    return readNumber(text, u' ').value;
}

bool startsWithNumber(QStringView text) {
    return readNumber(text, u' ').found;
}

std::optional<double> parseNumber(QStringView text) {
    const Reading reading = readNumber(text, u',');
    return reading.wholeText ? std::optional(reading.value) : std::nullopt;
}

int toInt(double value) {
    const double rounded = std::nearbyint(value);
    // Written as a negation so that NaN, which fails both comparisons, throws too.
    if (!(rounded >= smallestInt && rounded <= largestInt))
        throw Error::overflow();
    return int(rounded);
}

int leadingInt(QStringView text) {
    // Clamped before the conversion, so "99999999999" gives the largest int instead of throwing.
    return toInt(std::clamp(leadingNumber(text), smallestInt, largestInt));
}

QString numberText(double value) {
    if (value == 0) // also the negative one
        return "0";
    // 'G' would write 0.00005 as "5E-05".
    const bool small = std::abs(value) < 1e-4 && std::abs(value) >= 1e-15;
    return small ? formatNumber(value, u"0.###############") : QString::number(value, 'G', significantDigits);
}

QString formatNumber(double value, QStringView pattern) {
    if (!std::isfinite(value))
        return {};

    const qsizetype point = pattern.indexOf(u'.');
    const QStringView afterPoint = point < 0 ? QStringView() : pattern.sliced(point + 1);
    const int decimals = int(std::ranges::find_if_not(afterPoint, isPlace) - afterPoint.begin());

    std::string digits = scaledDigits(value, decimals);
    // -0.001 in "0.00" has no digits left after rounding and so gets no minus.
    QString result = value < 0 && !digits.empty() ? "-" : "";
    // 0.05 in "0.00" yields "5", padded to "05" so that both decimals exist and the whole part is
    // empty.
    if (std::ssize(digits) < decimals)
        digits.insert(0, decimals - digits.size(), '0');

    const size_t wholeDigits = digits.size() - decimals;
    result += formatWhole(std::string_view(digits).substr(0, wholeDigits), point < 0 ? pattern : pattern.first(point));
    if (point >= 0) {
        int shown = decimals;
        // 1.5 in "0.0#" has the decimals "50"; the last place is '#' and holds a zero, so one
        // decimal is shown.
        while (shown > 0 && afterPoint[shown - 1] == u'#' && digits[wholeDigits + shown - 1] == '0')
            --shown;
        result += u'.';
        result += QLatin1String(digits.data() + wholeDigits, shown);
        result += afterPoint.sliced(decimals);
    }
    return result;
}

bool isDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, isDigit);
}

} // namespace text
