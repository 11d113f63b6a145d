#include "core/balances.h"

#include "core/connection.h"
#include "core/session.h"

namespace {

// In these fragments m is a document and d one of its lines.
const char* const paid = "(m.cash_price + m.card_price + m.coupon + m.mpoint_m + m.sale)";
const char* const charged = "d.tprice + d.tax";
// The points used stand in the header, and are counted once through the marker line.
const char* const pointsGained = "d.mpoint - (d.code = '0000') * m.mpoint_m";

db::Sql completed(TradeKind kind) {
    return kind == TradeKind::Sale ? "m.now_state = 0" : "";
}

db::Sql otherThan(const QString& document) {
    return document.isEmpty() ? db::Sql() : db::Sql("m.code <> ?", document);
}

db::Sql overValidLines(TradeKind kind, const char* amount) {
    return "(SELECT total(" + db::Sql(amount) + ") FROM " + lineTable(kind) + " AS d" +
           db::where({"d.gcode = m.code", kind == TradeKind::Sale ? "d.now_state = 0" : ""}) + ")";
}

db::Sql unpaid(TradeKind kind) {
    return overValidLines(kind, charged) + " - " + paid;
}

db::Sql fromDocuments(TradeKind kind, const QList<db::Sql>& conditions) {
    return " FROM " + headerTable(kind) + " AS m" + db::where({completed(kind), db::allOf(conditions)});
}

db::Sql inThisOffice() {
    return {"ocode = ?", g_nOfficeCode};
}

db::Sql fromMoneySlips(TradeKind kind, const db::Sql& condition = {}) {
    return " FROM inout_price" + db::where({{"gu = ?", kind}, inThisOffice(), condition});
}

db::Sql openingFigure(const char* column, const QString& customerCode) {
    return "(SELECT total(" + db::Sql(column) +
           db::Sql(") FROM cust_base WHERE c_office = ? AND c_customer = ?)", g_nOfficeCode, customerCode);
}

} // namespace

double GetCustBalance(const QString& customerCode, TradeKind kind, const QString& documentLeftOut) {
    const db::Sql ofCustomer{"ccode = ?", customerCode};
    return db::value("SELECT " + openingFigure("balance", customerCode) + " + (SELECT total(" + unpaid(kind) + ")" +
                     fromDocuments(kind, {ofCustomer, inThisOffice(), otherThan(documentLeftOut)}) + ")" +
                     " - (SELECT total(tprice + sale)" + fromMoneySlips(kind, ofCustomer) + ")")
        .number();
}

double GetCustPoint(const QString& customerCode, const QString& saleLeftOut) {
    const TradeKind kind = TradeKind::Sale;
    return db::value("SELECT " + openingFigure("point", customerCode) + " + (SELECT total(" +
                     overValidLines(kind, pointsGained) + ")" +
                     fromDocuments(kind, {{"ccode = ?", customerCode}, otherThan(saleLeftOut)}) + ")")
        .number();
}

BalanceTable balancesOfAllCustomers(TradeKind kind) {
    // The documents are read in code order, which is the order their lines are stored in, and grouped afterwards.
    const db::Sql entries =
        db::join({{"SELECT c_customer AS ccode, balance, point FROM cust_base WHERE c_office = ?", g_nOfficeCode},
                  "SELECT ccode, " + unpaid(kind) + ", " + overValidLines(kind, pointsGained) +
                      fromDocuments(kind, {inThisOffice()}),
                  "SELECT ccode, -(tprice + sale), 0" + fromMoneySlips(kind)},
                 " UNION ALL ");
    BalanceTable table;
    for (const db::Row& row :
         db::query("SELECT ccode, total(balance), total(point) FROM (" + entries + ") GROUP BY ccode"))
        table.insert(row[0].text(), {.balance = row[1].number(), .points = row[2].number()});
    return table;
}

CustomerAccount FindInCalcCache2(const BalanceTable& table, const QString& customerCode) {
    return table.value(customerCode);
}

bool SaveCustBase(const QString& customerCode, double balance, double points) {
    return execTogether([&] {
        db::upsert("cust_base", {{"c_office", g_nOfficeCode}, {"c_customer", customerCode}},
                   {{"balance", balance}, {"point", points}, {"update_chk", changeStamp()}});
    });
}
