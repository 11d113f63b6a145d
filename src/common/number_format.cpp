#include "common/number_format.h"

#include "platform/system/error.h"
#include "platform/text/number.h"

#include <cmath>

bool g_bFixedDecimals = false;

namespace {

double roundWithBias(double x, int digits, double bias) {
    const double scale = std::pow(10.0, digits);
    const double scaled = x * scale + (x < 0 ? -bias : bias);
    if (!std::isfinite(scaled))
        throw Error::overflow();
    // Fifteen digits of text absorb the binary error: 1.005 * 100 + 0.5 is held as 100.99999999999999.
    return std::trunc(text::numberText(scaled).toDouble()) / scale + 0.0;
}

} // namespace

void SetFixedDecimals(bool fixed) {
    g_bFixedDecimals = fixed;
}

QString GetDecFormat(int decimals, Separators separators, Zero zero) {
    QString pattern = separators == Separators::Yes ? "#,##" : "";
    pattern += zero == Zero::Shown || decimals > 0 ? u'0' : u'#';
    if (decimals > 0)
        pattern += '.' + QString(decimals, g_bFixedDecimals ? u'0' : u'#');
    return pattern;
}

QString FormatAmount(double value, int decimals, Separators separators, Zero zero) {
    if (value == 0 && zero == Zero::Blank)
        return {};
    QString text = text::formatNumber(value, GetDecFormat(decimals, separators, zero));
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

double RoundHalf(double x, int digits) {
    return roundWithBias(x, digits, 0.5);
}

double RoundUp(double x, int digits) {
    return roundWithBias(x, digits, 0.9);
}

double RoundDown(double x, int digits) {
    return roundWithBias(x, digits, 0);
}
