// Periods of days: the named ones counted from today, and moving one by a unit of the calendar.
#pragma once

#include <QDate>

struct Period {
    QDate first;
    QDate last;

    bool operator==(const Period&) const = default;
};

enum class PeriodUnit { Day, Week, Month, Year, Quarter, HalfYear };

/// The whole day, week (Sunday to Saturday), month, … that lies `offset` units from the one holding `day`.
Period wholePeriod(PeriodUnit unit, QDate day, int offset = 0);

/// The latest quarter or half year with this number (from 1) that has begun by `day`.
Period latestPeriod(PeriodUnit unit, int number, QDate day);

/// Moves both ends. Months, quarters and half years also widen the period to whole months.
Period movedPeriod(const Period& period, PeriodUnit unit, int steps);
