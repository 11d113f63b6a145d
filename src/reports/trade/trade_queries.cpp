/*
 * Builds the statements of the trade reports. Both line lists go through linesQuery and differ in
 * an extra condition and the order, while the summary and the slips group filtered lines by day
 * and document. Lines and slips alike take their cost from unitCost.
 */
#include "reports/trade/trade_queries.h"

#include "core/query_builders.h"
#include "reports/frame/staff_names.h"

namespace {

// Needs a line t and its product pr. Selling 3 for a tprice of 1500 at a cost of 400 gives
// costamount 1200 and profit 300; a purchase subtracts the other way.
db::Sql costFields(TradeKind kind) {
    const db::Sql cost = "t.qty * " + unitCost(kind);
    return unitCost(kind) + " AS cost, " + cost + " AS costamount, " +
           (kind == TradeKind::Sale ? "t.tprice - " + cost : cost + " - t.tprice") + " AS profit";
}

db::Sql linesQuery(const ReportFilter& filter, TradeKind kind, const db::Sql& condition, const db::Sql& order) {
    return "SELECT p.dealdate AS sdate, t.gcode, t.code, p.posno, " + staffName("p.scode") +
           " AS staffname, p.ccode, " + customerName +
           " AS tname, g.name AS gname, t.pname, t.pnorm, t.pdany, t.qty AS sqty, t.price AS mprice,"
           " t.tprice AS stprice, t.tax AS stax, t.sale AS ssale, t.total AS stotal, " +
           costFields(kind) + BuildReportFrom(kind) +
           db::where({documentCondition(filter, kind), lineCondition(filter, kind), condition}) + " ORDER BY " + order;
}

} // namespace

db::Sql tradeSummaryQuery(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys) {
    QList<db::Sql> fields, order;
    db::Sql joins;
    for (const TradeKey key : keys) {
        const KeySql sql = sqlOf(key);
        joins += sql.join;
        fields << sql.fields;
        order << sql.order;
    }
    // Summing each document by itself needs no sort: that is the order the lines are read in.
    const db::Sql sums = "SELECT " + sourcesOf(keys) +
                         ", sum(t.qty) AS qty, min(t.price) AS price, sum(t.tprice) AS tprice, sum(t.tax) AS tax,"
                         " sum(t.sale) AS sale, sum(t.total) AS total" +
                         fromFilteredLines(filter, kind) + " GROUP BY p.dealdate, p.code";
    // Here t holds one row for each document, whose sums can be added again: quantities 2 and 3
    // still make 5.
    return BuildReportSelect(db::join(fields), {}, db::join(order), " FROM (" + sums + ") AS t" + joins);
}

db::Sql linesByCustomerQuery(const ReportFilter& filter, TradeKind kind) {
    // Sorts by the name on file; ccode then keeps namesakes apart.
    return linesQuery(filter, kind, {}, "p.dealdate, c.tname, p.ccode, t.gcode, t.code");
}

db::Sql linesBySlipQuery(const ReportFilter& filter, TradeKind kind) {
    return linesQuery(filter, kind, isItemLine, "p.dealdate, p.code, t.code");
}

db::Sql slipsQuery(const ReportFilter& filter, TradeKind kind) {
    // Each min stands alone, so pname, pnorm and pdany may come from different lines; three lines
    // whose least name is A show "A 외 2건". Joining from a one-row select leaves customerName a row
    // even without a customer on file. A pcode without a product gives null, which total() skips.
    return "SELECT p.dealdate AS sdate, p.code AS gcode, min(t.code) AS code, p.ccode,"
           " (SELECT " +
           customerName +
           " FROM (SELECT 1) LEFT JOIN customer AS c ON c.code = p.ccode) AS tname,"
           " min(t.pname) || CASE WHEN count(*) > 1 THEN ' 외 ' || (count(*) - 1) || '건' ELSE '' END AS pname,"
           " min(t.pnorm) AS pnorm, min(t.pdany) AS pdany, sum(t.qty) AS sqty, min(t.price) AS mprice,"
           " total(t.qty * (SELECT " +
           unitCost(kind) +
           " FROM product AS pr WHERE pr.code = t.pcode)) AS costamount,"
           " sum(t.tprice) AS stprice, sum(t.tax) AS stax, sum(t.sale) AS ssale, sum(t.total) - sum(t.sale) AS stotal, " +
           (kind == TradeKind::Sale ? "p.card_price" : "p.cash_price") + " AS paid" +
           fromFilteredLines(filter, kind, isItemLine) + " GROUP BY p.dealdate, p.code ORDER BY p.dealdate, p.code";
}
