#include "controls/text_format.h"

#include "common/checks.h"
#include "common/messages.h"
#include "platform/text/number.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString digitsOf(QString text) {
    static const QRegularExpression other("[^0-9]");
    return text.remove(other);
}

// Where the decimal point is, or would be.
int pointOf(const QString& number) {
    return int(number.contains('.') ? number.indexOf('.') : number.size());
}

// The place in `after` that is as many digits away from the decimal point as the caret was in `before`.
int movedCaret(const QString& before, int caret, const QString& after) {
    const int point = pointOf(before);
    int place = pointOf(after);
    if (caret > point)
        return std::min(place + caret - point, int(after.size()));

    const int firstDigit = after.startsWith('-') ? 1 : 0;
    for (auto digits = digitsOf(before.sliced(caret, point - caret)).size(); digits > 0 && place > firstDigit;) {
        if (after[--place] != ',')
            --digits;
    }
    return place;
}

int areaCodeLength(const QString& digits) {
    if (digits.startsWith("02"))
        return 2;
    if (digits.startsWith("0505") || digits.startsWith("0303"))
        return 4;
    return digits.startsWith('0') && digits.size() >= 9 ? 3 : 0;
}

QString maskedDigits(QString text) {
    const auto number = text::parseNumber(text.remove('-'));
    return number ? text::formatNumber(*number, u"000-000-0000") : text;
}

} // namespace

bool TextFormat::accepts(QChar typed) const {
    switch (AcceptType) {
    case InputType::Any:
        return true;
    case InputType::Letters:
        return typed.unicode() < 0x80 && typed.isLetter();
    case InputType::Time:
        return text::isDigits({&typed, 1}) || typed == ':' || typed == '.';
    default:
        return text::isDigits({&typed, 1}) || (AcceptType == InputType::Number && typed == '-');
    }
}

QString amountText(double amount, int decimals) {
    return text::formatNumber(amount, decimals > 0 ? "#,##0." + QString(decimals, '0') : QString("#,##0"));
}

void formatTypedAmount(QString& text, int& caret, int decimals) {
    // A minus typed anywhere belongs in front, and a digit typed among the decimals pushes the last one out.
    const QString sign = text.contains('-') ? "-" : "";
    QString amount = QString(text).remove('-');
    if (decimals > 0)
        amount.truncate(pointOf(amount) + 1 + decimals);

    const auto value = text::parseNumber(amount);
    if (!value && !amount.isEmpty())
        return;
    const QString formatted = value ? sign + amountText(*value, decimals) : sign;
    if (formatted != text)
        caret = movedCaret(text, std::min(caret, int(text.size())), formatted);
    text = formatted;
}

QString FormatTelNo(const QString& text) {
    if (text.size() < 6)
        return text;
    const QString digits = digitsOf(text);
    const auto number = dashedTelNo(digits, areaCodeLength(digits));
    if (!number)
        MsgInfo("[" + digits + "]는 전화번호의 자릿수가 모자랍니다.");
    return number.value_or(digits);
}

QString FormatTime(const QString& text) {
    return typedTime(text).value_or(text);
}

QString finishedText(const QString& text, InputType type) {
    QString trimmed = text;
    while (trimmed.endsWith(' '))
        trimmed.chop(1);

    switch (type) {
    case InputType::Number:
        return text::leadingNumber(trimmed) == 0 ? "0" : trimmed;
    case InputType::Telephone:
        return FormatTelNo(trimmed);
    case InputType::Time:
        return FormatTime(trimmed);
    case InputType::MaskedDigits:
        return maskedDigits(trimmed);
    default:
        return trimmed;
    }
}
