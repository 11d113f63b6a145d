#include "controls/dates/calendar_window.h"

#include "common/checks.h"
#include "controls/pictures.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/ui/theme.h"

#include <QLayout>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

QTextCharFormat colored(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(color);
    return format;
}

void applyLook(QCalendarWidget& calendar) {
    calendar.setLocale(QLocale::Korean);
    calendar.setFirstDayOfWeek(Qt::Sunday);
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setWeekdayTextFormat(Qt::Sunday, colored(ui::color::warning));
    calendar.setWeekdayTextFormat(Qt::Saturday, colored(ui::color::accent));
    calendar.setMinimumSize(252, 220);

    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setBackground(ui::color::caption);
    calendar.setDateTextFormat(sys::today(), today);

    const std::pair<const char*, const char*> arrows[]{{"qt_calendar_prevmonth", "previous"},
                                                       {"qt_calendar_nextmonth", "next"}};
    for (const auto& [name, arrow] : arrows) {
        if (auto* button = calendar.findChild<QToolButton*>(name))
            button->setIcon(picture(arrow));
    }
}

} // namespace

FrmCalendar::FrmCalendar() : Window("FrmCalendar", "날짜 선택") {
    markAsPrompt();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(picture("calendar"));
    applyLook(*MonthView1);
    MonthView1->setDateRange({1753, 1, 1}, {9999, 12, 31});
    MonthView1->setSelectedDate(sys::today());
    setBody(MonthView1);
    layout()->setContentsMargins({});
    MonthView1->setFocus();

    on(MonthView1, &QCalendarWidget::clicked, [this](QDate date) { pick(date); });
    on(MonthView1, &QCalendarWidget::activated, [this](QDate date) { pick(date); });
    bindKey(Qt::Key_Escape, [this] { close(); });
}

void FrmCalendar::setText(const QString& text) {
    if (const QDate date = recognizeDate(text); date.isValid()) {
        m_text = text;
        MonthView1->setSelectedDate(date);
    }
}

void FrmCalendar::pick(QDate date) {
    m_text = text::dateText(date);
    close();
}
