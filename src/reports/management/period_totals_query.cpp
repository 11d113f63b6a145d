#include "reports/management/period_totals_query.h"

#include "platform/db/db.h"
#include "reports/frame/product_classes.h"
#include "reports/management/listed_codes.h"
#include "reports/management/period_totals_columns.h"
#include "reports/trade/trade_line_fields.h"

#include <optional>

namespace {

using enum TotalsField;

int at(TotalsField field) {
    return periodTotalsColumns().columnOf(field) - 1;
}

QList<db::Sql> productReaders() {
    return periodTotalsColumns().readersOf(Class, Unit);
}

// What a side's records and their sums hold: the key, then the figures' readers'.
enum { KeyField, FirstFigureField };

db::Sql sideQuery(const ReportFilter& filter, TradeKind side, TotalsKind kind, const db::Sql& listedProduct) {
    const db::Sql read = db::join(periodTotalsColumns().readersOf(BoughtQuantity, SoldAmount));
    const db::Sql bought = side == TradeKind::Purchase ? ", 1 AS bought" : ", 0 AS bought";
    if (kind == TotalsKind::ByProduct) {
        return "SELECT pcode, " + read + " FROM (SELECT t.pcode AS pcode, t.qty AS qty, t.total AS amount" + bought +
               fromFilteredLines(filter, side) + ")";
    }
    return (kind == TotalsKind::ByDay ? "SELECT day, " : "SELECT '', ") + read +
           fromDocumentSums("p.dealdate AS day, sum(t.qty) AS qty, sum(t.total) AS amount" + bought, filter, side,
                            listedProduct);
}

// The products of the codes, each its code and then what the product's columns read. Not namedProducts(): that
// names a product as its lines do and keeps those no longer on file, where these totals show the file's.
RecordsByCode productsOf(const ReportRows& sums) {
    QStringList codes;
    for (const ReportRow& sum : sums)
        codes << sum[KeyField].text();
    return productsOnFile(codes, productReaders());
}

// A row for each key's sums: the key is the day or "", or by product the code of a product, whose record fills the
// product's columns. A product no longer on file has no row, as a join with the products leaves out its lines.
ReportRows rowsOf(const ReportRows& sums, TotalsKind kind) {
    const std::optional<RecordsByCode> products =
        kind == TotalsKind::ByProduct ? std::optional(productsOf(sums)) : std::nullopt;
    const size_t productFields = size_t(productReaders().size());
    constexpr int firstProductField = 1; // after the code that found it
    constexpr size_t classField = 0;     // the class's column reads the class's code, which it shows named
    const CellValue noDay;
    ReportRows rows;
    rows.reserve(sums.size());
    for (const ReportRow& sum : sums) {
        ReportRow read(productFields); // the product's, empty without one; then the sums
        if (products) {
            const int place = products->placeOf(sum[KeyField].text());
            if (place < 0)
                continue;
            for (size_t field = 0; field < productFields; ++field)
                read[field] = products->records().value(place, firstProductField + int(field));
        }
        read.insert(read.end(), sum.begin() + FirstFigureField, sum.end());
        rows.push_back(periodTotalsColumns().rowOf(
            {.day = products ? noDay : sum[KeyField], .classCode = read[classField]}, read));
    }
    return rows;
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
        ProductClasses().name(rows, at(Class));
    // The class's code right after its name, so that its products stay together, whoever shares its name.
    sortRows(rows, {at(Day), at(Class), at(ClassCode), at(Code)});
    if (kind == TotalsKind::Whole)
        rows.resize(1);
    return rows;
}
