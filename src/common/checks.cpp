#include "common/checks.h"

#include "common/messages.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/text/number.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <array>

namespace {

constexpr int subscriberDigits = 4;

QDate completedDate(const QString& typed) {
    if (!text::isDigits(typed))
        return recognizeDate(typed);

    const QDate today = sys::today();
    const int number = typed.toInt();
    const int month = number / 100 % 100;
    const int day = number % 100;
    switch (typed.size()) {
    case 1:
    case 2:
        return {today.year(), today.month(), day};
    case 3:
    case 4:
        return {today.year(), month, day};
    case 6:
        return {2000 + number / 10000, month, day};
    case 8:
        return {number / 10000, month, day};
    default:
        return {};
    }
}

} // namespace

QString GetWeekName(QDate date, WeekName form) {
    return QLocale(QLocale::Korean)
        .dayName(date.dayOfWeek(), form == WeekName::Full ? QLocale::LongFormat : QLocale::ShortFormat);
}

QDate recognizeDate(const QString& text) {
    static const QRegularExpression form(R"(^\s*(\d{4})[-/.](\d\d?)[-/.](\d\d?)(\s+\d\d?:\d\d(:\d\d)?)?\s*$)");
    const auto parts = form.match(text);
    return {parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt()};
}

bool CheckDateText(QString& text) {
    const QDate date = completedDate(text);
    if (date.isValid()) {
        text = text::dateText(date);
        return true;
    }
    MsgInfo('[' + text +
            "]는 날짜형식이 아닙니다.             \r\n\r\n"
            " 가능한 형식은 아래와 같습니다.\r\n\r\n"
            "   * 2004-01-01\r\n"
            "   * 20040101\r\n"
            "   * 040101\r\n"
            "   * 0101\r\n"
            "   * 101 (※10월1일은 1001)\r\n"
            "   * 1 (당월의 일자지정시)");
    return false;
}

std::optional<QString> typedTime(const QString& typed) {
    const QString text = typed.trimmed();
    // Digits alone end with the minutes when there are more than two of them.
    static const QRegularExpression separator("[:.]");
    const QStringList parts = !text::isDigits(text) ? text.split(separator)
                              : text.size() <= 2    ? QStringList{text, "00"}
                                                    : QStringList{text.chopped(2), text.last(2)};
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    for (const QString& part : parts) {
        if (part.size() > 2 || !text::isDigits(part))
            return std::nullopt;
    }
    const QTime time(parts[0].toInt(), parts[1].toInt(), parts.value(2, "0").toInt());
    if (!time.isValid())
        return std::nullopt;
    return time.toString(parts.size() == 3 ? u"HH:mm:ss" : u"HH:mm");
}

bool CheckTimeText(QString& text, const QString& remark) {
    const std::optional<QString> time = typedTime(text);
    if (time)
        text = *time;
    else if (!text.isEmpty())
        MsgInfo('[' + text + "]는 시간형식이 아닙니다." + remark +
                "\r\n시:분 방식으로 입력하세요.\r\n예) 14:25 또는 1425\r\n     01:05 또는 0105");
    return time.has_value();
}

QString AddTelNoDashes(const QString& text) {
    if (text.size() < 6)
        return text;
    static const QRegularExpression other("[^0-9*]");
    const QString digits = QString(text).remove(other);
    const int areaLength = digits.startsWith("02") ? 2 : digits.startsWith('0') && digits.size() > 8 ? 3 : 0;
    return dashedTelNo(digits, areaLength).value_or(digits);
}

std::optional<QString> dashedTelNo(const QString& digits, int areaLength) {
    if (digits.size() <= subscriberDigits)
        return digits;
    if (digits.size() < areaLength + subscriberDigits)
        return std::nullopt;
    QString number = digits;
    number.insert(digits.size() - subscriberDigits, '-');
    return areaLength > 0 ? number.insert(areaLength, '-') : number;
}

bool CheckBizNo(const QString& text) {
    constexpr std::array weights{1, 3, 7, 1, 3, 7, 1, 3, 5, 1};
    const QString digits = QString(text).remove('-').trimmed();
    // A number that starts with "01" is a mobile telephone's.
    if (digits.size() != std::ssize(weights) || !text::isDigits(digits) || digits.startsWith("01"))
        return false;

    int sum = digits[8].digitValue() * weights[8] / 10;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * weights[i];
    return sum % 10 == 0;
}
