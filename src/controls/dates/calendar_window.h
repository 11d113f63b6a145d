// The month calendar that opens under a date field.
#pragma once

#include "platform/ui/window.h"

#include <QCalendarWidget>

class FrmCalendar : public ui::Window {
public:
    FrmCalendar();

    // The picked date, or else the one it started from; empty when there is neither.
    const QString& Text() const { return m_text; }
    // Anything but a date is ignored, and the calendar opens on today.
    void setText(const QString& text);

private:
    void pick(QDate date);

    QCalendarWidget* MonthView1 = make<QCalendarWidget>("MonthView1");
    QString m_text;
};
