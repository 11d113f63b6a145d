/*
 * Lists and deletes stock adjustments, and finds the products short of their proper stock. The two
 * list functions build SQL for a caller to run, while DeleteAdjustment changes the database
 * itself, with the adjustment and the running stock in one transaction.
 */
#include "reports/stock/stock_queries.h"

#include "core/query_builders.h"
#include "core/stock.h"
#include "platform/db/db.h"

// The sign of the quantity is the direction: 5 is listed by In, -5 by Out, and 0 by Both alone.
// The left join keeps adjustments that have no product record, with empty product fields.
db::Sql adjustmentsQuery(const ReportFilter& filter, AdjustmentDirection direction) {
    return "SELECT j.code, j.dealdate, j.pcode, p.pname, p.pnorm, p.bprice, j.qty, j.bigo"
           " FROM jego AS j LEFT JOIN product AS p ON p.code = j.pcode" +
           db::where({{"j.dealdate BETWEEN ? AND ?", filter.fromDate, filter.toDate},
                      equalsUnlessEmpty("j.pcode", filter.product),
                      direction == AdjustmentDirection::In ? "j.qty > 0" : "",
                      direction == AdjustmentDirection::Out ? "j.qty < 0" : ""}) +
           " ORDER BY j.dealdate, p.pname, p.pnorm, j.pcode, j.code";
}

Removal DeleteAdjustment(int code) {
    db::Transaction transaction;
    // Read before the delete, because the product and quantity are needed afterwards to correct
    // the stock.
    const std::optional<db::Row> stored = db::row({"SELECT pcode, qty FROM jego WHERE code = ?", code});
    if (!stored)
        return Removal::NotFound;
    db::exec({"DELETE FROM jego WHERE code = ?", code});
    const QString product = (*stored)["pcode"].text();
    // Goes from the stored quantity to 0: deleting an adjustment of 5 takes 5 out of the stock,
    // and deleting one of -5 puts 5 back.
    const bool restocked = UpdateStock(TradeKind::Purchase, product, product, (*stored)["qty"].number(), 0);
    // Commits even when UpdateStock returned false, so the adjustment is deleted in that case too
    // and OwnerMissing tells the caller about the stock.
    transaction.commit();
    return restocked ? Removal::Done : Removal::OwnerMissing;
}

db::Sql shortStockQuery(const ReportFilter& filter, const QString& productClass, ShortStockKind kind) {
    // Groups by purchase price as well as product, so offices that buy one product at 500 and at
    // 520 give two rows.
    return "SELECT i.pcode, p.name AS pname, p.norm, p.packqnt, pd.buyprice, sum(pd.safeqnt) AS sumsafeqnt,"
           " sum(i.qnt) AS sumqnt, nullif(max(sum(pd.safeqnt) - sum(i.qnt), 0), 0) AS shortage"
           " FROM invn_real AS i JOIN product_m AS p ON p.code = i.pcode"
           " JOIN product_d AS pd ON pd.pcode = p.code AND pd.ocode = i.ocode"
           " JOIN pclass AS pc ON pc.code = p.classcode" +
           db::where({{"p.bmanage = 1 AND i.pcode <> ?", blankProductCode},
                      ofChosenOffice("i.ocode", filter.office),
                      productClass.isEmpty() ? db::Sql() : db::startsWith("pc.fullpath", productClass),
                      kind == ShortStockKind::All ? "" : "pd.safeqnt > 0",
                      kind == ShortStockKind::Short ? "i.qnt < pd.safeqnt" : "",
                      equalsUnlessEmpty("p.ccode", filter.customer)}) +
           " GROUP BY i.pcode, pd.buyprice ORDER BY p.name, p.norm, i.pcode";
}
