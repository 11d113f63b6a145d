#include "reports/frame/report_filter.h"

#include "common/checks.h"
#include "core/codes.h"
#include "core/query_builders.h"
#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/error.h"

#include <QDate>

#include <utility>

namespace {

db::Sql isCompleted(TradeKind kind, const db::Sql& prefix) {
    return kind == TradeKind::Sale ? prefix + db::Sql("now_state = ?", SaleState::Completed) : db::Sql();
}

// The first and the last day of the period on which a sale or a purchase is stored; invalid ones when there is none.
// A date text of another shape, as an outside program may store, is passed over: slicing from it would make one
// long statement of the whole period.
std::pair<QDate, QDate> storedSpan(const ReportFilter& filter) {
    // Each by itself, so that the engine takes it from an end of the index on dealdate instead of reading every row.
    const auto end = [&](TradeKind kind, const char* order) {
        return "(SELECT dealdate FROM " + headerTable(kind) +
               db::Sql(" WHERE dealdate BETWEEN ? AND ? AND dealdate GLOB ?", filter.fromDate, filter.toDate,
                       "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*") +
               " ORDER BY dealdate " + order + " LIMIT 1)";
    };
    const db::Row span = db::query("SELECT min(first), max(last) FROM (SELECT " + end(TradeKind::Sale, "ASC") +
                                   " AS first, " + end(TradeKind::Sale, "DESC") + " AS last UNION ALL SELECT " +
                                   end(TradeKind::Purchase, "ASC") + ", " + end(TradeKind::Purchase, "DESC") + ")")[0];
    const QDate first = QDate::fromString(span[0].text().left(10), Qt::ISODate);
    const QDate last = QDate::fromString(span[1].text().left(10), Qt::ISODate);
    return {first.isValid() ? first : last, last.isValid() ? last : first}; // a text such as '2026-02-30' is no day
}

// The time of day that a bound of the period names, as a time box reads it; none for an empty text.
std::optional<QString> timeBound(const QString& typed) {
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    if (const std::optional<QString> time = typedTime(typed))
        return time;
    throw Error(Error::InvalidArgument, '[' + typed + "]는 시간형식이 아닙니다.");
}

} // namespace

db::Sql periodCondition(const ReportFilter& filter, const db::Sql& prefix) {
    const db::Sql date = prefix + "dealdate";
    const db::Sql time = prefix + "dealtime";
    const bool endsBefore = !filter.beforeDate.isEmpty();
    const std::optional<QString> from = timeBound(filter.fromTime);
    const std::optional<QString> to = endsBefore ? std::nullopt : timeBound(filter.toTime);
    // As a range of dates, the index also hands the documents over day by day, which spares most reports a sort.
    return db::allOf({
        endsBefore ? date + db::Sql(" >= ? AND ", filter.fromDate) + date + db::Sql(" < ?", filter.beforeDate)
                   : date + db::Sql(" BETWEEN ? AND ?", filter.fromDate, filter.toDate),
        // Midnight bounds nothing, so that a time stored in another shape is not left out of a whole day.
        from && *from != "00:00" ? date + db::Sql(" > ? OR ", filter.fromDate) + time + db::Sql(" >= ?", *from)
                                 : db::Sql(),
        // Stored times have seconds, so an end without them takes its whole minute.
        to ? date + db::Sql(" < ? OR ", filter.toDate) + time + db::Sql(" <= ?", to->size() == 5 ? *to + ":59" : *to)
           : db::Sql(),
    });
}

ReportFilter daysOf(const ReportFilter& filter, const QString& from, const QString& to) {
    ReportFilter days = filter;
    if (from > filter.fromDate) {
        days.fromDate = from;
        days.fromTime.clear();
    }
    // As every read by days ends its slices (core/codes.h); a period that ends before a day ends its last one there.
    const QDate end = QDate::fromString(to, Qt::ISODate);
    if (filter.beforeDate.isEmpty() ? endsBeforeLastDay(to, filter.toDate) : end.isValid() && to < filter.beforeDate) {
        days.toDate = end.addDays(-1).toString(Qt::ISODate);
        days.toTime.clear();
        days.beforeDate = to;
    }
    return days;
}

db::Recordset queryByDays(const ReportFilter& filter,
                          const std::function<db::Sql(const ReportFilter& days)>& statement) {
    return queryByDays(filter, daysOfPeriod(filter), statement);
}

QList<db::Value> daysOfPeriod(const ReportFilter& filter) {
    // A bound for each day of a period of centuries would take longer than the read, so such a period is sliced over
    // the days of its documents. Year 0, which a list of all dates starts with, is no date to QDate, so the length of
    // the period is told by the years as written.
    constexpr int anyShopsYears = 100;
    const auto [first, last] =
        filter.toDate.left(4).toInt() - filter.fromDate.left(4).toInt() < anyShopsYears
            ? std::pair(QDate::fromString(filter.fromDate, Qt::ISODate), QDate::fromString(filter.toDate, Qt::ISODate))
            : storedSpan(filter);
    return first.isValid() && last.isValid() ? dayBounds(first, last) : QList<db::Value>();
}

db::Recordset queryByDays(const ReportFilter& filter, const QList<db::Value>& days,
                          const std::function<db::Sql(const ReportFilter& days)>& statement) {
    if (days.size() < 2)
        return db::query(statement(filter));
    return db::querySliced(days, [&](const db::Value& from, const db::Value& to) {
        return statement(daysOf(filter, from == days.first() ? filter.fromDate : from.text(),
                                to == days.last() ? QString() : to.text()));
    });
}

db::Sql documentCondition(const ReportFilter& filter, TradeKind kind) {
    return db::allOf({periodCondition(filter), isCompleted(kind, "p."), equalsUnlessEmpty("p.ccode", filter.customer),
                      equalsUnlessEmpty("p.scode", filter.staff), equalsUnlessEmpty("p.posno", filter.pos),
                      ofChosenOffice("p.ocode", filter.office)});
}

db::Sql lineCondition(const ReportFilter& filter, TradeKind kind) {
    return db::allOf({isCompleted(kind, "t."), equalsUnlessEmpty("t.pcode", filter.product)});
}

db::Sql fromFilteredLines(const ReportFilter& filter, TradeKind kind, const db::Sql& more) {
    return " FROM " + headerTable(kind) + " AS p JOIN " + lineTable(kind) + " AS t ON t.gcode = p.code" +
           db::where({documentCondition(filter, kind), lineCondition(filter, kind), more});
}

db::Sql fromDocumentSums(const db::Sql& fields, const ReportFilter& filter, TradeKind kind, const db::Sql& more) {
    return " FROM (SELECT " + fields + fromFilteredLines(filter, kind, more) + " GROUP BY p.dealdate, p.code) AS d";
}
