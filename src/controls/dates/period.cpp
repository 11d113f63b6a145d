/*
 * Computes day ranges in which both ends belong to the period. One step finds the unit that holds
 * a given day, and another shifts a range by whole units. Month-based units are worked out from
 * the first of a month, so the differing month lengths never have to be handled by hand.
 */
#include "controls/dates/period.h"

namespace {

int monthsIn(PeriodUnit unit) {
    switch (unit) {
    case PeriodUnit::Year:
        return 12;
    case PeriodUnit::HalfYear:
        return 6;
    case PeriodUnit::Quarter:
        return 3;
    default:
        return 1;
    }
}

QDate firstOfMonth(QDate day) {
    return {day.year(), day.month(), 1};
}

Period months(QDate first, int count) {
    return {first, first.addMonths(count).addDays(-1)};
}

} // namespace

Period wholePeriod(PeriodUnit unit, QDate day, int offset) {
    if (unit == PeriodUnit::Day)
        return movedPeriod({day, day}, unit, offset);
    if (unit == PeriodUnit::Week) {
        // Qt numbers Monday 1 to Sunday 7, and % 7 turns Sunday into 0: a Wednesday goes back
        // three days, a Sunday none.
        const QDate sunday = day.addDays(-(day.dayOfWeek() % 7));
        return movedPeriod({sunday, sunday.addDays(6)}, unit, offset);
    }
    const int length = monthsIn(unit);
    // Months since the unit began. For a quarter and a day in August, (8 - 1) % 3 = 1, so it
    // starts in July.
    const int monthsGone = (day.month() - 1) % length;
    return months(firstOfMonth(day).addMonths(offset * length - monthsGone), length);
}

Period latestPeriod(PeriodUnit unit, int number, QDate day) {
    const Period thisYears = wholePeriod(unit, QDate(day.year(), 1, 1), number - 1);
    // On 10 May the third quarter of this year has not begun, so last year's is given; the second,
    // begun on 1 April, stays.
    return thisYears.first <= day ? thisYears : movedPeriod(thisYears, PeriodUnit::Year, -1);
}

Period movedPeriod(const Period& period, PeriodUnit unit, int steps) {
    switch (unit) {
    case PeriodUnit::Day:
        return {period.first.addDays(steps), period.last.addDays(steps)};
    case PeriodUnit::Week:
        return movedPeriod(period, PeriodUnit::Day, 7 * steps);
    case PeriodUnit::Year:
        return {period.first.addYears(steps), period.last.addYears(steps)};
    default:
        const int shift = steps * monthsIn(unit);
        return {firstOfMonth(period.first).addMonths(shift),
                months(firstOfMonth(period.last).addMonths(shift), 1).last};
    }
}
