#include "documents/stock/opening_stock.h"

#include "core/query_builders.h"
#include "core/records.h"
#include "platform/db/db.h"

db::Sql openingStockQuery(int office, const QString& classCode, const db::Sql& search) {
    return db::Sql("SELECT p.code, p.bcode1, p.pname, p.pnorm, p.bigo, ifnull(b.qnt, 0) AS qnt, p.bprice"
                   " FROM product AS p CROSS JOIN gproduct AS g ON g.code = p.gcode"
                   " LEFT JOIN invn_base AS b ON b.c_product = p.code AND b.c_office = ?",
                   office) +
           db::where({"p.hidden = 1", commonOrOwnOffice("g.ocode", office), productsOfClass(classCode), search}) +
           " ORDER BY +p.pname, p.pnorm, p.code";
}

void addToOpeningStock(int office, const QString& productCode, double difference) {
    const db::Fields key{{"c_office", office}, {"c_product", productCode}};
    db::Transaction transaction;
    const double stored = db::value("SELECT qnt FROM invn_base WHERE " + db::matching(key)).number();
    db::upsert("invn_base", key, {{"qnt", stored + difference}, {"update_chk", changeStamp()}});
    transaction.commit();
}

bool saveBuyPrice(const QString& productCode, double price) {
    return db::update("product", {{"bprice", price}}, {"code = ?", productCode}) > 0;
}
