// What a report is narrowed to, and the conditions that say so. In them p is a document and t one of its lines.
#pragma once

#include "core/query_builders.h"
#include "core/records.h"
#include "platform/db/recordset.h"
#include "platform/db/sql.h"

#include <QString>

#include <functional>

struct ReportFilter {
    // The times bound the whole period, not each of its days, each read as a time box reads it (typedTime,
    // common/checks.h). An end time without seconds includes its whole minute, and an empty time bounds nothing at
    // its end. A text that is no time is a slip of the caller's, since the boxes refuse it: the conditions throw.
    QString fromDate;
    QString toDate;
    QString fromTime = "00:00";
    QString toTime = "23:59";
    // When set, the period ends before this date ('YYYY-MM-DD') in place of at toDate and its time: a stored date text
    // that sorts between two days, such as '2025-12-30 ', then lies in the period that holds the day before it.
    QString beforeDate;

    // An empty code, or office 0, narrows nothing.
    QString customer;
    QString staff;
    QString product;
    int office = 0;
    QString pos;
};

// For any table with dealdate and dealtime; `prefix` is its alias with the dot.
db::Sql periodCondition(const ReportFilter& filter, const db::Sql& prefix = "p.");

// The filter narrowed to the days from `from` up to, not including, `to` ('YYYY-MM-DD'; none for the period's end).
// The period's times bound only its own first and last day; days that end before the period's end end before `to`
// (beforeDate), so that the narrowings of a period by consecutive days hold each of its rows once.
ReportFilter daysOf(const ReportFilter& filter, const QString& from, const QString& to);

// The rows of `statement` over the filter's period, read a few days at a time so that the tills' commits get in
// between (see platform/db/slices.h). A document has one date, so each is read whole in one of them, and every row
// of the one statement over the period is in exactly one slice. A period that is not a pair of dates is read in one
// statement.
db::Recordset queryByDays(const ReportFilter& filter,
                          const std::function<db::Sql(const ReportFilter& days)>& statement);
// The bounds that queryByDays() slices the filter's period at: each of its days (dayBounds, core/codes.h), or none
// for a period that is not a pair of dates. A period of more years than any shop has traded, such as a list of all
// dates, is sliced at each day from the first to the last on which a sale or a purchase of it is stored.
QList<db::Value> daysOfPeriod(const ReportFilter& filter);
// The same, sliced at `days` ('YYYY-MM-DD', ascending) instead of at each day of the period. The first slice still
// starts at the period's start and the last ends at its end, so a row dated outside the bounds is read all the same.
db::Recordset queryByDays(const ReportFilter& filter, const QList<db::Value>& days,
                          const std::function<db::Sql(const ReportFilter& days)>& statement);

// Period, customer, staff member, office and POS. Of sales only the completed ones count.
db::Sql documentCondition(const ReportFilter& filter, TradeKind kind);

// The product. Returned lines do not count.
db::Sql lineCondition(const ReportFilter& filter, TradeKind kind);

// " FROM … WHERE …" over the documents and lines that meet both, and `more`.
db::Sql fromFilteredLines(const ReportFilter& filter, TradeKind kind, const db::Sql& more = {});

// " FROM (…) AS d" with one row for each of those documents; `fields` are over the document and sums of its lines.
// This needs no sort, and leaves a fifth of the rows to whatever groups them further.
db::Sql fromDocumentSums(const db::Sql& fields, const ReportFilter& filter, TradeKind kind, const db::Sql& more = {});

inline const db::Sql isItemLine{"t.code <> ?", markerLineCode};

// What the reports show for a customer without a trade name, and the SQL of customer c's name that shows it; our
// code shows it by shownTradeName() (reports/frame/customer_names.h).
inline constexpr char namelessCustomer[] = "일반고객";
inline const db::Sql customerName = db::Sql("ifnull(nullif(c.tname, ''), ?)", namelessCustomer);
