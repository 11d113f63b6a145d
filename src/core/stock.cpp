#include "core/stock.h"

#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"
#include "platform/text/number.h"

#include <cmath>
#include <unordered_map>

namespace {

// The opening stock and adjustments of product p.
db::Sql baseExpression() {
    return {"(SELECT total(qnt) FROM invn_base WHERE c_office = ? AND c_product = p.code AND p.hidden = 1)"
            " + (SELECT total(qty) FROM jego WHERE ocode = ? AND pcode = p.code)",
            g_nOfficeCode, g_nOfficeCode};
}

// The stock of product p, given the conditions under which a purchase line and a valid sale line d count.
db::Sql stockExpression(const db::Sql& purchaseCounts, const db::Sql& saleCounts) {
    return baseExpression() + " + (SELECT total(qty) FROM buy_detail AS d" +
           db::where({"pcode = p.code", purchaseCounts}) + ")" + " - (SELECT total(qty) FROM sale_detail AS d" +
           db::where({"pcode = p.code AND now_state = 0", saleCounts}) + ")";
}

// Which lines d of a document m count, and which documents do not.
struct Counting {
    TradeKind kind;
    db::Sql lineCounts;
    db::Sql headerUncounted;
    double sign;
};

QList<Counting> countings() {
    return {{TradeKind::Purchase, {}, {"m.ocode <> ?", g_nOfficeCode}, 1},
            {TradeKind::Sale, "d.now_state = 0", {"NOT (m.ocode = ? AND m.now_state = 0)", g_nOfficeCode}, -1}};
}

// By product, what the lines of whole documents add to the stock: of every document and `allLines`, or else only
// the lines of the few documents that do not count, taken out. Read in slices of whole days of documents, so that
// a slip committed meanwhile is counted in every product's row or in none. Looking up the header of every line
// takes seconds and the engine's grouping sorts, so the lines are read by their documents' key and summed here. A
// line of no quantity, such as a document's marker line, changes nothing. Codes are told apart as the engine's
// `pcode = p.code` does, without regard to case.
QHash<db::NoCaseKey, double> documentMovements(bool allLines) {
    QHash<db::NoCaseKey, double> movements;
    for (const auto& [kind, lineCounts, headerUncounted, sign] : countings()) {
        const db::Recordset lines =
            db::querySliced(tradeCodeBounds(kind), [&](const db::Value& from, const db::Value& to) {
                const db::Sql counts = db::allOf({"d.qty <> 0", lineCounts});
                const db::Sql all = "SELECT d.pcode, d.qty FROM " + lineTable(kind) + " AS d" +
                                    db::where({{"d.gcode >= ? AND d.gcode < ?", from, to}, counts}) + " UNION ALL ";
                return (allLines ? all : db::Sql()) + "SELECT d.pcode, -d.qty FROM " + headerTable(kind) +
                       " AS m CROSS JOIN " + lineTable(kind) + " AS d ON d.gcode = m.code" +
                       db::where({{"m.code >= ? AND m.code < ?", from, to}, headerUncounted, counts});
            });
        std::unordered_map<QByteArrayView, double, db::NoCaseHash, db::NoCaseEqual> sums; // made keys once each
        for (const db::Row& line : lines)
            sums[line.bytes(0)] += line[1].number();
        for (const auto& [code, sum] : sums)
            movements[db::NoCaseKey(code)] += sign * sum;
    }
    return movements;
}

// Each product's opening stock and adjustments, and with `lines` those of every document as well, in ranges of
// products.
StockTable stockByProducts(const QString& classCode, const db::Sql& lines, const QHash<db::NoCaseKey, double>& moved) {
    const db::Recordset rows = db::querySliced(productCodeBounds(), [&](const db::Value& from, const db::Value& to) {
        return "SELECT p.code, " + baseExpression() + lines + " FROM product AS p" +
               db::where({"p.hidden = 1", {"p.code >= ? AND p.code < ?", from, to}, productsOfClass(classCode)});
    });
    StockTable table;
    for (const db::Row& row : rows) {
        const QString code = row[0].text();
        table.insert(code, withoutDust(row[1].number() + moved.value(code)));
    }
    return table;
}

// Changes whenever another PC has committed since the last time it was asked.
qint64 dataVersion() {
    return db::value("PRAGMA data_version").integer();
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
    // Each product's lines are summed from their index far sooner than all lines are read by their documents; but a
    // document that another PC commits between two ranges of products would count in some of its products and not in
    // others. So that sum holds only when nobody committed meanwhile, and otherwise whole documents are read.
    const qint64 version = dataVersion();
    const db::Sql lines = " + (SELECT total(qty) FROM buy_detail WHERE pcode = p.code)"
                          " - (SELECT total(qty) FROM sale_detail WHERE pcode = p.code AND now_state = 0)";
    StockTable quick = stockByProducts(classCode, lines, documentMovements(false));
    if (dataVersion() == version)
        return quick;
    return stockByProducts(classCode, {}, documentMovements(true));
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
    bool found = false;
    const bool stored = execTogether([&] {
        found = ExistsWhere("product", "code", productCode);
        if (!found)
            return;
        db::insert("jego", {{"ocode", g_nOfficeCode},
                            {"scode", staffCode},
                            {"dealdate", date},
                            {"pcode", productCode},
                            {"qty", quantity},
                            {"bigo", memo}});
        UpdateStock(TradeKind::Purchase, productCode, productCode, 0, quantity);
    });
    return stored && found;
}
