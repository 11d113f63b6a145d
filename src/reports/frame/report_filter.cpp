#include "reports/frame/report_filter.h"

#include "core/codes.h"
#include "core/query_builders.h"
#include "platform/db/db.h"
#include "platform/db/slices.h"

#include <QDate>

namespace {

db::Sql isCompleted(TradeKind kind, const db::Sql& prefix) {
    return kind == TradeKind::Sale ? prefix + db::Sql("now_state = ?", SaleState::Completed) : db::Sql();
}

} // namespace

db::Sql periodCondition(const ReportFilter& filter, const db::Sql& prefix) {
    const db::Sql date = prefix + "dealdate";
    const db::Sql time = prefix + "dealtime";
    const bool endsBefore = !filter.beforeDate.isEmpty();
    // As a range of dates, the index also hands the documents over day by day, which spares most reports a sort.
    return db::allOf({
        endsBefore ? date + db::Sql(" >= ? AND ", filter.fromDate) + date + db::Sql(" < ?", filter.beforeDate)
                   : date + db::Sql(" BETWEEN ? AND ?", filter.fromDate, filter.toDate),
        date + db::Sql(" > ? OR ", filter.fromDate) + time +
            db::Sql(" >= ?", filter.fromTime == "00:00" ? "" : filter.fromTime),
        endsBefore || filter.toTime == endOfDay
            ? db::Sql()
            : date + db::Sql(" < ? OR ", filter.toDate) + time +
                  db::Sql(" <= ?",
                          filter.toTime.isEmpty() || !filter.wholeEndMinute ? filter.toTime : filter.toTime + ":59"),
    });
}

ReportFilter daysOf(const ReportFilter& filter, const QString& from, const QString& to) {
    ReportFilter days = filter;
    if (from > filter.fromDate) {
        days.fromDate = from;
        days.fromTime = "00:00";
    }
    // As every read by days ends its slices (core/codes.h); a period that ends before a day ends its last one there.
    const QDate end = QDate::fromString(to, Qt::ISODate);
    if (filter.beforeDate.isEmpty() ? endsBeforeLastDay(to, filter.toDate) : end.isValid() && to < filter.beforeDate) {
        days.toDate = end.addDays(-1).toString(Qt::ISODate);
        days.toTime = endOfDay;
        days.beforeDate = to;
    }
    return days;
}

db::Recordset queryByDays(const ReportFilter& filter,
                          const std::function<db::Sql(const ReportFilter& days)>& statement) {
    return queryByDays(filter, daysOfPeriod(filter), statement);
}

QList<db::Value> daysOfPeriod(const ReportFilter& filter) {
    const QDate first = QDate::fromString(filter.fromDate, Qt::ISODate);
    const QDate last = QDate::fromString(filter.toDate, Qt::ISODate);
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
