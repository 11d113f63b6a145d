#include "reports/management/trade_list_query.h"

#include "core/codes.h"
#include "platform/db/db.h"
#include "reports/frame/staff_names.h"
#include "reports/management/trade_list_columns.h"

#include <optional>

namespace {

// The customer is looked up here: by the engine, that took longer for a year's documents than their lines. A
// document whose office or staff member is not on file counts all the same, and one without a staff member is named
// as every report names it.
db::Sql fromDocuments(const ReportFilter& filter, TradeKind kind, bool withName) {
    const db::Sql fields = "p.code AS code, p.dealdate AS dealdate, p.dealtime AS dealtime, p.posno AS posno,"
                           " p.ccode AS ccode, p.scode AS scode, p.ocode AS ocode, p.cash_price AS cash,"
                           " p.card_price AS card, p.sale AS discount, p.mpoint_m AS points,"
                           " p.sale + p.cash_price + p.card_price + p.mpoint_m + p.coupon AS paid," +
                           db::Sql(withName ? " max(t.pname) AS pname," : "") +
                           " sum(t.qty) AS qty, sum(t.tprice) AS tprice, sum(t.tax) AS tax, count(*) AS lines, sum(" +
                           db::Sql("t.code = ?", markerLineCode) + ") AS marker";
    return fromDocumentSums(fields, filter, kind) + " LEFT JOIN office AS o ON o.code = d.ocode LEFT JOIN " +
           namedStaff() + " AS s ON s.code = d.scode";
}

// One row for each document, its cells made as its columns say. Not ReportColumns::rowOf(): a cell is read from the
// record at its own column, which the cell is told here.
ReportRows documentRows(const db::Recordset& documents, const TradeListColumns& columns) {
    const CustomerNames customers;
    const int width = int(columns.columns().size());
    ReportRows rows;
    rows.reserve(documents.size());
    std::optional<db::Row> previous;
    for (const db::Row& record : documents) {
        ReportRow& row = rows.emplace_back(width);
        ListRead read{record, previous ? &*previous : nullptr, rows.size() > 1 ? &rows[rows.size() - 2] : nullptr,
                      customers};
        for (; read.at < width; ++read.at)
            row[read.at] = columns.columns()[read.at].cell(read);
        previous = record;
    }
    return rows;
}

// The records of a group's rows: the key that orders the groups, then the columns that have readers, in their order.
// Those are the group's name and its figures, so a group is one value of every field before the first figure.
struct KeyedRecords {
    const TradeListColumns& columns;
    static constexpr int key = 0, firstColumn = 1;

    db::Sql fields(const db::Sql& keySql) const { return keySql + ", " + columns.readers(); }
    int of(ListField field) const { return firstColumn + columns.columnOf(field) - 1; }

    // Summed by the key and the name, and ordered by the key and then these fields.
    ReportRows sums(const db::Recordset& records, const std::vector<ListField>& orderAfterKey = {}) const {
        ReportRows rows = sumByKeys(records, of(ListField::Count));
        std::vector<int> order{key};
        for (const ListField field : orderAfterKey)
            order.push_back(of(field));
        sortRows(rows, order);
        return rows;
    }

    // The rows of the columns, without the key.
    static ReportRows withoutKey(ReportRows rows) {
        for (ReportRow& row : rows)
            row.erase(row.begin() + key);
        return rows;
    }
};

// The engine would sort a year's documents to group them; a hash sums them as they come.
ReportRows groupRows(const std::function<db::Recordset(const db::Sql& fields)>& documents, const db::Sql& key,
                     const TradeListColumns& columns) {
    const KeyedRecords records{columns};
    return KeyedRecords::withoutKey(records.sums(documents(records.fields(key))));
}

// Named as their lines name them, so a product that is no longer on file keeps its lines.
ReportRows productRows(const ReportFilter& filter, const QList<db::Value>& days, TradeKind kind,
                       const TradeListColumns& columns) {
    const KeyedRecords records{columns};
    const db::Recordset lines = queryByDays(filter, days, [&](const ReportFilter& slice) {
        return "SELECT " + records.fields("t.pcode") +
               fromFilteredLines(slice, kind, {"t.pcode <> ?", blankProductCode});
    });
    return KeyedRecords::withoutKey(records.sums(lines, {ListField::Name}));
}

} // namespace

ReportRows tradeListRows(const ReportFilter& filter, TradeKind kind, ListGrouping grouping) {
    const QList<db::Value> days = daysOfPeriod(filter);
    // A few days at a time, so that the tills get their turn in between.
    const auto documents = [&](const db::Sql& fields, bool withName = false) {
        return queryByDays(filter, days, [&](const ReportFilter& slice) {
            return "SELECT " + fields + fromDocuments(slice, kind, withName);
        });
    };
    const TradeListColumns columns = tradeListColumns(grouping, kind);
    switch (grouping) {
    case ListGrouping::All:
        break;
    case ListGrouping::Document: {
        ReportRows rows = documentRows(documents(columns.readers(), true), columns);
        sortRows(rows, {columns.columnOf(ListField::Document) - 1});
        return rows;
    }
    case ListGrouping::Product:
        return productRows(filter, days, kind, columns);
    case ListGrouping::Customer: {
        ReportRows rows = groupRows(documents, "d.ccode", columns);
        const CustomerNames customers;
        const int name = columns.columnOf(ListField::Name) - 1;
        for (ReportRow& row : rows)
            row[name] = customers.of(row[name]);
        return rows;
    }
    case ListGrouping::Pos:
        return groupRows(documents, "d.posno", columns);
    case ListGrouping::Staff:
        return groupRows(documents, "d.scode", columns);
    case ListGrouping::Office:
        return groupRows(documents, "d.ocode", columns);
    }
    // One group of all documents: no field comes before the first figure.
    ReportRows rows = sumByKeys(documents(columns.readers()), columns.columnOf(ListField::Count) - 1);
    if (rows.empty())
        rows.emplace_back(columns.columns().size());
    return rows;
}
