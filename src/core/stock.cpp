#include "core/stock.h"

#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "platform/db/slices.h"
#include "platform/text/number.h"

#include <cmath>

namespace {

// The stock of product p, given the conditions under which a purchase line and a valid sale line d count.
db::Sql stockExpression(const db::Sql& purchaseCounts, const db::Sql& saleCounts) {
    return db::Sql("(SELECT total(qnt) FROM invn_base WHERE c_office = ? AND c_product = p.code AND p.hidden = 1)"
                   " + (SELECT total(qty) FROM jego WHERE ocode = ? AND pcode = p.code)",
                   g_nOfficeCode, g_nOfficeCode) +
           " + (SELECT total(qty) FROM buy_detail AS d" + db::where({"pcode = p.code", purchaseCounts}) + ")" +
           " - (SELECT total(qty) FROM sale_detail AS d" + db::where({"pcode = p.code AND now_state = 0", saleCounts}) +
           ")";
}

// By product, what the lines of other offices and of returned sales would add to the stock. Read in ranges of
// whole documents; the few open and held sales are taken out beside each product instead, since a till's cart
// changes them between the ranges.
QHash<QString, double> uncountedMovements() {
    QHash<QString, double> movements;
    const auto addUp = [&](TradeKind kind, const db::Sql& uncounted, double sign) {
        const db::Recordset rows =
            db::querySliced(tradeCodeBounds(kind), [&](const db::Value& from, const db::Value& to) {
                return "SELECT d.pcode, total(d.qty) FROM " + headerTable(kind) + " AS m CROSS JOIN " +
                       lineTable(kind) + " AS d ON d.gcode = m.code" +
                       db::where({{"m.code >= ? AND m.code < ?", from, to}, uncounted}) + " GROUP BY d.pcode";
            });
        for (const db::Row& row : rows)
            movements[row[0].text()] += sign * row[1].number();
    };
    addUp(TradeKind::Purchase, {"m.ocode <> ?", g_nOfficeCode}, 1);
    addUp(TradeKind::Sale,
          {"(m.ocode <> ? OR m.now_state <> 0) AND NOT (m.now_state = 1 OR m.now_state = 2) AND d.now_state = 0",
           g_nOfficeCode},
          -1);
    return movements;
}

// By product, what the lines of open and held sales of a range of products would take out of the stock.
db::Sql unfinishedSales(const db::Sql& products) {
    return "SELECT d.pcode, total(d.qty) AS qty FROM sale AS m CROSS JOIN sale_detail AS d ON d.gcode = m.code"
           " WHERE (m.now_state = 1 OR m.now_state = 2) AND d.now_state = 0 AND " +
           products + " GROUP BY d.pcode";
}

bool addToRunningStock(const QString& productCode, double change) {
    return change == 0 || db::exec({"UPDATE product SET nstock = nstock + ? WHERE code = ?", change, productCode}) > 0;
}

} // namespace

double withoutDust(double stock) {
    constexpr double steps = 1e6;
    return std::round(stock * steps) / steps;
}

double GetProdStock(const QString& productCode) {
    const db::Sql stock = stockExpression(
        {"EXISTS (SELECT 1 FROM buy WHERE code = d.gcode AND ocode = ?)", g_nOfficeCode},
        {"EXISTS (SELECT 1 FROM sale WHERE code = d.gcode AND ocode = ? AND now_state = 0)", g_nOfficeCode});
    // The lines of a product that is no longer listed still count.
    const db::Sql product{"SELECT ? AS code, (SELECT hidden FROM product WHERE code = ?) AS hidden", productCode,
                          productCode};
    return withoutDust(db::value("SELECT " + stock + " FROM (" + product + ") AS p").number());
}

StockTable stockOfAllProducts(const QString& classCode) {
    // Looking up the header of every line takes seconds, so all lines are summed from their index and the few that
    // do not count are taken out again.
    const QHash<QString, double> uncounted = uncountedMovements();
    const db::Recordset rows = db::querySliced(
        db::boundsOfKeys("SELECT code FROM product ORDER BY code"), [&](const db::Value& from, const db::Value& to) {
            return "SELECT p.code, " + stockExpression({}, {}) + " + ifnull(u.qty, 0) FROM product AS p LEFT JOIN (" +
                   unfinishedSales({"d.pcode >= ? AND d.pcode < ?", from, to}) + ") AS u ON u.pcode = p.code" +
                   db::where({"p.hidden = 1", {"p.code >= ? AND p.code < ?", from, to}, productsOfClass(classCode)});
        });
    StockTable table;
    for (const db::Row& row : rows) {
        const QString code = row[0].text();
        table.insert(code, withoutDust(row[1].number() - uncounted.value(code)));
    }
    return table;
}

double FindInCalcCache(const StockTable& table, const QString& productCode) {
    return table.value(productCode);
}

void WarnLowStock(const QString& productCode, double quantity) {
    const double proper = db::value({"SELECT fstock FROM product WHERE code = ?", productCode}).number();
    if (proper <= 0)
        return;
    const double left = GetProdStock(productCode) - quantity;
    if (left >= proper)
        return;
    MsgInfo(QString("적정보유량 : %1\r\n현재보유량 : %2       \r\n\r\n   부족재고 : %3\r\n")
                .arg(text::numberText(proper), text::numberText(left), text::numberText(proper - left)),
            "재고 부족");
}

bool UpdateStock(TradeKind kind, const QString& oldProduct, const QString& newProduct, double oldQuantity,
                 double newQuantity) {
    const double sign = kind == TradeKind::Purchase ? 1 : -1;
    bool found = true;
    const bool stored = execTogether([&] {
        if (oldProduct == newProduct) {
            found = addToRunningStock(newProduct, sign * (newQuantity - oldQuantity));
            return;
        }
        found = addToRunningStock(oldProduct, -sign * oldQuantity);
        found = addToRunningStock(newProduct, sign * newQuantity) && found;
    });
    return stored && found;
}

bool SaveInvnBase(const QString& productCode, double quantity) {
    return execTogether([&] {
        db::upsert("invn_base", {{"c_office", g_nOfficeCode}, {"c_product", productCode}},
                   {{"qnt", quantity}, {"update_chk", changeStamp()}});
    });
}

bool InsertJego(const QString& productCode, int staffCode, QDate date, double quantity, const QString& memo) {
    return execTogether([&] {
        db::insert("jego", {{"ocode", g_nOfficeCode},
                            {"scode", staffCode},
                            {"dealdate", date},
                            {"pcode", productCode},
                            {"qty", quantity},
                            {"bigo", memo}});
        UpdateStock(TradeKind::Purchase, productCode, productCode, 0, quantity);
    });
}
