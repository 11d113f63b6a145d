#include "reports/graphs/trade_graph_query.h"

#include "common/field_values.h"
#include "platform/db/db.h"
#include "platform/system/parts.h"
#include "reports/frame/staff_names.h"
#include "reports/graphs/graph_columns.h"

#include <vector>

namespace {

const db::Sql weekdayName = "substr('일월화수목금토', strftime('%w', day) + 1, 1) || '요일'";

// The fields of a statement, each read at the place that adding it gave.
struct Fields {
    QList<db::Sql> sql;

    int add(const db::Sql& field) {
        sql << field;
        return int(sql.size()) - 1;
    }
};

ReportRows productRows(const ReportFilter& filter, TradeKind kind, const db::Sql& measure) {
    Fields fields;
    const int code = fields.add("t.pcode");
    const int name = fields.add("t.pname");
    const int norm = fields.add("t.pnorm");
    const int total = fields.add(measure); // the last: a product is one value of every field before it
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + db::join(fields.sql) + fromFilteredLines(days, kind, isItemLine);
    });
    ReportRows rows = sumByKeys(lines, total);
    sortRows(rows, {name, norm, code});
    // A year names tens of thousands of products, each of whose labels is a new text.
    sys::inParts(rows.size(), sys::smallPart, [&](size_t first, size_t end) {
        for (size_t number = first; number < end; ++number) {
            ReportRow& row = rows[number];
            const CellValue label = JoinNameNorm(row[name].text(), row[norm].text());
            row = graphColumns().rowOf({.key = row[code], .label = label, .total = row[total]});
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
    const db::Sql documentFields =
        "p.dealdate AS day, p.ccode AS ccode, p.scode AS scode, sum(" + measure + ") AS value";
    // One record a document, summed and ordered here: the engine would sort a year's documents to group them.
    const auto groups = [&](const Grouping& grouping) {
        Fields fields;
        std::vector<int> order;
        for (const db::Sql& field : grouping.order)
            order.push_back(fields.add(field));
        const int shownKey = fields.add(grouping.key);
        const int label = fields.add(grouping.label);
        const int value = fields.add("value"); // the last: a group is one value of every field before it
        const db::Recordset documents = queryByDays(filter, [&](const ReportFilter& days) {
            return "SELECT " + db::join(fields.sql) + fromDocumentSums(documentFields, days, kind) + grouping.join;
        });
        ReportRows rows = sumByKeys(documents, value);
        sortRows(rows, order);
        for (ReportRow& row : rows)
            row = graphColumns().rowOf({.key = row[shownKey], .label = row[label], .total = row[value]});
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
        return groups(
            {{"s.name", "scode"}, "scode", "s.name", " CROSS JOIN " + namedStaff() + " AS s ON s.code = scode"});
    case GraphKey::Product:
        break;
    }
    return productRows(filter, kind, measure);
}
