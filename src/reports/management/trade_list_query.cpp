#include "reports/management/trade_list_query.h"

#include "platform/db/db.h"

namespace {

db::Sql fromDocuments(const ReportFilter& filter, TradeKind kind) {
    const db::Sql fields = "p.code AS code, p.dealdate AS dealdate, p.dealtime AS dealtime, p.posno AS posno,"
                           " p.ccode AS ccode, p.scode AS scode, p.ocode AS ocode, p.cash_price AS cash,"
                           " p.card_price AS card, p.sale AS discount, p.mpoint_m AS points,"
                           " p.sale + p.cash_price + p.card_price + p.mpoint_m + p.coupon AS paid,"
                           " max(t.pname) AS pname, sum(t.qty) AS qty, sum(t.tprice) AS tprice, sum(t.tax) AS tax,"
                           " count(*) AS lines, sum(" +
                           db::Sql("t.code = ?", markerLineCode) + ") AS marker";
    return fromDocumentSums(fields, filter, kind, productExists) +
           " CROSS JOIN customer AS c ON c.code = d.ccode CROSS JOIN office AS o ON o.code = d.ocode"
           " CROSS JOIN staff AS s ON s.code = d.scode";
}

// The payments belong to the marker line, so a list of one product's lines is not credited with whole documents'.
const db::Sql groupSums =
    "sum(qty), sum(tprice), sum(tax), sum(tprice + tax), sum(marker * cash), sum(marker * d.card),"
    " sum(marker * discount), sum(marker * points), sum(marker * paid),"
    " sum(tprice + tax - marker * paid)";

ReportRows productRows(const ReportFilter& filter, TradeKind kind) {
    const db::Sql condition = db::allOf({{"t.pcode <> ?", blankProductCode},
                                         "EXISTS (SELECT 1 FROM customer WHERE code = p.ccode)",
                                         "EXISTS (SELECT 1 FROM office WHERE code = p.ocode)",
                                         "EXISTS (SELECT 1 FROM staff WHERE code = p.scode)"});
    ReportRows rows = sumByKeys(db::query("SELECT t.pcode, t.pname, 1, t.qty, t.tprice, t.tax, t.tprice + t.tax" +
                                          fromFilteredLines(filter, kind, condition)),
                                2);
    const RecordsByCode products("SELECT code FROM product");
    std::erase_if(rows, [&](const ReportRow& row) { return !products.contains(row.front().text()); });
    sortRows(rows, {0, 1});
    for (ReportRow& row : rows)
        row.erase(row.begin());
    return rows;
}

} // namespace

ReportRows tradeListRows(const ReportFilter& filter, TradeKind kind, ListGrouping grouping) {
    const db::Sql from = fromDocuments(filter, kind);
    const auto groups = [&](const db::Sql& name, const db::Sql& key) {
        return readRows("SELECT " + name + ", sum(lines - marker), " + groupSums + from + " GROUP BY " + key +
                        " ORDER BY " + key);
    };
    switch (grouping) {
    case ListGrouping::All:
        break;
    case ListGrouping::Document:
        return readRows("SELECT d.code, d.dealdate, d.dealtime, o.tname, s.name, d.posno, c.cname, pname,"
                        " lines - marker, qty, tprice, tax, tprice + tax, cash, d.card, discount, points, paid,"
                        " tprice + tax - paid" +
                        from + " ORDER BY d.code");
    case ListGrouping::Product:
        return productRows(filter, kind);
    case ListGrouping::Customer:
        return groups("c.cname", "d.ccode");
    case ListGrouping::Pos:
        return groups("d.posno", "d.posno");
    case ListGrouping::Staff:
        return groups("s.name", "d.scode");
    case ListGrouping::Office:
        return groups("o.tname", "d.ocode");
    }
    return readRows("SELECT sum(marker), " + groupSums + from);
}
