// The pop-up of the period box, in which one click picks last month, this week and the like.
#pragma once

#include "controls/dates/date_box.h"
#include "controls/dates/period.h"
#include "platform/ui/window.h"

class FrmEasyDate : public ui::Window {
public:
    FrmEasyDate();

    // An end that is no date stays as it is, at first today.
    void setPeriod(const Period& period);
    Period period() const { return {m_start->date(), m_end->date()}; }

    // Whether it was closed by a preset or the OK button.
    bool OK() const { return m_confirmed; }

private:
    ui::Item presetTable();
    void movePeriod(PeriodUnit unit, int steps);
    void confirm();

    HCDateAdv* m_start = make<HCDateAdv>("meDate0");
    HCDateAdv* m_end = make<HCDateAdv>("meDate1");
    bool m_confirmed = false;
};
