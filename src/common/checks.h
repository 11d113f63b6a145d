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

// What every time box reads a typed time of day as, "HH:MM", or "HH:MM:SS" when seconds were typed: "9" and "12" are
// 09:00 and 12:00, "930", "0930", "9:30", "9.30" and "09:30" are 09:30, and "9:30:15" keeps its seconds. Nothing for
// a text that is no time of day, such as "24", "1260" or "12345".
std::optional<QString> typedTime(const QString& text);
// The time that `text` reads as, written back into it. A text that is no time is explained to the user, quoted as
// typed and with `remark` after the first line, and left as it is; an empty one is refused without a word.
bool CheckTimeText(QString& text, const QString& remark = {});

// "0212345678" becomes "02-1234-5678"; "*" counts as a digit.
QString AddTelNoDashes(const QString& text);
// The digits with dashes after an area code of that length, if any, and before the last four.
// Nothing when they are too few for that.
std::optional<QString> dashedTelNo(const QString& digits, int areaLength);

// Whether a business registration number, with or without its dashes, has the right check digit.
bool CheckBizNo(const QString& text);
