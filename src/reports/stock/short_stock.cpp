/*
 * Builds the query that compares stock with proper stock for managed products, office by office,
 * and sums both for a product and purchase price.
 */
#include "reports/stock/short_stock.h"

#include "core/query_builders.h"

db::Sql shortStockQuery(const ReportFilter& filter, const QString& productClass, ShortStockKind kind) {
    // The quantity conditions test office rows before they are summed, so with Short an office
    // that holds enough adds nothing. A proper stock of 10 against 7 gives a shortage of 3; 7
    // against 10 gives max(-3, 0) = 0, which nullif turns into Null.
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
