// Checks and completes the short forms typed at a shop counter: dates, times, telephone and business numbers.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

enum class WeekName { Full, Short };

// "월요일" or "월".
QString GetWeekName(QDate date, WeekName form = WeekName::Full);

// Year, month and day parted by "-", "/" or ".", with or without a time after them. Invalid for any other text.
QDate recognizeDate(const QString& text);

// "5", "0305", "240305" and "20240305" all become "2024-03-05". A text that is no date is explained to the user and
// left as it is.
bool CheckDateText(QString& text);

// "9" and "0900" become "09:00". Likewise, except that a text of a length no time has is refused in silence.
bool CheckTimeText(QString& text);
// The same, with a remark after the first line of the explanation.
std::optional<QString> completeTime(const QString& text, const QString& remark);
// What every time box makes of a typed time ("HH:MM"), without a word; nothing for a text that is no time.
std::optional<QString> typedTime(const QString& text);

// "0212345678" becomes "02-1234-5678"; "*" counts as a digit.
QString AddTelNoDashes(const QString& text);
// The digits with dashes after an area code of that length, if any, and before the last four.
// Nothing when they are too few for that.
std::optional<QString> dashedTelNo(const QString& digits, int areaLength);

// Whether a business registration number, with or without its dashes, has the right check digit.
bool CheckBizNo(const QString& text);
