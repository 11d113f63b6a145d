#include "reports/stock/period_stock.h"

#include "core/codes.h"
#include "core/stock.h"
#include "platform/db/db.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"
#include "reports/frame/field_names.h"
#include "reports/frame/product_classes.h"
#include "reports/frame/records_by_code.h"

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
    return db::Sql("SELECT t.pcode AS pcode, CASE WHEN p.dealdate < ? THEN ? ELSE ? END AS part, t.qty AS qty FROM ",
                   filter.fromDate, Carried, sales ? Sold : Bought) +
           documentsAndLines +
           db::where({{"p.code >= ? AND p.code < ?", from, to},
                      {"p.dealdate < ? OR p.dealdate <= ?", filter.fromDate, filter.toDate},
                      sales ? db::Sql("p.now_state = ?", SaleState::Completed) : db::Sql(),
                      lineCondition(filter, kind)});
}

db::Sql adjustmentsQuery(const ReportFilter& filter) {
    return db::Sql("SELECT pcode AS pcode, CASE WHEN dealdate < ? THEN ? ELSE ? END AS part, qty AS qty FROM jego",
                   filter.fromDate, Carried, Adjusted) +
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

void addUp(StockMovements& movements, const StockMovements& more) {
    addTo(movements, Carried, more.carried);
    for (const auto& [part, sum] : {std::pair{Bought, more.bought}, {Sold, more.sold}, {Adjusted, more.adjusted}}) {
        if (sum)
            addTo(movements, part, *sum);
    }
}

// Records of pcode, part and qty, summed into each product's movements by its place among `products`; a
// product that is not among them is not shown. A year has over a million lines: their codes are found all at once,
// and the fields read without a row for each.
void addMovements(std::vector<StockMovements>& byPlace, const RecordsByCode& products, const db::Recordset& records,
                  double carriedSign) {
    const int count = records.size();
    if (count == 0)
        return;
    const QStringList names = records.columnNames();
    const int partField = placeOfName(names, "part");
    const int quantityField = placeOfName(names, "qty");
    const std::vector<int> places = products.placesIn(records, placeOfName(names, "pcode"));
    std::vector<StockMovements> sums(byPlace.size());
    for (int record = 0; record < count; ++record) {
        if (places[record] < 0)
            continue;
        const auto part = Part(records.value(record, partField).integer());
        const double quantity = records.value(record, quantityField).number();
        addTo(sums[places[record]], part, part == Carried ? carriedSign * quantity : quantity);
    }
    for (size_t place = 0; place < sums.size(); ++place)
        addUp(byPlace[place], sums[place]);
}

// The records of pcode, part and qty of purchases, sales and adjustments, with the sign that each gives to
// what was carried.
struct Movements {
    db::Recordset records;
    double carriedSign;
};

std::vector<Movements> readMovements(const ReportFilter& filter) {
    std::vector<Movements> movements;
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale}) {
        movements.push_back({db::querySliced(tradeCodeBounds(kind),
                                             [&](const db::Value& from, const db::Value& to) {
                                                 return linesOfDocuments(filter, kind, from, to);
                                             }),
                             kind == TradeKind::Sale ? -1.0 : 1.0});
    }
    movements.push_back({db::query(adjustmentsQuery(filter)), 1});
    return movements;
}

// The code comes first, which the products are found by; the other fields are read by their names.
db::Sql productsQuery(const ReportFilter& filter, const StockSelection& selection, const db::Sql& range) {
    return "SELECT p.code AS code, p.gcode AS gcode, p.pname AS pname, p.pnorm AS pnorm, p.bprice AS bprice,"
           " p.pices AS pices, p.bstock AS bstock, p.nstock AS nstock FROM product AS p" +
           db::where({{"p.code <> ?", blankProductCode},
                      range,
                      selection.withZeroStock ? "" : "p.nstock <> 0",
                      selection.withUnmanaged ? "" : "p.hidden = 1",
                      equalsUnlessEmpty("p.code", filter.product),
                      equalsUnlessEmpty("p.gcode", selection.productClass)});
}

// In ranges of codes.
RecordsByCode readProducts(const ReportFilter& filter, const StockSelection& selection) {
    return RecordsByCode(db::querySliced(productCodeBounds(), [&](const db::Value& from, const db::Value& to) {
        return productsQuery(filter, selection, {"p.code >= ? AND p.code < ?", from, to});
    }));
}

} // namespace

double StockMovements::net() const {
    return withoutDust(bought.value_or(0) - sold.value_or(0) + adjusted.value_or(0));
}

double PeriodStock::closing() const {
    return withoutDust(opening + movements.carried + movements.net());
}

std::vector<PeriodStock> stockByPeriod(const ReportFilter& filter, const StockSelection& selection) {
    // The lines before the products, whose running stock then has every sale that the lines have.
    const std::vector<Movements> movements = readMovements(filter);
    const RecordsByCode products = readProducts(filter, selection);
    std::vector<StockMovements> byPlace(size_t(products.records().size()));
    for (const auto& [records, carriedSign] : movements)
        addMovements(byPlace, products, records, carriedSign);
    // The products' fields, found once by their names.
    const int classCode = products.fieldOf("gcode"), code = products.fieldOf("code"), name = products.fieldOf("pname");
    const int norm = products.fieldOf("pnorm"), unitPrice = products.fieldOf("bprice");
    const int unitsPerBox = products.fieldOf("pices"), opening = products.fieldOf("bstock");
    const int running = products.fieldOf("nstock");
    // By class, name, norm, box size and code, as the engine orders them.
    const db::Recordset& records = products.records();
    const std::vector<int> order = db::orderOfFields(records, {classCode, name, norm, unitsPerBox, code});
    const ProductClasses classes;
    std::vector<PeriodStock> stocks;
    stocks.reserve(order.size());
    for (const int place : order) {
        StockMovements moved = byPlace[size_t(place)];
        if (selection.movedOnly && !moved.any())
            continue;
        moved.carried = withoutDust(moved.carried);
        const auto field = [&records, place](int position) { return records.value(place, position); };
        const QString productClass = field(classCode).text();
        stocks.push_back({.classCode = productClass,
                          .className = classes.nameOf(productClass).text(),
                          .code = field(code).text(),
                          .name = field(name).text(),
                          .norm = field(norm).text(),
                          .unitPrice = field(unitPrice).number(),
                          .unitsPerBox = field(unitsPerBox).number(),
                          .opening = field(opening).number(),
                          .running = field(running).number(),
                          .movements = moved});
    }
    return stocks;
}

Boxes splitIntoBoxes(double quantity, double unitsPerBox) {
    const double wholeUnits = std::nearbyint(unitsPerBox);
    if (wholeUnits <= 0)
        return {0, quantity};
    return {std::trunc(quantity / unitsPerBox), std::fmod(std::nearbyint(quantity), wholeUnits)};
}
