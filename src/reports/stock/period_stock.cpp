#include "reports/stock/period_stock.h"

#include "core/stock.h"
#include "platform/db/db.h"

#include <QHash>

#include <cmath>

namespace {

// What a record of these queries adds to. A line of the period is also in a Carried sum, and has to leave it.
enum Part { Carried, Bought, Sold, Adjusted };

// Looking up the header of every old line takes seconds. So all lines are summed from their index, and those are
// taken out again that are not older than the period or belong to no completed sale. One statement, so that both
// halves see the same documents.
db::Sql sideQuery(const ReportFilter& filter, TradeKind kind) {
    const bool sales = kind == TradeKind::Sale;
    const db::Sql sign = sales ? "-" : "";
    const db::Sql counts = sales ? db::Sql("p.now_state = ?", SaleState::Completed) : db::Sql("1");
    const db::Sql inPeriod = counts + db::Sql(" AND p.dealdate <= ?", filter.toDate);
    const db::Sql isCarried = counts + db::Sql(" AND p.dealdate < ?", filter.fromDate);
    const db::Sql join = filter.product.isEmpty() ? " CROSS JOIN " : " JOIN ";

    return db::Sql("SELECT t.pcode, ?, ", Carried) + sign + "total(t.qty) FROM " + lineTable(kind) + " AS t" +
           db::where({lineCondition(filter, kind)}) + " GROUP BY t.pcode UNION ALL SELECT t.pcode, CASE WHEN " +
           inPeriod + db::Sql(" THEN ? ELSE ? END, CASE WHEN ", sales ? Sold : Bought, Carried) + inPeriod +
           " THEN t.qty ELSE -(" + sign + "t.qty) END FROM " + headerTable(kind) + " AS p" + join + lineTable(kind) +
           " AS t ON t.gcode = p.code" + db::where({"NOT (" + isCarried + ")", lineCondition(filter, kind)});
}

db::Sql adjustedQuery(const ReportFilter& filter) {
    return db::Sql("SELECT pcode, CASE WHEN dealdate < ? THEN ? ELSE ? END, qty FROM jego", filter.fromDate, Carried,
                   Adjusted) +
           db::where({{"dealdate < ? OR dealdate <= ?", filter.fromDate, filter.toDate},
                      equalsUnlessEmpty("pcode", filter.product)});
}

void addMovements(QHash<QString, StockMovements>& byProduct, const db::Sql& sql) {
    for (const db::Row& record : db::query(sql)) {
        StockMovements& movements = byProduct[record[0].text()];
        const double quantity = record[2].number();
        const auto addTo = [quantity](std::optional<double>& sum) { sum = sum.value_or(0) + quantity; };
        switch (record[1].integer()) {
        case Carried:
            movements.carried += quantity;
            break;
        case Bought:
            addTo(movements.bought);
            movements.carried -= quantity;
            break;
        case Sold:
            addTo(movements.sold);
            movements.carried += quantity;
            break;
        case Adjusted:
            addTo(movements.adjusted);
        }
    }
}

// A statement for each kind of document, so that the tills get their turn in between.
QHash<QString, StockMovements> readMovements(const ReportFilter& filter) {
    QHash<QString, StockMovements> byProduct;
    addMovements(byProduct, sideQuery(filter, TradeKind::Purchase));
    addMovements(byProduct, sideQuery(filter, TradeKind::Sale));
    addMovements(byProduct, adjustedQuery(filter));
    return byProduct;
}

db::Sql productsQuery(const ReportFilter& filter, const StockSelection& selection) {
    return "SELECT p.gcode, g.name, p.code, p.pname, p.pnorm, p.bprice, p.pices, p.bstock, p.nstock"
           " FROM product AS p LEFT JOIN gproduct AS g ON g.code = p.gcode" +
           db::where({{"p.code <> ?", blankProductCode},
                      selection.withZeroStock ? "" : "p.nstock <> 0",
                      selection.withUnmanaged ? "" : "p.hidden = 1",
                      equalsUnlessEmpty("p.code", filter.product),
                      equalsUnlessEmpty("p.gcode", selection.productClass)}) +
           " ORDER BY p.gcode, p.pname, p.pnorm, p.pices, p.code";
}

} // namespace

double StockMovements::net() const {
    return withoutDust(bought.value_or(0) - sold.value_or(0) + adjusted.value_or(0));
}

double PeriodStock::closing() const {
    return withoutDust(opening + movements.carried + movements.net());
}

std::vector<PeriodStock> stockByPeriod(const ReportFilter& filter, const StockSelection& selection) {
    const QHash<QString, StockMovements> byProduct = readMovements(filter);
    std::vector<PeriodStock> stocks;
    for (const db::Row& product : db::query(productsQuery(filter, selection))) {
        StockMovements movements = byProduct.value(product["code"].text());
        if (selection.movedOnly && !movements.any())
            continue;
        movements.carried = withoutDust(movements.carried);
        stocks.push_back({.classCode = product["gcode"].text(),
                          .className = product["name"].text(),
                          .code = product["code"].text(),
                          .name = product["pname"].text(),
                          .norm = product["pnorm"].text(),
                          .unitPrice = product["bprice"].number(),
                          .unitsPerBox = product["pices"].number(),
                          .opening = product["bstock"].number(),
                          .running = product["nstock"].number(),
                          .movements = movements});
    }
    return stocks;
}

Boxes splitIntoBoxes(double quantity, double unitsPerBox) {
    const double wholeUnits = std::nearbyint(unitsPerBox);
    if (wholeUnits <= 0)
        return {0, quantity};
    return {std::trunc(quantity / unitsPerBox), std::fmod(std::nearbyint(quantity), wholeUnits)};
}
