#include "common/checks.h"

#include "common/messages.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/text/number.h"

#include <QLocale>
#include <QRegularExpression>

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

// The text made up to hours and minutes, which need not be a time of day; nothing for a length that no time has.
std::optional<QString> completedTime(const QString& text) {
    if (text.size() == 1 || text.size() == 2)
        return (text::isDigits(text) ? text.rightJustified(2, '0') : text) + ":00";
    if (text.size() == 4 || text.size() == 5)
        return text.first(2) + ':' + text.last(2);
    return std::nullopt;
}

bool isTimeOfDay(const QString& time) {
    static const QRegularExpression timeOfDay("^([01][0-9]|2[0-3]):[0-5][0-9]$");
    return timeOfDay.match(time).hasMatch();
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

bool CheckTimeText(QString& text) {
    const auto time = completeTime(text, {});
    text = time.value_or(text);
    return time.has_value();
}

std::optional<QString> typedTime(const QString& text) {
    const std::optional<QString> time = completedTime(text);
    return time && isTimeOfDay(*time) ? time : std::nullopt;
}

std::optional<QString> completeTime(const QString& text, const QString& remark) {
    const std::optional<QString> time = completedTime(text);
    if (!time || isTimeOfDay(*time))
        return time;
    MsgInfo('[' + *time + "]는 시간형식이 아닙니다." + remark +
            "\r\n시:분 방식으로 입력하세요.\r\n예) 14:25 또는 1425\r\n     01:05 또는 0105");
    return std::nullopt;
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
