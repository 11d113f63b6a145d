/*
 * Joins two date boxes and a preset button into one period field. The boxes hold the only copy of
 * the period; reading or setting it goes straight to them, and their signals are passed on as the
 * field's own. The button lends the current dates to a modal chooser and takes its dates back only
 * if that was confirmed.
 */
#include "controls/dates/period_box.h"

#include "controls/dates/period_chooser.h"
#include "platform/system/clock.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

constexpr QColor presetButtonColor{255, 128, 0};

} // namespace

HCTerm::HCTerm() {
    auto* presets = new QPushButton("▼");
    presets->setObjectName("cmdAdvn");
    presets->setFocusPolicy(Qt::NoFocus);
    presets->setFixedSize(22, ui::fieldHeight);
    presets->setFont(ui::textFont(8));
    ui::setColors(presets, presetButtonColor, Qt::white);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(m_start);
    row->addWidget(presets);
    row->addWidget(m_end);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(m_start);
    ToDay();

    connect(presets, &QPushButton::clicked, this, &HCTerm::openChooser);
    for (const HCDateAdv* box : {m_start, m_end}) {
        connect(box, &hcDate::Change, this, &HCTerm::Change);
        connect(box, &hcDate::DateClick, this, &HCTerm::DateClick);
    }
    // Asked only after the start box's own check has passed.
    ui::onValidate(m_start, [this] {
        // A start that is no date sorts before every real one and changes nothing. An empty end
        // would sort there too, so without the validity test it would be filled in.
        if (m_end->date().isValid() && m_start->date() > m_end->date())
            m_end->setDate(m_start->date());
        // Never refuses: the end is adjusted instead, so the focus can move on.
        return true;
    });
}

void HCTerm::setPeriod(const Period& period) {
    m_start->setDate(period.first);
    m_end->setDate(period.last);
}

void HCTerm::ToDay() {
    setUpToToday(PeriodUnit::Day);
}

void HCTerm::ThisMonth() {
    setUpToToday(PeriodUnit::Month);
}

void HCTerm::ThisYear() {
    setUpToToday(PeriodUnit::Year);
}

void HCTerm::setUpToToday(PeriodUnit unit) {
    // Read once, so both ends rest on the same day. On 20 May the month gives 1 to 20 May, not the
    // whole of May.
    const QDate today = sys::today();
    setPeriod({wholePeriod(unit, today).first, today});
}

void HCTerm::openChooser() {
    auto& chooser = ui::window<FrmEasyDate>();
    chooser.setPeriod(period());
    ShowPopupBelow(chooser, this, EasyDateShowPos, Down::Top);
    chooser.showModal(this);
    if (chooser.OK())
        setPeriod(chooser.period());
    // Done whether or not a period was picked, so typing goes on at the start date.
    m_start->setFocus();
}
