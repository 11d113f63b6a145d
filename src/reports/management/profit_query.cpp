#include "reports/management/profit_query.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"
#include "reports/frame/group_sums.h"
#include "reports/frame/product_classes.h"
#include "reports/management/profit_columns.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The fields of a line, in the order that the query reads them. A product's run from CodeField to PriceField. A
// detail also reads the document and the line, by which it orders its rows.
enum LineField {
    GroupField,
    CodeField,
    NameField,
    NormField,
    UnitField,
    PriceField,
    QuantityField,
    AmountField,
    DocumentField,
    LineCodeField,
};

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

db::Sql readerOf(LineField field, ProfitKind kind, bool withoutVat) {
    switch (field) {
    case GroupField:
        return groupOf(kind);
    case CodeField:
        return "t.pcode";
    case NameField:
        return "t.pname";
    case NormField:
        return "t.pnorm";
    case UnitField:
        return "t.pdany";
    case PriceField:
        return "t.price";
    case QuantityField:
        return "t.qty";
    case AmountField:
        return withoutVat ? "t.tprice" : "t.tprice + t.tax";
    case DocumentField:
        return "p.code";
    case LineCodeField:
        break;
    }
    return "t.code";
}

db::Sql fieldsOf(ProfitKind kind, bool withoutVat) {
    QList<db::Sql> fields;
    const LineField last = kind == ProfitKind::Detail ? LineCodeField : AmountField;
    for (int field = GroupField; field <= last; ++field)
        fields << readerOf(LineField(field), kind, withoutVat);
    return db::join(fields);
}

// The cells of a customer's or staff member's key: the group's own, then the fields of its look-up, in their order.
// Whatever the kind, the last cell is the one that is shown.
enum { PersonCode, PersonName = 2, TradeName };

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

// The cells of a product's key: `width` fields of the line from its code on, then the product's code, class name
// and cost, which lookUp() adds.
struct ProductCells {
    int width;

    int of(LineField field) const { return field - CodeField; }
    int productClass() const { return width + 1; }
    int unitCost() const { return width + 2; }

    GroupKey keyOf(const db::Recordset& lines) const {
        GroupKey key(lines, CodeField, width);
        key.lookUp(recordsOfCodes(key.codeBytes(), "pr.code", [](const db::Sql& range) {
            return "SELECT pr.code, pr.gcode, pr.bprice FROM product AS pr WHERE " + range;
        }));
        ProductClasses().name(key, productClass());
        return key;
    }
};

GroupKey productKey(const db::Recordset& lines, ProfitKind kind, const ProductCells& cells) {
    GroupKey key = cells.keyOf(lines);
    const int productClass = cells.productClass(), code = cells.of(CodeField), name = cells.of(NameField),
              norm = cells.of(NormField), unit = cells.of(UnitField), price = cells.of(PriceField);
    if (kind == ProfitKind::Product)
        key.sortBy({productClass, code, name, norm, unit, price});
    else if (kind == ProfitKind::Staff)
        key.sortBy({productClass, name, norm, unit, price, code});
    else
        key.sortBy({code, name, norm, unit, price});
    return key;
}

// The lines of a detail by date, document and line, as the engine orders them. The engine would sort each slice
// again, though its index hands the lines over in that order nearly always.
std::vector<int> inLineOrder(const db::Recordset& lines) {
    std::vector<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&](int a, int b) {
        const db::Row first = lines[a];
        const db::Row second = lines[b];
        for (const int field : {GroupField, DocumentField, LineCodeField}) {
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
    // A line's texts repeat those of others of its day and product: as keys, each is made only once. The price is
    // the line's own.
    const GroupKey days(lines, GroupField, 1);
    const ProductCells cells{PriceField - CodeField};
    const GroupKey products = cells.keyOf(lines);
    ReportRows rows;
    rows.reserve(lines.size());
    for (const int number : inLineOrder(lines)) {
        const db::Row line = lines[number];
        const ReportRow& product = products.valueOf(number);
        const CellValue price = line[PriceField];
        rows.push_back(profitColumns().rowOf({.group = days.valueOf(number).front(),
                                              .productClass = product[cells.productClass()],
                                              .code = product[cells.of(CodeField)],
                                              .name = product[cells.of(NameField)],
                                              .norm = product[cells.of(NormField)],
                                              .unit = product[cells.of(UnitField)],
                                              .price = price,
                                              .quantity = line[QuantityField].number(),
                                              .unitCost = product[cells.unitCost()].number(),
                                              .amount = line[AmountField].number()}));
    }
    return rows;
}

// For each group of lines of one product at one price, a row of their sums.
ReportRows sumRows(const db::Recordset& lines, ProfitKind kind) {
    const ProductCells cells{PriceField + 1 - CodeField};
    std::vector<GroupKey> keys;
    keys.push_back(groupKey(lines, kind));
    keys.push_back(productKey(lines, kind, cells));
    if (kind == ProfitKind::Customer) {
        // Customers of the same names are ordered as one by the engine, their products among each other's: the
        // names come first, and the code, which is shown, after the product.
        GroupKey byNames = keys.front();
        byNames.sortBy({PersonName, TradeName});
        keys.push_back(std::exchange(keys.front(), std::move(byNames)));
    }
    const GroupKey& shown = kind == ProfitKind::Customer ? keys.back() : keys.front();
    const Groups groups = Groups::byKeys(lines.size(), keys);
    const GroupSums sums(lines, groups, {{QuantityField}, {AmountField}});

    const CellValue nameless = kind == ProfitKind::Customer ? namelessCustomer : "";
    ReportRows rows;
    rows.reserve(groups.count());
    for (int group = 0; group < groups.count(); ++group) {
        const int line = groups.firstRecords[group];
        const CellValue& name = shown.valueOf(line).back();
        const ReportRow& product = keys[1].valueOf(line);
        rows.push_back(profitColumns().rowOf({.group = name.isEmpty() ? nameless : name,
                                              .productClass = product[cells.productClass()],
                                              .code = product[cells.of(CodeField)],
                                              .name = product[cells.of(NameField)],
                                              .norm = product[cells.of(NormField)],
                                              .unit = product[cells.of(UnitField)],
                                              .price = product[cells.of(PriceField)],
                                              .quantity = sums.of(group, QuantityField),
                                              .unitCost = product[cells.unitCost()].number(),
                                              .amount = sums.of(group, AmountField)}));
    }
    return rows;
}

} // namespace

ReportRows profitRows(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    // A few days at a time, so the order of the days holds across them.
    const db::Sql fields = fieldsOf(kind, withoutVat);
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + fields + fromFilteredLines(days, TradeKind::Sale, isItemLine);
    });
    if (kind == ProfitKind::Detail) // a row for each line, which needs no key
        return detailRows(lines);
    return sumRows(lines, kind);
}
