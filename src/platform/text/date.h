// Dates and times in the form the database stores them: 'YYYY-MM-DD' and 'HH:MM:SS'.
#pragma once

#include <QDateTime>
#include <QString>

namespace text {

// An invalid date or time is the empty text.
inline QString dateText(QDate date) {
    return date.toString(Qt::ISODate);
}

inline QString timeText(QTime time) {
    return time.toString(Qt::ISODate);
}

// Invalid unless the text is a real date in the stored form.
inline QDate parseDate(const QString& text) {
    return QDate::fromString(text, u"yyyy-MM-dd");
}

} // namespace text
