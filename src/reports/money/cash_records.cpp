/*
 * Builds the query for the cash-desk records of one office, optionally of one kind, and deletes a
 * single record by the code that the query returned for it.
 */
#include "reports/money/cash_records.h"

#include "core/connection.h"
#include "core/query_builders.h"
#include "reports/frame/staff_names.h"

db::Sql cashRecordsQuery(const ReportFilter& filter, std::optional<CashEvent> kind) {
    // Without a `kind` the last condition stays empty, so records of every inoutgu are listed.
    return "SELECT h.code, h.dealdate, h.dealtime, h.posno, h.scode, " + staffName("h.scode") +
           " AS name, h.inout10, h.bigo,"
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
    // A failed statement gives no count, which is read here as 0 deleted rows.
    return ExecSQL({"DELETE FROM havemoney WHERE code = ?", code}).value_or(0) > 0;
}
