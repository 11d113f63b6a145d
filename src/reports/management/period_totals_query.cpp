#include "reports/management/period_totals_query.h"

#include "platform/db/db.h"
#include "reports/frame/product_classes.h"
#include "reports/management/listed_codes.h"

namespace {

enum Cell { Day, Class, Code, Name, Norm, Unit, FirstSum };

// The key, then the four figures with Null for the other side's.
db::Sql sideQuery(const ReportFilter& filter, TradeKind side, TotalsKind kind, const db::Sql& listedProduct) {
    const db::Sql figures = side == TradeKind::Purchase ? "qty, amount, NULL, NULL" : "NULL, NULL, qty, amount";
    if (kind == TotalsKind::ByProduct) {
        return "SELECT pcode, " + figures + " FROM (SELECT t.pcode AS pcode, t.qty AS qty, t.total AS amount" +
               fromFilteredLines(filter, side) + ")";
    }
    return (kind == TotalsKind::ByDay ? "SELECT day, " : "SELECT '', ") + figures +
           fromDocumentSums("p.dealdate AS day, sum(t.qty) AS qty, sum(t.total) AS amount", filter, side,
                            listedProduct);
}

void nameProducts(ReportRows& rows) {
    QStringList codes;
    for (const ReportRow& row : rows)
        codes << row.front().text();
    const RecordsByCode products = recordsOfCodes(codes, "pr.code", [](const db::Sql& range) {
        return "SELECT pr.code, pr.gcode, pr.code, pr.pname, pr.pnorm, pr.pdany FROM product AS pr WHERE " + range;
    });
    std::erase_if(rows, [&](const ReportRow& row) { return !products.contains(row.front().text()); });
    for (ReportRow& row : rows) {
        const QString code = std::exchange(row.front(), {}).text();
        for (int cell = Class; cell <= Unit; ++cell)
            row[cell] = products.field(code, cell);
    }
    ProductClasses().name(rows, Class);
}

} // namespace

ReportRows periodTotalRows(const ReportFilter& filter, TotalsKind kind) {
    // The products of a product's rows are looked up anyway.
    const auto listed = [kind](TradeKind side) {
        return kind == TotalsKind::ByProduct ? db::Sql() : ofListedProduct(side);
    };
    const db::Sql listedPurchase = listed(TradeKind::Purchase);
    const db::Sql listedSale = listed(TradeKind::Sale);
    ReportRows rows = sumByKeys(queryByDays(filter,
                                            [&](const ReportFilter& days) {
                                                return sideQuery(days, TradeKind::Purchase, kind, listedPurchase) +
                                                       " UNION ALL " +
                                                       sideQuery(days, TradeKind::Sale, kind, listedSale);
                                            }),
                                1);
    for (ReportRow& row : rows)
        row.insert(row.begin() + Class, FirstSum - Class, CellValue());
    if (kind == TotalsKind::ByProduct)
        nameProducts(rows);
    sortRows(rows, {Day, Class, Code});
    if (kind == TotalsKind::Whole)
        rows.resize(1);
    return rows;
}
