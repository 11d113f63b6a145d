// The period field of lists and reports: two dates, and between them the button of the preset chooser.
#pragma once

#include "common/windows.h"
#include "controls/dates/date_box.h"
#include "controls/dates/period.h"

#include <QWidget>

// Starts as today alone. Leaving a start date that lies after the end pulls the end up to it.
class HCTerm : public QWidget {
    Q_OBJECT

public:
    HCTerm();

    // Which edge the chooser shares with the field.
    Across EasyDateShowPos = Across::Left;

    // The first and the last day, as hcDate reads and writes them. Writing does not put them in order.
    QString Text1() const { return m_start->Text(); }
    QString Text2() const { return m_end->Text(); }
    void setText1(const QString& text) { m_start->setText(text); }
    void setText2(const QString& text) { m_end->setText(text); }

    Period period() const { return {m_start->date(), m_end->date()}; }
    void setPeriod(const Period& period);

    // Each ends today.
    void ToDay();
    void ThisMonth();
    void ThisYear();

    void setAllowEmpty(bool allowed) { m_start->AllowEmpty = m_end->AllowEmpty = allowed; }

    // For their keys and other options.
    HCDateAdv* start() const { return m_start; }
    HCDateAdv* end() const { return m_end; }

signals:
    // Those of either date.
    void Change();
    void DateClick();

private:
    void setUpToToday(PeriodUnit unit);
    void openChooser();

    HCDateAdv* m_start = new HCDateAdv;
    HCDateAdv* m_end = new HCDateAdv;
};
