#include "reports/graphs/trade_graph_query.h"

#include "common/field_values.h"
#include "platform/db/db.h"
#include "platform/system/parts.h"
#include "reports/graphs/graph_columns.h"

#include <numeric>

namespace {

const db::Sql weekdayName = "substr('일월화수목금토', strftime('%w', day) + 1, 1) || '요일'";

ReportRows productRows(const ReportFilter& filter, TradeKind kind, const db::Sql& measure) {
    enum { Code, Name, Norm, Total };
    ReportRows rows = sumByKeys(queryByDays(filter,
                                            [&](const ReportFilter& days) {
                                                return "SELECT t.pcode, t.pname, t.pnorm, " + measure +
                                                       fromFilteredLines(days, kind, isItemLine);
                                            }),
                                Total);
    sortRows(rows, {Name, Norm, Code});
    // A year names tens of thousands of products, each of whose labels is a new text.
    sys::inParts(rows.size(), sys::smallPart, [&rows](size_t first, size_t end) {
        for (size_t number = first; number < end; ++number) {
            ReportRow& row = rows[number];
            const CellValue label = JoinNameNorm(row[Name].text(), row[Norm].text());
            row = graphColumns().rowOf({.key = row[Code], .label = label, .total = row[Total]});
        }
    });
    return rows;
}

// Documents grouped by the fields that order the groups and by what shows each: its key and its label.
struct Grouping {
    QList<db::Sql> order;
    db::Sql key, label;
    db::Sql join = {};
};

} // namespace

ReportRows tradeGraphRows(const ReportFilter& filter, TradeKind kind, GraphKey key, GraphData data) {
    const db::Sql measure = data == GraphData::Quantity ? "t.qty" : "t.tprice + t.tax";
    const db::Sql fields = "p.dealdate AS day, p.ccode AS ccode, p.scode AS scode, sum(" + measure + ") AS value";
    // One record a document, summed and ordered here: the engine would sort a year's documents to group them.
    const auto groups = [&](const Grouping& grouping) {
        // A document's record holds the order's fields and then, from `shown` on, these; a group is one value of
        // every field before the value.
        const int shown = int(grouping.order.size());
        enum { Key, Label, Value };
        const db::Recordset documents = queryByDays(filter, [&](const ReportFilter& days) {
            return "SELECT " + db::join(grouping.order) + ", " + grouping.key + ", " + grouping.label + ", value" +
                   fromDocumentSums(fields, days, kind) + grouping.join;
        });
        ReportRows rows = sumByKeys(documents, shown + Value);
        std::vector<int> order(grouping.order.size());
        std::iota(order.begin(), order.end(), 0);
        sortRows(rows, order);
        for (ReportRow& row : rows)
            row = graphColumns().rowOf(
                {.key = row[shown + Key], .label = row[shown + Label], .total = row[shown + Value]});
        return rows;
    };
    switch (key) {
    case GraphKey::Day:
        return groups({{"day"}, "substr(day, 1, 7)", "substr(day, 9) || ' (' || " + weekdayName + " || ')'"});
    case GraphKey::Month:
        return groups({{"substr(day, 1, 7)"}, "substr(day, 1, 4)", "substr(day, 6, 2)"});
    case GraphKey::Year:
        return groups({{"substr(day, 1, 4)"}, "substr(day, 1, 4)", "''"});
    case GraphKey::DayOfMonth:
        return groups({{"substr(day, 9)"}, "'매월'", "substr(day, 9)"});
    case GraphKey::Weekday:
        return groups({{"strftime('%w', day)"}, "'매주'", weekdayName});
    case GraphKey::Customer:
        return groups({{"c.tname", "ccode"}, "ccode", "c.tname", " CROSS JOIN customer AS c ON c.code = ccode"});
    case GraphKey::Staff:
        return groups({{"s.name", "scode"}, "scode", "s.name", " CROSS JOIN staff AS s ON s.code = scode"});
    case GraphKey::Product:
        break;
    }
    return productRows(filter, kind, measure);
}
