/*
 * Builds a small window with two date boxes and a table of preset periods, and hands the chosen
 * dates back to its opener. Each table row says how its numbers are to be read, and a preset's
 * dates are worked out from today at the moment of the click. A preset fills the boxes and closes
 * the window as confirmed, while the arrows only shift what the boxes hold and leave it open. The
 * opener sets the period first, shows the window modally, and then asks whether it was confirmed
 * before reading the dates.
 */
#include "controls/dates/period_chooser.h"

#include "controls/pictures.h"
#include "platform/system/clock.h"
#include "platform/ui/theme.h"

#include <QFrame>
#include <QGridLayout>

#include <algorithm>

namespace {

constexpr int presetColumns = 4;

struct Preset {
    QString caption;
    int number; // what its row counts from today
    // Left out, it is an invalid QColor, and the button keeps its usual colours.
    QColor color = {};
};

struct PresetRow {
    // UnitsAway takes the number as an offset, so -1 is the unit before; NumberInYear takes it
    // from 1, as the second quarter; DaysBack takes it as days before today.
    enum Counts { UnitsAway, NumberInYear, DaysBack };

    QString label;
    Counts counts;
    PeriodUnit unit;
    QList<Preset> presets;

    Period periodOf(const Preset& preset) const {
        const QDate today = sys::today();
        switch (counts) {
        case UnitsAway:
            return wholePeriod(unit, today, preset.number);
        case NumberInYear:
            return latestPeriod(unit, preset.number, today);
        default:
            // Today is included as well, so 30 covers 31 days: on 31 March it gives 1 to 31 March.
            return {today.addDays(-preset.number), today};
        }
    }

    // Marks the preset for the unit that holds today, such as the second quarter in May. The
    // DaysBack row compares with today alone, and as none of its numbers is 0, it marks none.
    bool isCurrent(const Preset& preset) const { return periodOf(preset) == wholePeriod(unit, sys::today()); }
};

using enum PresetRow::Counts;

const QList<PresetRow> presetRows{
    {"일", UnitsAway, PeriodUnit::Day, {{"그제", -2}, {"어제", -1}, {"오늘   日", 0, {0, 255, 0}}, {"내일", 1}}},
    {"주", UnitsAway, PeriodUnit::Week, {{"지지난주", -2}, {"지난주", -1}, {"이번주   ", 0}, {"다음주", 1}}},
    {"월",
     UnitsAway,
     PeriodUnit::Month,
     {{"지지난달", -2}, {"지난달", -1}, {"이번달 月", 0, {255, 255, 0}}, {"다음달", 1}}},
    {"년",
     UnitsAway,
     PeriodUnit::Year,
     {{"지지난해", -2}, {"지난해", -1}, {"올해   年", 0, {0, 255, 255}}, {"다음해", 1}}},
    {"분기", NumberInYear, PeriodUnit::Quarter, {{"1분기", 1}, {"2분기", 2}, {"3분기", 3}, {"4분기", 4}}},
    {"반기", NumberInYear, PeriodUnit::HalfYear, {{"전반기", 1}, {"후반기", 2}}},
    {"최근",
     DaysBack,
     PeriodUnit::Day,
     {{"최근1개월", 30}, {"최근2개월", 60}, {"최근3개월", 90}, {"최근6개월", 180}, {"최근1년", 365}}},
};

QFrame* separator() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    ui::setColors(line, ui::color::border);
    return line;
}

} // namespace

FrmEasyDate::FrmEasyDate() : Window("FrmEasyDate", "기간 간편설정") {
    markAsPrompt();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(picture("calendar"));
    m_start->ToDay();
    m_end->ToDay();

    QPushButton* cmdOK = ui::pictured(makeButton("cmdOK", "확인(&O)", [this] { confirm(); }), "confirm");
    QPushButton* cmdClose = ui::pictured(makeCloseButton("cmdClose"), "close");
    setBody(ui::Column{ui::Row{m_start, "~", m_end, ui::Stretch{}, cmdOK, cmdClose}.spacing(4), separator(),
                       presetTable()});
    bindKey(Qt::Key_Escape, cmdClose);
}

ui::Item FrmEasyDate::presetTable() {
    auto* table = new QGridLayout;
    table->setSpacing(3);
    int presetCount = 0;
    int moveCount = 0;
    for (int line = 0; line < presetRows.size(); ++line) {
        const PresetRow& row = presetRows[line];
        QLabel* label = ui::caption(row.label);
        label->setFont(ui::textFont(10, true));
        ui::Item(ui::sized(label, 46)).addTo(*table, line, 0);

        // Spreads a short row over the four columns: two presets take two each. Five would give 4
        // / 5 = 0, which is raised to 1, and that row runs on into a fifth column.
        const int span = std::max(1, presetColumns / int(row.presets.size()));
        int column = 1;
        for (const Preset& preset : row.presets) {
            // The captured row and preset lie in presetRows, which outlives the window. A local
            // such as column must not be used in here, since it is gone by the time of a click.
            QPushButton* button = makeButton(QString("cmdTermCng%1").arg(presetCount++), preset.caption, [&] {
                setPeriod(row.periodOf(preset));
                confirm();
            });
            // Decided while the table is built, unlike the dates, which are worked out on each
            // click.
            button->setFont(ui::textFont(10, row.isCurrent(preset)));
            if (preset.color.isValid())
                ui::setColors(button, preset.color);
            ui::Item(button).addTo(*table, line, column, span);
            table->setColumnStretch(column, 1);
            column += span;
        }

        // These periods are tied to today and get no arrows; their fifth preset already stands in
        // the column where the other rows have theirs.
        if (row.counts == DaysBack)
            continue;
        const auto moveButton = [&](const QString& arrow, int steps) {
            // Unit and steps are copied, because steps ends with this call while the button lives
            // on.
            return ui::sized(makeButton(QString("cmdMvDate%1").arg(moveCount++), arrow,
                                        [this, unit = row.unit, steps] { movePeriod(unit, steps); }),
                             40);
        };
        // Braces evaluate from left to right, so the back arrow gets the even number in its name
        // and the forward arrow the odd one.
        ui::Row{moveButton("◀", -1), moveButton("▶", 1)}.addTo(*table, line, column);
    }
    return table;
}

void FrmEasyDate::setPeriod(const Period& period) {
    if (period.first.isValid())
        m_start->setDate(period.first);
    if (period.last.isValid())
        m_end->setDate(period.last);
}

void FrmEasyDate::movePeriod(PeriodUnit unit, int steps) {
    // The second box is checked only once the first has passed, so the user is told of one bad
    // date at a time.
    if (m_start->check() && m_end->check())
        setPeriod(movedPeriod(period(), unit, steps));
}

void FrmEasyDate::confirm() {
    // Set before closing, so the opener finds it true once the modal call returns.
    m_confirmed = true;
    close();
}
