/*
 * Queries the stock adjustments of a period and deletes one together with its effect on the stock,
 * in one transaction.
 */
#include "reports/stock/adjustments.h"

#include "core/query_builders.h"
#include "core/stock.h"
#include "platform/db/db.h"

db::Sql adjustmentsQuery(const ReportFilter& filter, AdjustmentDirection direction) {
    // An adjustment of quantity 0 matches neither In nor Out and is listed only for Both.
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
    const std::optional<db::Row> stored = db::row({"SELECT pcode, qty FROM jego WHERE code = ?", code});
    if (!stored)
        return Removal::NotFound;
    db::exec({"DELETE FROM jego WHERE code = ?", code});
    const QString product = (*stored)["pcode"].text();
    // Treated as a purchase line of the same product going from the stored quantity to 0: a stored
    // 5 takes 5 out, a stored -3 puts 3 back.
    const bool restocked = UpdateStock(TradeKind::Purchase, product, product, (*stored)["qty"].number(), 0);
    transaction.commit();
    return restocked ? Removal::Done : Removal::OwnerMissing;
}
