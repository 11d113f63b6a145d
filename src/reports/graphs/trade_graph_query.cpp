#include "reports/graphs/trade_graph_query.h"

#include "common/field_values.h"
#include "platform/db/db.h"

namespace {

const db::Sql weekdayName = "substr('일월화수목금토', strftime('%w', day) + 1, 1) || '요일'";

ReportRows productRows(const ReportFilter& filter, TradeKind kind, const db::Sql& measure) {
    enum { Code, Name, Norm, Total };
    ReportRows rows = sumByKeys(
        db::query("SELECT t.pcode, t.pname, t.pnorm, " + measure + fromFilteredLines(filter, kind, isItemLine)), Total);
    sortRows(rows, {Name, Norm, Code});
    for (ReportRow& row : rows)
        row = {row[Code], JoinNameNorm(row[Name].text(), row[Norm].text()), row[Total]};
    return rows;
}

} // namespace

ReportRows tradeGraphRows(const ReportFilter& filter, TradeKind kind, GraphKey key, GraphData data) {
    const db::Sql measure = data == GraphData::Quantity ? "t.qty" : "t.tprice + t.tax";
    const db::Sql from = fromDocumentSums(
        "p.dealdate AS day, p.ccode AS ccode, p.scode AS scode, sum(" + measure + ") AS value", filter, kind);
    const auto groups = [&from](const db::Sql& labels, const db::Sql& order, const db::Sql& join = {}) {
        return readRows("SELECT " + labels + ", sum(value)" + from + join + " GROUP BY " + order + " ORDER BY " +
                        order);
    };
    switch (key) {
    case GraphKey::Day:
        return groups("substr(day, 1, 7), substr(day, 9) || ' (' || " + weekdayName + " || ')'", "day");
    case GraphKey::Month:
        return groups("substr(day, 1, 4), substr(day, 6, 2)", "substr(day, 1, 7)");
    case GraphKey::Year:
        return groups("substr(day, 1, 4), ''", "substr(day, 1, 4)");
    case GraphKey::DayOfMonth:
        return groups("'매월', substr(day, 9)", "substr(day, 9)");
    case GraphKey::Weekday:
        return groups("'매주', " + weekdayName, "strftime('%w', day)");
    case GraphKey::Customer:
        return groups("ccode, c.tname", "c.tname, ccode", " CROSS JOIN customer AS c ON c.code = ccode");
    case GraphKey::Staff:
        return groups("scode, s.name", "s.name, scode", " CROSS JOIN staff AS s ON s.code = scode");
    case GraphKey::Product:
        break;
    }
    return productRows(filter, kind, measure);
}
