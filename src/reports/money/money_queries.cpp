/*
 * Holds the SQL behind the money slips and the cash-desk records. The two query functions only
 * build statements for a report to run, with the filter's values bound as parameters. The two
 * deletions run at once: a slip goes in a transaction and reports a Removal, a cash record goes in
 * a single statement and reports a bool.
 */
#include "reports/money/money_queries.h"

#include "core/connection.h"
#include "core/query_builders.h"
#include "documents/money/money_slip.h"

db::Sql moneySlipsQuery(const ReportFilter& filter, TradeKind direction, bool byName) {
    // Both dates are included, and a slip whose customer is not on file is still listed, with a
    // null name.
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
    // Read before the deletion, after which the join would find nothing. No row means no such
    // slip; a row with a null code means a slip whose customer is missing.
    const std::optional<db::Row> customer =
        db::row({"SELECT c.code FROM inout_price AS i LEFT JOIN customer AS c ON c.code = i.ccode"
                 " WHERE i.code = ? AND i.dealdate = ? AND i.gu = ?",
                 code, date, direction});
    if (!customer || !deleteMoneySlip(code))
        return Removal::NotFound;
    transaction.commit();
    // By now the deletion is committed, so OwnerMissing also means that the slip is gone.
    return (*customer)[0].isNull() ? Removal::OwnerMissing : Removal::Done;
}

db::Sql cashRecordsQuery(const ReportFilter& filter, std::optional<int> kind) {
    return "SELECT h.code, h.dealdate, h.dealtime, h.posno, h.scode, s.name, h.inout10, h.bigo,"
           " CASE h.inoutgu WHEN 0 THEN '마감(최초)' WHEN 1 THEN '시재입금' WHEN 2 THEN '시재출금'"
           " WHEN 3 THEN '마감(최종)' END AS kind"
           " FROM havemoney AS h LEFT JOIN staff AS s ON s.code = h.scode" +
           db::where({periodCondition(filter, "h."),
                      equalsUnlessEmpty("h.scode", filter.staff),
                      {"h.ocode = ?", filter.office},
                      kind ? db::Sql("h.inoutgu = ?", *kind) : db::Sql()}) +
           " ORDER BY h.dealdate, h.dealtime, h.code";
}

bool deleteCashRecord(const QString& code) {
    return ExecSQL({"DELETE FROM havemoney WHERE code = ?", code}).value_or(0) > 0;
}
