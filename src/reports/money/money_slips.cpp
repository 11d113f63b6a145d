/*
 * Builds the query for the money slips of a period and direction, and removes one slip in a
 * transaction that is committed only after the deletion has succeeded.
 */
#include "reports/money/money_slips.h"

#include "core/query_builders.h"
#include "documents/money/money_slip.h"
#include "platform/db/db.h"

db::Sql moneySlipsQuery(const ReportFilter& filter, TradeKind direction, bool byName) {
    // The code follows the name in the order, so customers who share a trade name do not mix their
    // slips. `amount` adds the discount back: 9000 paid with 1000 off gives 10000.
    return "SELECT i.ccode, c.tname, i.dealdate, i.tprice, i.sale, i.tprice + i.sale AS amount, i.bigo, i.gu, i.code"
           " FROM inout_price AS i LEFT JOIN customer AS c ON c.code = i.ccode" +
           db::where({{"i.dealdate BETWEEN ? AND ? AND i.gu = ?", filter.fromDate, filter.toDate, direction},
                      equalsUnlessEmpty("i.ccode", filter.customer),
                      equalsUnlessEmpty("i.scode", filter.staff),
                      ofChosenOffice("i.ocode", filter.office)}) +
           (byName ? " ORDER BY c.tname, " : " ORDER BY ") + "i.ccode, i.dealdate, i.code";
}

Removal removeMoneySlip(int code, const QString& date, TradeKind direction) {
    db::Transaction transaction;
    const std::optional<db::Row> customer =
        db::row({"SELECT c.code FROM inout_price AS i LEFT JOIN customer AS c ON c.code = i.ccode"
                 " WHERE i.code = ? AND i.dealdate = ? AND i.gu = ?",
                 code, date, direction});
    // A slip that does not match and a deletion that finds nothing both leave before the commit.
    if (!customer || !deleteMoneySlip(code))
        return Removal::NotFound;
    transaction.commit();
    return (*customer)[0].isNull() ? Removal::OwnerMissing : Removal::Done;
}
