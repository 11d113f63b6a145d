/*
 * Reads the products with one office's opening stock, and writes that stock and the purchase
 * price. The stock belongs to an office and a product together, while the price sits on the
 * product row.
 */
#include "documents/stock/opening_stock.h"

#include "core/codes.h"
#include "core/query_builders.h"
#include "core/records.h"
#include "platform/db/db.h"
#include "platform/db/row_order.h"
#include "platform/db/slices.h"

std::vector<db::Row> readOpeningStock(int office, const QString& classCode, const db::Sql& search) {
    const db::Recordset products =
        db::querySliced(productCodeBounds(), [&](const db::Value& from, const db::Value& to) {
            // The office is tested in the ON clause, so a product without an invn_base row for it
            // still appears, with 0. The code range leaves its upper bound out, so a product on a
            // boundary is not read twice.
            return db::Sql("SELECT p.code, p.bcode1, p.pname, p.pnorm, p.bigo, ifnull(b.qnt, 0) AS qnt, p.bprice"
                           " FROM product AS p CROSS JOIN gproduct AS g ON g.code = p.gcode"
                           " LEFT JOIN invn_base AS b ON b.c_product = p.code AND b.c_office = ?",
                           office) +
                   db::where({{"p.code >= ? AND p.code < ?", from, to},
                              "p.hidden = 1",
                              commonOrOwnOffice("g.ocode", office),
                              productsOfClass(classCode),
                              search});
        });
    // The slices follow the codes, so the order by name can only be made once they are all
    // together.
    return db::orderedByFields(products, {"pname", "pnorm", "code"});
}

std::optional<double> addToOpeningStock(int office, const QString& productCode, double difference) {
    const db::Fields key{{"c_office", office}, {"c_product", productCode}};
    db::Transaction transaction;
    if (!ExistsWhere("product", "code", productCode))
        return std::nullopt;
    // Read again inside the transaction. If the user saw 8 and typed 12 while another PC stored
    // 10, the difference of 4 gives 14.
    const double stored = db::value("SELECT qnt FROM invn_base WHERE " + db::matching(key)).number() + difference;
    db::upsert("invn_base", key, {{"qnt", stored}, {"update_chk", changeStamp()}});
    transaction.commit();
    return stored;
}

bool saveBuyPrice(const QString& productCode, double price) {
    return db::update("product", {{"bprice", price}}, {"code = ?", productCode}) > 0;
}
