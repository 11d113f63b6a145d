#include "reports/management/profit_query.h"

#include "platform/db/db.h"

namespace {

// The positions in a row of lines(). The last two are looked up afterwards.
enum Field { Group, Code, Name, Norm, Unit, Price, Quantity, Amount, Class, Person, FieldCount };

struct KindSql {
    db::Sql group;
    std::vector<int> order;
};

KindSql sqlOf(ProfitKind kind) {
    switch (kind) {
    case ProfitKind::Detail:
        break;
    case ProfitKind::Product:
        return {"''", {Class, Code, Name, Norm, Unit, Price}};
    case ProfitKind::Customer:
        return {"p.ccode", {Person, Group, Code, Name, Norm, Unit, Price}};
    case ProfitKind::Pos:
        return {"p.posno", {Group, Code, Name, Norm, Unit, Price}};
    case ProfitKind::Staff:
        return {"(SELECT name FROM staff WHERE code = p.scode)", {Group, Class, Name, Norm, Unit, Price}};
    }
    return {"p.dealdate", {}};
}

ReportRows lines(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    const db::Sql sql = "SELECT " + sqlOf(kind).group + ", t.pcode, t.pname, t.pnorm, t.pdany, t.price, t.qty, " +
                        (withoutVat ? "t.tprice" : "t.tprice + t.tax") +
                        fromFilteredLines(filter, TradeKind::Sale, isItemLine);
    return kind == ProfitKind::Detail ? readRows(sql + " ORDER BY p.dealdate, p.code, t.code")
                                      : sumByKeys(db::query(sql), Quantity);
}

void nameCustomers(ReportRows& rows) {
    const RecordsByCode customers("SELECT code, cname, tname FROM customer");
    for (ReportRow& row : rows) {
        const QString code = row[Group].text();
        const CellValue tradeName = customers.field(code, 2);
        row[Person] = customers.field(code, 1);
        row[Group] = tradeName.isEmpty() ? CellValue("일반고객") : tradeName;
    }
}

} // namespace

ReportRows profitRows(const ReportFilter& filter, ProfitKind kind, bool withoutVat) {
    ReportRows rows = lines(filter, kind, withoutVat);
    const RecordsByCode products(
        "SELECT pr.code, g.name, pr.bprice FROM product AS pr LEFT JOIN gproduct AS g ON g.code = pr.gcode");
    for (ReportRow& row : rows) {
        row.resize(FieldCount);
        row[Class] = products.field(row[Code].text(), 1);
    }
    if (kind == ProfitKind::Customer)
        nameCustomers(rows);
    if (kind != ProfitKind::Detail)
        sortRows(rows, sqlOf(kind).order);

    for (ReportRow& row : rows) {
        const double unitCost = products.field(row[Code].text(), 2).number();
        const double cost = row[Quantity].number() * unitCost;
        row = {row[Group],    row[Class], row[Code], row[Name],  row[Norm],   row[Unit],
               row[Quantity], unitCost,   cost,      row[Price], row[Amount], row[Amount].number() - cost};
    }
    return rows;
}
