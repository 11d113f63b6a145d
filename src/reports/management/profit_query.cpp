#include "reports/management/profit_query.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"
#include "reports/frame/customer_names.h"
#include "reports/frame/group_sums.h"
#include "reports/frame/staff_names.h"
#include "reports/management/profit_columns.h"
#include "reports/trade/trade_line_fields.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The fields of a line, in the order that the query reads them, each named as the cell that it fills (readerOf()).
// A product's run from CodeField to PriceField. A detail also reads the document and the line, by which it orders its
// rows.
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

// What the query reads for a field, and the name of its cell.
struct Reader {
    const char* name;
    db::Sql sql;
};

Reader readerOf(LineField field, ProfitKind kind, bool withoutVat) {
    switch (field) {
    case GroupField:
        return {"grouped", groupOf(kind)};
    case CodeField:
        return {"pcode", "t.pcode"};
    case NameField:
        return {"pname", "t.pname"};
    case NormField:
        return {"pnorm", "t.pnorm"};
    case UnitField:
        return {"pdany", "t.pdany"};
    case PriceField:
        return {"price", "t.price"};
    case QuantityField:
        return {"qty", "t.qty"};
    case AmountField:
        return {"amount", withoutVat ? "t.tprice" : "t.tprice + t.tax"};
    case DocumentField:
        return {"document", "p.code"};
    case LineCodeField:
        break;
    }
    return {"line", "t.code"};
}

db::Sql fieldsOf(ProfitKind kind, bool withoutVat) {
    QList<db::Sql> fields;
    const LineField last = kind == ProfitKind::Detail ? LineCodeField : AmountField;
    for (int field = GroupField; field <= last; ++field) {
        const Reader reader = readerOf(LineField(field), kind, withoutVat);
        fields << reader.sql + " AS " + reader.name;
    }
    return db::join(fields);
}

// The key of the lines' group, and the cell of its values that is shown.
struct GroupCells {
    GroupKey key;
    int shown = 0;
};

GroupCells groupKey(const db::Recordset& lines, ProfitKind kind) {
    GroupKey key(lines, GroupField, 1);
    int shown = 0;
    if (kind == ProfitKind::Customer) {
        lookUpCustomers(key);
        shown = key.cellOf("tname");
        // The code right after the names, so that each customer's rows stay together, whoever shares its names.
        key.sortBy({key.cellOf("cname"), shown, 0});
    } else if (kind == ProfitKind::Staff) {
        lookUpStaff(key);
        shown = key.cellOf("name");
        key.sortBy({shown}); // namesakes share their rows, as grouped by name
    } else {
        key.sortBy({0});
    }
    return {std::move(key), shown};
}

// The key of the products that lines name by their fields from the code on, as far as `last`: those are the code,
// name, standard, unit and, where the rows sum lines at a price, the price.
GroupKey productKey(const db::Recordset& lines, LineField last) {
    return namedProducts(lines, CodeField, TradeKind::Sale, last + 1 - CodeField);
}

GroupKey sortedProductKey(const db::Recordset& lines, ProfitKind kind) {
    GroupKey key = productKey(lines, PriceField);
    const int productClass = key.cellOf("gname"), code = key.cellOf("pcode"), name = key.cellOf("pname"),
              norm = key.cellOf("pnorm"), unit = key.cellOf("pdany"), price = key.cellOf("price");
    if (kind == ProfitKind::Product)
        key.sortBy({productClass, code, name, norm, unit, price});
    else if (kind == ProfitKind::Staff)
        key.sortBy({productClass, name, norm, unit, price, code});
    else
        key.sortBy({code, name, norm, unit, price});
    return key;
}

// A product's cells that a row shows, found by their names once for all rows.
struct ProductCells {
    int productClass, code, name, norm, unit, unitCost;

    explicit ProductCells(const GroupKey& key)
        : productClass(key.cellOf("gname")),
          code(key.cellOf("pcode")),
          name(key.cellOf("pname")),
          norm(key.cellOf("pnorm")),
          unit(key.cellOf("pdany")),
          unitCost(key.cellOf("cost")) {}
};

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
    const GroupKey products = productKey(lines, UnitField);
    const ProductCells cells(products);
    ReportRows rows;
    rows.reserve(lines.size());
    for (const int number : inLineOrder(lines)) {
        const db::Row line = lines[number];
        const ReportRow& product = products.valueOf(number);
        const CellValue price = line[PriceField];
        const CellValue& day = days.valueOf(number).front();
        rows.push_back(profitColumns().rowOf({.group = day,
                                              .groupCode = day,
                                              .productClass = product[cells.productClass],
                                              .code = product[cells.code],
                                              .name = product[cells.name],
                                              .norm = product[cells.norm],
                                              .unit = product[cells.unit],
                                              .price = price,
                                              .quantity = line[QuantityField].number(),
                                              .unitCost = product[cells.unitCost].number(),
                                              .amount = line[AmountField].number()}));
    }
    return rows;
}

// For each group of lines of one product at one price, a row of their sums.
ReportRows sumRows(const db::Recordset& lines, ProfitKind kind) {
    std::vector<GroupKey> keys;
    GroupCells grouping = groupKey(lines, kind);
    const int shownCell = grouping.shown;
    keys.push_back(std::move(grouping.key));
    keys.push_back(sortedProductKey(lines, kind));
    const ProductCells cells(keys[1]);
    const int price = keys[1].cellOf("price");
    const GroupKey& shown = keys.front();
    const Groups groups = Groups::byKeys(lines.size(), keys);
    const GroupSums sums(lines, groups, {{QuantityField}, {AmountField}});

    const auto shownName = [kind](const CellValue& name) {
        return kind == ProfitKind::Customer ? shownTradeName(name) : name.isEmpty() ? CellValue("") : name;
    };
    ReportRows rows;
    rows.reserve(groups.count());
    for (int group = 0; group < groups.count(); ++group) {
        const int line = groups.firstRecords[group];
        const CellValue name = shownName(shown.valueOf(line)[shownCell]);
        const CellValue& code = kind == ProfitKind::Customer ? shown.valueOf(line).front() : name;
        const ReportRow& product = keys[1].valueOf(line);
        rows.push_back(profitColumns().rowOf({.group = name,
                                              .groupCode = code,
                                              .productClass = product[cells.productClass],
                                              .code = product[cells.code],
                                              .name = product[cells.name],
                                              .norm = product[cells.norm],
                                              .unit = product[cells.unit],
                                              .price = product[price],
                                              .quantity = sums.of(group, QuantityField),
                                              .unitCost = product[cells.unitCost].number(),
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
