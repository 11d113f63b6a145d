#include "reports/management/profit_query.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"
#include "reports/frame/product_classes.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The fields of a line.
enum { GroupField, FirstProductField, QuantityField = 6, AmountField, DocumentField, LineField };
// The cells of a product's key: those of the line, then what productKey() looks up.
enum { Code, Name, Norm, Unit, Price, Class = 6, UnitCost };
// The cells of a customer's or staff member's key. Whatever the kind, the last cell is the one that is shown.
enum { PersonCode, PersonName = 2, TradeName };

db::Sql groupOf(ProfitKind kind) {
    switch (kind) {
    case ProfitKind::Detail:
        break;
    case ProfitKind::Product:
        return "''";
    case ProfitKind::Customer:
        return "p.ccode";
    case ProfitKind::Pos:
        return "p.posno";
    case ProfitKind::Staff:
        return "p.scode";
    }
    return "p.dealdate";
}

GroupKey groupKey(const db::Recordset& lines, ProfitKind kind) {
    GroupKey key(lines, GroupField, 1);
    if (kind == ProfitKind::Customer) {
        key.lookUp(RecordsByCode("SELECT code, cname, tname FROM customer"));
        key.sortBy({PersonName, TradeName, PersonCode});
    } else if (kind == ProfitKind::Staff) {
        key.lookUp(RecordsByCode("SELECT code, name FROM staff"));
        key.sortBy({PersonName});
    } else {
        key.sortBy({0});
    }
    return key;
}

// Extends each value by the code, class name and cost of the product that its first cell names. The name goes to
// `classPlace`, after the value's own cells and the code.
void lookUpProducts(GroupKey& key, int classPlace) {
    key.lookUp(recordsOfCodes(key.codeBytes(), "pr.code", [](const db::Sql& range) {
        return "SELECT pr.code, pr.gcode, pr.bprice FROM product AS pr WHERE " + range;
    }));
    ProductClasses().name(key, classPlace);
}

GroupKey productKey(const db::Recordset& lines, ProfitKind kind) {
    GroupKey key(lines, FirstProductField, QuantityField - FirstProductField);
    lookUpProducts(key, Class);
    if (kind == ProfitKind::Product)
        key.sortBy({Class, Code, Name, Norm, Unit, Price});
    else if (kind == ProfitKind::Staff)
        key.sortBy({Class, Name, Norm, Unit, Price, Code});
    else
        key.sortBy({Code, Name, Norm, Unit, Price});
    return key;
}

struct Sums {
    double quantity = 0;
    double amount = 0;
};

std::vector<Sums> sumsOf(const db::Recordset& lines, const Groups& groups) {
    std::vector<Sums> sums(groups.count());
    for (int number = 0; const db::Row& line : lines) {
        Sums& sum = sums[groups.ofRecord[number++]];
        sum.quantity += line[QuantityField].number();
        sum.amount += line[AmountField].number();
    }
    return sums;
}

// The cells are copied in one by one: from a list of them, each would be copied twice, which a year's lines feel.
ReportRow rowOf(const CellValue& group, const ReportRow& product, const CellValue& productClass, const CellValue& price,
                double quantity, double unitCost, double amount) {
    const double cost = quantity * unitCost;
    ReportRow row(12);
    row[0] = group;
    row[1] = productClass;
    row[2] = product[Code];
    row[3] = product[Name];
    row[4] = product[Norm];
    row[5] = product[Unit];
    row[6] = quantity;
    row[7] = unitCost;
    row[8] = cost;
    row[9] = price;
    row[10] = amount;
    row[11] = amount - cost;
    return row;
}

// The lines of a detail by date, document and line, as the engine orders them. The engine would sort each slice
// again, though its index hands the lines over in that order nearly always.
std::vector<int> inLineOrder(const db::Recordset& lines) {
    std::vector<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&](int a, int b) {
        const db::Row first = lines[a];
        const db::Row second = lines[b];
        for (const int field : {GroupField, DocumentField, LineField}) {
            if (const int order = db::compareNoCase(first.bytes(field), second.bytes(field)); order != 0)
                return order < 0;
        }
        return false;
    };
    if (!std::ranges::is_sorted(order, before))
        std::ranges::stable_sort(order, before);
    return order;
}

ReportRows detailRows(const db::Recordset& lines) {
    // A line's texts repeat those of others of its day and product: as keys, each is made only once.
    const GroupKey days(lines, GroupField, 1);
    GroupKey products(lines, FirstProductField, Price - Code);
    enum { ListedClass = Price + 1, ListedCost }; // after the line's texts and the product's code
    lookUpProducts(products, ListedClass);
    ReportRows rows;
    rows.reserve(lines.size());
    for (const int number : inLineOrder(lines)) {
        const db::Row line = lines[number];
        const ReportRow& product = products.valueOf(number);
        rows.push_back(rowOf(days.valueOf(number).front(), product, product[ListedClass],
                             line[FirstProductField + int(Price)], line[QuantityField].number(),
                             product[ListedCost].number(), line[AmountField].number()));
    }
    return rows;
}

} // namespace

ReportRows profitRows(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    // A few days at a time, so the order of the days holds across them.
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + groupOf(kind) + ", t.pcode, t.pname, t.pnorm, t.pdany, t.price, t.qty, " +
               (withoutVat ? "t.tprice" : "t.tprice + t.tax") + (kind == ProfitKind::Detail ? ", p.code, t.code" : "") +
               fromFilteredLines(days, TradeKind::Sale, isItemLine);
    });
    if (kind == ProfitKind::Detail) // a row for each line, which needs no key
        return detailRows(lines);

    std::vector<GroupKey> keys;
    keys.push_back(groupKey(lines, kind));
    keys.push_back(productKey(lines, kind));
    if (kind == ProfitKind::Customer) {
        // Customers of the same names are ordered as one by the engine, their products among each other's: the
        // names come first, and the code, which is shown, after the product.
        GroupKey byNames = keys.front();
        byNames.sortBy({PersonName, TradeName});
        keys.push_back(std::exchange(keys.front(), std::move(byNames)));
    }
    const GroupKey& shown = kind == ProfitKind::Customer ? keys.back() : keys.front();
    const Groups groups = Groups::byKeys(lines.size(), keys);
    const std::vector<Sums> sums = sumsOf(lines, groups);

    const CellValue nameless = kind == ProfitKind::Customer ? "일반고객" : "";
    ReportRows rows;
    rows.reserve(groups.count());
    for (int group = 0; group < groups.count(); ++group) {
        const int line = groups.firstRecords[group];
        const CellValue& name = shown.valueOf(line).back();
        const ReportRow& product = keys[1].valueOf(line);
        rows.push_back(rowOf(name.isEmpty() ? nameless : name, product, product[Class], product[Price],
                             sums[group].quantity, product[UnitCost].number(), sums[group].amount));
    }
    return rows;
}
