#include "reports/trade/trade_queries.h"

#include "core/query_builders.h"

namespace {

// A summary is made in two steps, so that names are looked up once for each sum rather than once for each line.
struct KeySql {
    db::Sql source; // what the first step keeps of a document p or a line t
    db::Sql join;   // the rest is over the first step's result t
    db::Sql fields;
    db::Sql order;
};

const db::Sql joinStaff = " LEFT JOIN staff AS s ON s.code = t.scode";
const db::Sql joinCustomer = " LEFT JOIN customer AS c ON c.code = t.ccode";
const db::Sql joinProduct =
    " LEFT JOIN product AS pr ON pr.code = t.pcode LEFT JOIN gproduct AS g ON g.code = pr.gcode";

KeySql sqlOf(TradeKey key) {
    switch (key) {
    case TradeKey::Date:
        return {"p.dealdate", {}, "t.dealdate AS sdate", "t.dealdate"};
    case TradeKey::Month:
        return {"p.dealdate", {}, "substr(t.dealdate, 1, 7) AS sdate", "sdate"};
    case TradeKey::Pos:
        return {"p.posno", {}, "t.posno AS posno", "t.posno"};
    case TradeKey::Staff:
        return {"p.scode", joinStaff,
                "nullif(t.scode, 0) AS scode, CASE t.scode WHEN 0 THEN '미지정' ELSE s.name END AS staffname",
                "t.scode"};
    case TradeKey::StaffName:
        return {"p.scode", joinStaff, "s.name AS staffname", "s.name"};
    case TradeKey::Customer:
        return {"p.ccode", joinCustomer, "t.ccode AS ccode, " + customerName + " AS tname", "t.ccode"};
    case TradeKey::CustomerAsStored:
        return {"p.ccode", joinCustomer, "t.ccode AS ccode, c.tname AS tname", "t.ccode"};
    case TradeKey::Product:
        break;
    }
    return {"t.pcode, t.pname, t.pnorm, t.pdany", joinProduct,
            "g.name AS gname, t.pcode AS pcode, t.pname AS pname, t.pnorm AS pnorm, t.pdany AS pdany,"
            " sum(t.tprice - t.qty * ifnull(pr.bprice, 0)) AS margin",
            "g.name, t.pcode, t.pname, t.pnorm, t.pdany"};
}

db::Sql unitCost(TradeKind kind) {
    return kind == TradeKind::Sale ? "ifnull(pr.bprice, 0)" : "ifnull(pr.sprice, 0)";
}

db::Sql costFields(TradeKind kind, const db::Sql& quantity, const db::Sql& amount) {
    const db::Sql cost = quantity + " * " + unitCost(kind);
    return unitCost(kind) + " AS cost, " + cost + " AS costamount, " +
           (kind == TradeKind::Sale ? amount + " - " + cost : cost + " - " + amount) + " AS profit";
}

db::Sql linesQuery(const ReportFilter& filter, TradeKind kind, const db::Sql& condition, const db::Sql& order) {
    return "SELECT p.dealdate AS sdate, t.gcode, t.code, p.posno, s.name AS staffname, p.ccode, " + customerName +
           " AS tname, g.name AS gname, t.pname, t.pnorm, t.pdany, t.qty AS sqty, t.price AS mprice,"
           " t.tprice AS stprice, t.tax AS stax, t.sale AS ssale, t.total AS stotal, " +
           costFields(kind, "t.qty", "t.tprice") + BuildReportFrom(kind) +
           db::where({documentCondition(filter, kind), lineCondition(filter, kind), condition}) + " ORDER BY " + order;
}

} // namespace

db::Sql tradeSummaryQuery(const ReportFilter& filter, TradeKind kind, const std::vector<TradeKey>& keys) {
    QList<db::Sql> sources, fields, order;
    db::Sql joins;
    for (const TradeKey key : keys) {
        const KeySql sql = sqlOf(key);
        sources << sql.source;
        joins += sql.join;
        fields << sql.fields;
        order << sql.order;
    }

    const bool byProduct = std::ranges::count(keys, TradeKey::Product) > 0;
    if (byProduct)
        fields << costFields(kind, "sum(t.qty)", "sum(t.tprice)");
    // Summing each document by itself needs no sort: that is the order the lines are read in.
    const db::Sql sums = "SELECT " + db::join(sources) +
                         ", sum(t.qty) AS qty, min(t.price) AS price, sum(t.tprice) AS tprice, sum(t.tax) AS tax,"
                         " sum(t.sale) AS sale, sum(t.total) AS total" +
                         fromFilteredLines(filter, kind) + " GROUP BY " +
                         (byProduct ? db::join(sources) : "p.dealdate, p.code");
    return BuildReportSelect(db::join(fields), {}, db::join(order), " FROM (" + sums + ") AS t" + joins);
}

db::Sql linesByCustomerQuery(const ReportFilter& filter, TradeKind kind) {
    return linesQuery(filter, kind, {}, "p.dealdate, c.tname, t.gcode, t.code");
}

db::Sql linesBySlipQuery(const ReportFilter& filter, TradeKind kind) {
    return linesQuery(filter, kind, isItemLine, "p.dealdate, p.code, t.code");
}

db::Sql slipsQuery(const ReportFilter& filter, TradeKind kind) {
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
