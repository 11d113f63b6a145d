#include "controls/dates/calendar_window.h"

#include "common/checks.h"
#include "controls/pictures.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/ui/theme.h"

#include <QBoxLayout>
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
    calendar.setMinimumSize(252, 230);

    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setBackground(ui::color::caption);
    calendar.setDateTextFormat(sys::today(), today);
}

// Qt's own bar has the month before the year, and white text that a hovered button hides.
void restyleNavigation(const QCalendarWidget& calendar) {
    auto* bar = calendar.findChild<QWidget*>("qt_calendar_navigationbar");
    const auto button = [&](const char* name) { return calendar.findChild<QToolButton*>(name); };
    QToolButton* previous = button("qt_calendar_prevmonth");
    QToolButton* next = button("qt_calendar_nextmonth");
    QToolButton* month = button("qt_calendar_monthbutton");
    QToolButton* year = button("qt_calendar_yearbutton");
    auto* row = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    if (!row || !previous || !next || !month || !year)
        return;

    bar->setStyleSheet(QString("#qt_calendar_navigationbar { background: %1 }"
                               "QToolButton { border: none; padding: 6px 4px; color: %2; font-weight: bold }"
                               "QToolButton:hover { background: %3 }"
                               "QToolButton::menu-indicator { image: none }")
                           .arg(ui::color::caption.name(), ui::color::text.name(), ui::color::window.name()));
    previous->setIcon(picture("previous"));
    next->setIcon(picture("next"));
    row->removeWidget(year);
    row->insertWidget(row->indexOf(month), year);
}

} // namespace

FrmCalendar::FrmCalendar() : Window("FrmCalendar", "날짜 선택") {
    markAsPrompt();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(picture("calendar"));
    applyLook(*MonthView1);
    restyleNavigation(*MonthView1);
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
