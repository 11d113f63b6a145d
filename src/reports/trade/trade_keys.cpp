#include "reports/trade/trade_keys.h"

#include "reports/frame/report_filter.h"
#include "reports/trade/trade_line_fields.h"

namespace {

const db::Sql joinStaff = " LEFT JOIN staff AS s ON s.code = t.scode";
const db::Sql joinCustomer = " LEFT JOIN customer AS c ON c.code = t.ccode";

} // namespace

KeySql sqlOf(TradeKey key) {
    switch (key) {
    case TradeKey::Date:
        return {"p.dealdate", {}, "t.dealdate AS sdate", "t.dealdate"};
    case TradeKey::Month:
        return {"p.dealdate", {}, "substr(t.dealdate, 1, 7) AS sdate", "substr(t.dealdate, 1, 7)"};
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
    return {productTextsSql()};
}

db::Sql sourcesOf(const std::vector<TradeKey>& keys) {
    QList<db::Sql> sources;
    for (const TradeKey key : keys)
        sources << sqlOf(key).source;
    return db::join(sources);
}

db::Sql unitCost(TradeKind kind) {
    return kind == TradeKind::Sale ? "ifnull(pr.bprice, 0)" : "ifnull(pr.sprice, 0)";
}
