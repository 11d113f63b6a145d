/*
 * Writes a document's marker line and deletes whole documents. Deletion first moves each product's
 * running stock back, then removes the lines and the header, in one transaction.
 */
#include "core/trades.h"

#include "common/messages.h"
#include "core/connection.h"
#include "core/stock.h"

bool InsertDummyDetail(TradeKind kind, const QString& documentCode) {
    return ExecSQL(db::insertSql(lineTable(kind),
                                 {{"gcode", documentCode}, {"code", markerLineCode}, {"pcode", blankProductCode}}))
        .has_value();
}

int deleteTrade(TradeKind kind, const QString& documentCode) {
    db::Transaction transaction;
    const db::Sql lines = " FROM " + lineTable(kind) + db::Sql(" WHERE gcode = ?", documentCode);
    int missingProducts = 0;
    // The sums come from the lines, so this must precede their deletion. Sale lines of 2 and 3 of
    // one product make one call, from 5 to 0, which raises nstock by 5.
    for (const db::Row& row : db::query("SELECT pcode, total(qty) AS qty" + lines + " GROUP BY pcode")) {
        const QString product = row["pcode"].text();
        if (!UpdateStock(kind, product, product, row["qty"].number(), 0))
            ++missingProducts;
    }
    db::exec("DELETE" + lines);
    db::exec("DELETE FROM " + headerTable(kind) + db::Sql(" WHERE code = ?", documentCode));
    transaction.commit();
    return missingProducts;
}

bool DeleteTradeAndRestock(TradeKind kind, const QString& documentCode) {
    int missingProducts = 0;
    if (!execTogether([&] { missingProducts = deleteTrade(kind, documentCode); }))
        return false;
    // Told after the commit, once for each missing product; the deletion stands.
    for (int i = 0; i < missingProducts; ++i)
        MsgInfo("상품 데이타 업데이트중 오류가 발생했습니다.\r\n처리완료후 재고 재정리를 해주십시요\r\n");
    return true;
}
