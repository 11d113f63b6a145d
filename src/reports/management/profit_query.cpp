#include "reports/management/profit_query.h"

#include "platform/db/db.h"
#include "reports/management/listed_codes.h"

namespace {

// The fields of a line.
enum { GroupField, FirstProductField, QuantityField = 6, AmountField };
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

GroupKey productKey(const db::Recordset& lines, ProfitKind kind) {
    GroupKey key(lines, FirstProductField, QuantityField - FirstProductField);
    key.lookUp(productsByCode("g.name, pr.bprice"));
    if (kind == ProfitKind::Product)
        key.sortBy({Class, Code, Name, Norm, Unit, Price});
    else if (kind == ProfitKind::Staff)
        key.sortBy({Class, Name, Norm, Unit, Price, Code});
    else if (kind != ProfitKind::Detail)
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

ReportRow rowOf(const CellValue& group, const ReportRow& product, const Sums& sums) {
    const double unitCost = product[UnitCost].number();
    const double cost = sums.quantity * unitCost;
    return {group,         product[Class], product[Code], product[Name],  product[Norm], product[Unit],
            sums.quantity, unitCost,       cost,          product[Price], sums.amount,   sums.amount - cost};
}

} // namespace

ReportRows profitRows(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    // A few days at a time, so the order of the days holds across them.
    const db::Recordset lines = queryByDays(filter, [&](const ReportFilter& days) {
        return "SELECT " + groupOf(kind) + ", t.pcode, t.pname, t.pnorm, t.pdany, t.price, t.qty, " +
               (withoutVat ? "t.tprice" : "t.tprice + t.tax") + fromFilteredLines(days, TradeKind::Sale, isItemLine) +
               (kind == ProfitKind::Detail ? " ORDER BY p.dealdate, p.code, t.code" : "");
    });
    const GroupKey keys[] = {groupKey(lines, kind), productKey(lines, kind)};
    const Groups groups =
        kind == ProfitKind::Detail ? Groups::ofOneRecordEach(lines.size()) : Groups::byKeys(lines.size(), keys);
    const std::vector<Sums> sums = sumsOf(lines, groups);

    const CellValue nameless = kind == ProfitKind::Customer ? "일반고객" : "";
    ReportRows rows;
    for (int group = 0; group < groups.count(); ++group) {
        const int line = groups.firstRecords[group];
        const CellValue& name = keys[0].valueOf(line).back();
        rows.push_back(rowOf(name.isEmpty() ? nameless : name, keys[1].valueOf(line), sums[group]));
    }
    return rows;
}
