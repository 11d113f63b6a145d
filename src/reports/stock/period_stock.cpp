#include "reports/stock/period_stock.h"

#include "core/codes.h"
#include "core/stock.h"
#include "platform/db/db.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// What a line or an adjustment adds to.
enum Part { Carried, Bought, Sold, Adjusted };

// The counted lines of the documents in a range of codes that are dated before the period's end, each with the part
// it adds to. A range of codes holds whole documents, so the tills' commits go in between the ranges and no document
// is ever seen in part; the date, not the code, says where a document counts.
db::Sql linesOfDocuments(const ReportFilter& filter, TradeKind kind, const db::Value& from, const db::Value& to) {
    const bool sales = kind == TradeKind::Sale;
    // One product's lines are few and found by their index; all products' are read document by document.
    const db::Sql documentsAndLines =
        filter.product.isEmpty()
            ? headerTable(kind) + " AS p CROSS JOIN " + lineTable(kind) + " AS t ON t.gcode = p.code"
            : lineTable(kind) + " AS t CROSS JOIN " + headerTable(kind) + " AS p ON p.code = t.gcode";
    return db::Sql("SELECT t.pcode, CASE WHEN p.dealdate < ? THEN ? ELSE ? END, t.qty FROM ", filter.fromDate, Carried,
                   sales ? Sold : Bought) +
           documentsAndLines +
           db::where({{"p.code >= ? AND p.code < ?", from, to},
                      {"p.dealdate < ? OR p.dealdate <= ?", filter.fromDate, filter.toDate},
                      sales ? db::Sql("p.now_state = ?", SaleState::Completed) : db::Sql(),
                      lineCondition(filter, kind)});
}

db::Sql adjustmentsQuery(const ReportFilter& filter) {
    return db::Sql("SELECT pcode, CASE WHEN dealdate < ? THEN ? ELSE ? END, qty FROM jego", filter.fromDate, Carried,
                   Adjusted) +
           db::where({{"dealdate < ? OR dealdate <= ?", filter.fromDate, filter.toDate},
                      equalsUnlessEmpty("pcode", filter.product)});
}

void addTo(StockMovements& movements, Part part, double quantity) {
    const auto addTo = [quantity](std::optional<double>& sum) { sum = sum.value_or(0) + quantity; };
    switch (part) {
    case Carried:
        movements.carried += quantity;
        break;
    case Bought:
        addTo(movements.bought);
        break;
    case Sold:
        addTo(movements.sold);
        break;
    case Adjusted:
        addTo(movements.adjusted);
    }
}

// By the bytes of the product code, which a year's lines would take long to make into texts.
using MovementsByProduct = QHash<QByteArray, StockMovements>;

void addUp(StockMovements& movements, const StockMovements& more) {
    addTo(movements, Carried, more.carried);
    for (const auto& [part, sum] : {std::pair{Bought, more.bought}, {Sold, more.sold}, {Adjusted, more.adjusted}}) {
        if (sum)
            addTo(movements, part, *sum);
    }
}

// Records of product, part and quantity.
void addMovements(MovementsByProduct& byProduct, const db::Recordset& records, double carriedSign) {
    QHash<QByteArrayView, StockMovements> sums;
    sums.reserve(std::max(qsizetype(byProduct.size()), qsizetype(1024)));
    for (const db::Row& record : records) {
        const auto part = Part(record[1].integer());
        const double quantity = record[2].number();
        addTo(sums[record.bytes(0)], part, part == Carried ? carriedSign * quantity : quantity);
    }
    for (auto sum = sums.cbegin(); sum != sums.cend(); ++sum)
        addUp(byProduct[sum.key().toByteArray()], sum.value());
}

MovementsByProduct readMovements(const ReportFilter& filter) {
    MovementsByProduct byProduct;
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale}) {
        const db::Recordset lines =
            db::querySliced(tradeCodeBounds(kind), [&](const db::Value& from, const db::Value& to) {
                return linesOfDocuments(filter, kind, from, to);
            });
        addMovements(byProduct, lines, kind == TradeKind::Sale ? -1 : 1);
    }
    addMovements(byProduct, db::query(adjustmentsQuery(filter)), 1);
    return byProduct;
}

// The fields of a product.
enum { ClassCode, ClassName, Code, Name, Norm, UnitPrice, UnitsPerBox, Opening, Running };

db::Sql productsQuery(const ReportFilter& filter, const StockSelection& selection, const db::Sql& range) {
    return "SELECT p.gcode, g.name, p.code, p.pname, p.pnorm, p.bprice, p.pices, p.bstock, p.nstock"
           " FROM product AS p LEFT JOIN gproduct AS g ON g.code = p.gcode" +
           db::where({{"p.code <> ?", blankProductCode},
                      range,
                      selection.withZeroStock ? "" : "p.nstock <> 0",
                      selection.withUnmanaged ? "" : "p.hidden = 1",
                      equalsUnlessEmpty("p.code", filter.product),
                      equalsUnlessEmpty("p.gcode", selection.productClass)});
}

// In ranges of codes, then by class, name, norm, box size and code, as the engine orders them.
std::vector<db::Row> readProducts(const ReportFilter& filter, const StockSelection& selection) {
    const db::Recordset records = db::querySliced(productCodeBounds(), [&](const db::Value& from, const db::Value& to) {
        return productsQuery(filter, selection, {"p.code >= ? AND p.code < ?", from, to});
    });
    return db::orderedByFields(records, {"gcode", "pname", "pnorm", "pices", "code"});
}

} // namespace

double StockMovements::net() const {
    return withoutDust(bought.value_or(0) - sold.value_or(0) + adjusted.value_or(0));
}

double PeriodStock::closing() const {
    return withoutDust(opening + movements.carried + movements.net());
}

std::vector<PeriodStock> stockByPeriod(const ReportFilter& filter, const StockSelection& selection) {
    const MovementsByProduct byProduct = readMovements(filter);
    const std::vector<db::Row> productRows = readProducts(filter, selection);
    std::vector<PeriodStock> stocks;
    for (const db::Row& product : productRows) {
        StockMovements movements = byProduct.value(product.bytes(Code).toByteArray());
        if (selection.movedOnly && !movements.any())
            continue;
        movements.carried = withoutDust(movements.carried);
        stocks.push_back({.classCode = product[ClassCode].text(),
                          .className = product[ClassName].text(),
                          .code = product[Code].text(),
                          .name = product[Name].text(),
                          .norm = product[Norm].text(),
                          .unitPrice = product[UnitPrice].number(),
                          .unitsPerBox = product[UnitsPerBox].number(),
                          .opening = product[Opening].number(),
                          .running = product[Running].number(),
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
