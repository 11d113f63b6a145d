#include "reports/management/period_totals_query.h"

#include "platform/db/db.h"
#include "reports/frame/product_classes.h"
#include "reports/management/listed_codes.h"
#include "reports/management/period_totals_columns.h"

namespace {

using enum TotalsField;

int at(TotalsField field) {
    return periodTotalsColumns().columnOf(field) - 1;
}

// The figures' columns, and what the side that has each reads for it; the other side reads Null there.
const struct Figure {
    TotalsField field;
    TradeKind side;
    const char* reader;
} figures[] = {
    {BoughtQuantity, TradeKind::Purchase, "qty"},
    {BoughtAmount, TradeKind::Purchase, "amount"},
    {SoldQuantity, TradeKind::Sale, "qty"},
    {SoldAmount, TradeKind::Sale, "amount"},
};

// What a side's records hold: the key, then each of `figures`.
enum { KeyField, FirstFigureField };

db::Sql sideQuery(const ReportFilter& filter, TradeKind side, TotalsKind kind, const db::Sql& listedProduct) {
    QList<db::Sql> readers;
    for (const Figure& figure : figures)
        readers << (figure.side == side ? figure.reader : "NULL");
    const db::Sql read = db::join(readers);
    if (kind == TotalsKind::ByProduct) {
        return "SELECT pcode, " + read + " FROM (SELECT t.pcode AS pcode, t.qty AS qty, t.total AS amount" +
               fromFilteredLines(filter, side) + ")";
    }
    return (kind == TotalsKind::ByDay ? "SELECT day, " : "SELECT '', ") + read +
           fromDocumentSums("p.dealdate AS day, sum(t.qty) AS qty, sum(t.total) AS amount", filter, side,
                            listedProduct);
}

// A row of the columns for each key's sums, the key in the day's column or, by product, in the code's.
ReportRows rowsOf(const ReportRows& sums, TotalsKind kind) {
    const int key = at(kind == TotalsKind::ByProduct ? Code : Day);
    ReportRows rows;
    rows.reserve(sums.size());
    for (const ReportRow& sum : sums) {
        ReportRow& row = rows.emplace_back(periodTotalsColumns().columns().size());
        row[key] = sum[KeyField];
        for (size_t figure = 0; figure < std::size(figures); ++figure)
            row[at(figures[figure].field)] = sum[FirstFigureField + figure];
    }
    return rows;
}

void nameProducts(ReportRows& rows) {
    const int codeColumn = at(Code);
    QStringList codes;
    for (const ReportRow& row : rows)
        codes << row[codeColumn].text();
    const RecordsByCode products = recordsOfCodes(codes, "pr.code", [](const db::Sql& range) {
        return "SELECT pr.code, " + periodTotalsColumns().readers() + " FROM product AS pr WHERE " + range;
    });
    std::erase_if(rows, [&](const ReportRow& row) { return !products.contains(row[codeColumn].text()); });
    for (ReportRow& row : rows) {
        const QString code = row[codeColumn].text();
        int field = 0; // after the code, the readers' fields in the order of their columns
        for (size_t column = 0; column < row.size(); ++column) {
            if (periodTotalsColumns().columns()[column].reader)
                row[column] = products.field(code, ++field);
        }
    }
    ProductClasses().name(rows, at(Class));
}

} // namespace

ReportRows periodTotalRows(const ReportFilter& filter, TotalsKind kind) {
    // The products of a product's rows are looked up anyway.
    const auto listed = [kind](TradeKind side) {
        return kind == TotalsKind::ByProduct ? db::Sql() : ofListedProduct(side);
    };
    const db::Sql listedPurchase = listed(TradeKind::Purchase);
    const db::Sql listedSale = listed(TradeKind::Sale);
    const db::Recordset sides = queryByDays(filter, [&](const ReportFilter& days) {
        return sideQuery(days, TradeKind::Purchase, kind, listedPurchase) + " UNION ALL " +
               sideQuery(days, TradeKind::Sale, kind, listedSale);
    });
    ReportRows rows = rowsOf(sumByKeys(sides, FirstFigureField), kind);
    if (kind == TotalsKind::ByProduct)
        nameProducts(rows);
    sortRows(rows, {at(Day), at(Class), at(Code)});
    if (kind == TotalsKind::Whole)
        rows.resize(1);
    return rows;
}
