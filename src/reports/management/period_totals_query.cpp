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

// The key, then the four figures in the order of their columns, with Null for the other side's.
db::Sql sideQuery(const ReportFilter& filter, TradeKind side, TotalsKind kind, const db::Sql& listedProduct) {
    const bool bought = side == TradeKind::Purchase;
    QList<db::Sql> figureList(at(SoldAmount) + 1 - at(BoughtQuantity), "NULL");
    figureList[at(bought ? BoughtQuantity : SoldQuantity) - at(BoughtQuantity)] = "qty";
    figureList[at(bought ? BoughtAmount : SoldAmount) - at(BoughtQuantity)] = "amount";
    const db::Sql figures = db::join(figureList);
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
        return "SELECT pr.code, " + periodTotalsColumns().readers() + " FROM product AS pr WHERE " + range;
    });
    std::erase_if(rows, [&](const ReportRow& row) { return !products.contains(row.front().text()); });
    for (ReportRow& row : rows) {
        const QString code = std::exchange(row.front(), {}).text();
        int field = 0; // after the code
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
    ReportRows rows = sumByKeys(queryByDays(filter,
                                            [&](const ReportFilter& days) {
                                                return sideQuery(days, TradeKind::Purchase, kind, listedPurchase) +
                                                       " UNION ALL " +
                                                       sideQuery(days, TradeKind::Sale, kind, listedSale);
                                            }),
                                1);
    // The key is the day's column; the product's columns come between it and the figures.
    for (ReportRow& row : rows)
        row.insert(row.begin() + at(Class), at(BoughtQuantity) - at(Class), CellValue());
    if (kind == TotalsKind::ByProduct)
        nameProducts(rows);
    sortRows(rows, {at(Day), at(Class), at(Code)});
    if (kind == TotalsKind::Whole)
        rows.resize(1);
    return rows;
}
