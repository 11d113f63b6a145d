#include "reports/frame/report_filter.h"

#include "core/query_builders.h"

namespace {

db::Sql isCompleted(TradeKind kind, const db::Sql& prefix) {
    return kind == TradeKind::Sale ? prefix + db::Sql("now_state = ?", SaleState::Completed) : db::Sql();
}

} // namespace

db::Sql periodCondition(const ReportFilter& filter, const db::Sql& prefix) {
    const db::Sql date = prefix + "dealdate";
    const db::Sql time = prefix + "dealtime";
    // As a range of dates, the index also hands the documents over day by day, which spares most reports a sort.
    return db::allOf({
        date + db::Sql(" BETWEEN ? AND ?", filter.fromDate, filter.toDate),
        date + db::Sql(" > ? OR ", filter.fromDate) + time +
            db::Sql(" >= ?", filter.fromTime == "00:00" ? "" : filter.fromTime),
        date + db::Sql(" < ? OR ", filter.toDate) + time +
            db::Sql(" <= ?", filter.toTime.isEmpty() || !filter.wholeEndMinute ? filter.toTime : filter.toTime + ":59"),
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
