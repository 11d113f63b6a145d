/*
 * Drives the date box, the period field, the calendar and the period chooser by keys and clicks,
 * as a user would. While typing, a box may hold a day that does not exist; Enter or a click
 * elsewhere in the window checks it. Calendar, chooser and messages are announced to prompts
 * before the action that opens them. The clock stands at 2024-03-15 unless a test sets it.
 */
#include "controls/dates/calendar_window.h"
#include "controls/dates/period_box.h"
#include "controls/dates/period_chooser.h"
#include "controls/text_box.h"

#include "support/app_test.h"

namespace {

// The order in the column is the path of the Enter key: date, start and end of the term, then
// memo. The two counters show whether a click or a picked date really got through.
struct Report : ui::Window {
    Report() : Window("Report", "") {
        setBody(ui::Column{date, term, memo, makeButton("btnQuery", "조회", [this] { ++queries; })});
        on(date, &hcDate::DateClick, [this] { ++dateClicks; });
    }

    QString period() const { return term->Text1() + ' ' + term->Text2(); }

    hcDate* date = make<hcDate>("date");
    HCTerm* term = make<HCTerm>("term");
    HCText* memo = make<HCText>("memo");
    int queries = 0;
    int dateClicks = 0;
};

struct Other : ui::Window {
    Other() : Window("Other", "") { setBody(make<HCText>("other")); }
};

using Dates = AppTest;

const QString noDate = "존재하지 않는 날짜입니다.";

TEST_F(Dates, DigitsOverwriteAndEnterAdvances) {
    auto& report = openWindow<Report>();
    EXPECT_EQ(report.date->Text(), "2024-03-15");
    // Typing replaces digits from the left, so "2023" changes the year alone, and the x is
    // ignored. Each line break moves to the next box; typed dashes are accepted.
    type("2023x\n20240229\n2024-04-01\n");
    EXPECT_EQ(report.date->Text(), "2023-03-15");
    EXPECT_EQ(report.period(), "2024-02-29 2024-04-01");
    EXPECT_EQ(focusedName(), "memo");

    // A date set by the program may have other separators and a time, which is cut off. A day that
    // does not exist empties the box without a message.
    report.date->setText("2024/1/5 10:30:00");
    EXPECT_EQ(report.date->Text(), "2024-01-05");
    report.date->setText("2024-02-30");
    EXPECT_EQ(report.date->Text(), "");
}

TEST_F(Dates, ADayThatDoesNotExistStopsTheClickButNotAnotherWindow) {
    auto& report = openWindow<Report>();
    type("20230229");
    // Moving to another window and back must not check the date, or the user could not look
    // something up halfway through typing.
    openWindow<Other>().close();
    report.open();
    settle();
    EXPECT_EQ(report.date->Text(), "2023-02-29");

    prompts.expectMessage(noDate);
    // A click within the same window does check it. The message takes the place of the click, the
    // focus returns to the box, and today replaces the wrong date.
    click(report, "btnQuery");
    EXPECT_EQ(report.queries, 0);
    EXPECT_EQ(focusedName(), "date");
    EXPECT_EQ(report.date->Text(), "2024-03-15");
}

TEST_F(Dates, AWrongDateAlsoStopsTheFieldsOwnButtons) {
    auto& report = openWindow<Report>();
    // These buttons belong to the date box itself and must be stopped as well: no calendar opens,
    // and today is filled in without the extra day.
    for (const char* button : {"cmdCaln", "cmdNextDay"}) {
        fill(*report.term, "20240230");
        prompts.expectMessage(noDate);
        click(*report.term->start(), button);
        EXPECT_EQ(report.period(), "2024-03-15 2024-03-15");
    }
}

TEST_F(Dates, AnOptionalDateMayBeEmptyButNotPartial) {
    auto& report = openWindow<Report>();
    report.date->AllowEmpty = true;
    prompts.expectMessage(noDate);
    fill(*report.date, "202403\n");
    // The unfinished date stays for correction here, whereas a box that must be filled falls back
    // to today.
    EXPECT_EQ(report.date->Text(), "2024-03-__");
    fill(*report.date, "\n");
    EXPECT_EQ(report.date->Text(), "");
    EXPECT_EQ(focusedName(), "term");
}

TEST_F(Dates, OnlyARealStartDatePullsTheEndAlong) {
    auto& report = openWindow<Report>();
    prompts.expectMessage(noDate);
    // Month 99 is refused, so the end keeps its date. An accepted start is copied to the end.
    fill(*report.term, "20249999\n");
    EXPECT_EQ(report.term->Text2(), "2024-03-15");

    type("20240320\n");
    EXPECT_EQ(report.period(), "2024-03-20 2024-03-20");
    // The focus is in the end box by now. An end before the start is accepted as typed.
    type("20240305\n");
    EXPECT_EQ(report.period(), "2024-03-20 2024-03-05");
}

TEST_F(Dates, DayButtonsStepOrFillInToday) {
    auto& report = openWindow<Report>();
    report.term->setText1("2024-02-29");
    // Stepping needs a date to start from. In an empty box the button fills in today, not
    // yesterday.
    report.term->setText2("");
    click(*report.term->start(), "cmdNextDay");
    click(*report.term->end(), "cmdPreviousDay");
    EXPECT_EQ(report.period(), "2024-03-01 2024-03-15");
}

TEST_F(Dates, TheCalendarOpensUnderItsBoxAndPicksByKey) {
    auto& report = openWindow<Report>();
    prompts.expectWindow<FrmCalendar>([&](FrmCalendar& calendar) {
        EXPECT_EQ(calendar.pos(), report.date->mapToGlobal(QPoint(0, report.date->height())));
        press(Qt::Key_Right);
        // Escape discards the day the arrow key had moved to, so neither the text nor the click
        // count changes.
        press(Qt::Key_Escape);
    });
    click(*report.date, "cmdCaln");
    EXPECT_EQ(report.date->Text(), "2024-03-15");
    EXPECT_EQ(report.dateClicks, 0);

    prompts.expectWindow<FrmCalendar>([](FrmCalendar&) {
        // Down moves by one week, from the 15th to the 22nd, and Return takes the day.
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    press(Qt::ALT | Qt::Key_Down);
    EXPECT_EQ(report.date->Text(), "2024-03-22");
    EXPECT_EQ(report.dateClicks, 1);
    EXPECT_EQ(focusedName(), "date");
}

TEST_F(Dates, APresetFillsThePeriod) {
    // The days sit on edges. Preset 0 goes two days back across February 29th, preset 4 runs from
    // Sunday to Saturday over the end of a month, and preset 8 goes back into the previous year.
    // Preset 17 gives the latest second quarter that has begun: on March 31st that of last year, a
    // day later that of this year.
    const struct {
        const char* today;
        int preset;
        const char* period;
    } cases[]{
        {"2024-03-01", 0, "2024-02-28 2024-02-28"},  {"2024-05-12", 6, "2024-05-12 2024-05-18"},
        {"2024-05-18", 4, "2024-04-28 2024-05-04"},  {"2024-01-31", 8, "2023-11-01 2023-11-30"},
        {"2024-12-05", 11, "2025-01-01 2025-01-31"}, {"2024-02-29", 13, "2023-01-01 2023-12-31"},
        {"2024-03-31", 17, "2023-04-01 2023-06-30"}, {"2024-04-01", 17, "2024-04-01 2024-06-30"},
        {"2024-06-30", 21, "2023-07-01 2023-12-31"}, {"2024-03-01", 26, "2023-03-02 2024-03-01"},
    };
    auto& report = openWindow<Report>();
    for (const auto& each : cases) {
        // The clock is set before the chooser opens, as the presets count from the current day.
        setNow(each.today + QString(" 10:00:00"));
        prompts.expectWindow<FrmEasyDate>(
            [&](FrmEasyDate& chooser) { click(chooser, QString("cmdTermCng%1").arg(each.preset)); });
        click(report, "cmdAdvn");
        EXPECT_EQ(report.period(), each.period);
    }
    EXPECT_EQ(focusedName(), "term");
}

TEST_F(Dates, AMovedPeriodIsTakenOnlyWhenConfirmed) {
    auto& report = openWindow<Report>();
    report.term->ThisMonth();
    // Closing comes first and must leave the period alone, which the check at the start of the
    // second pass proves. Then OK takes the same move.
    for (const QString button : {"cmdClose", "cmdOK"}) {
        EXPECT_EQ(report.period(), "2024-03-01 2024-03-15");
        prompts.expectWindow<FrmEasyDate>([&](FrmEasyDate& chooser) {
            click(chooser, "cmdMvDate4");
            click(chooser, button);
        });
        click(report, "cmdAdvn");
    }
    // The period ended on the 15th, but a move by months gives whole months, so February ends on
    // the 29th.
    EXPECT_EQ(report.period(), "2024-02-01 2024-02-29");

    // The last day follows the target month: February 29th becomes the 28th in 2025. A quarter
    // adds three months, and January 15th to February 10th widens to April 1st to May 31st.
    EXPECT_EQ(movedPeriod(report.term->period(), PeriodUnit::Year, 1), (Period{{2025, 2, 1}, {2025, 2, 28}}));
    EXPECT_EQ(movedPeriod({{2024, 1, 15}, {2024, 2, 10}}, PeriodUnit::Quarter, 1),
              (Period{{2024, 4, 1}, {2024, 5, 31}}));
}

} // namespace
