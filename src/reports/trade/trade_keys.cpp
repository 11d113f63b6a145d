/*
 * Turns each key into the SQL pieces of a two-step summary. sqlOf picks the pieces and keySql puts
 * them together, aliasing each field and recording its name; sourcesOf takes just the sources, in
 * the order of the keys. A source such as p.scode is read again as t.scode by the join, fields and
 * order.
 */
#include "reports/trade/trade_keys.h"

#include "reports/frame/report_filter.h"
#include "reports/frame/staff_names.h"
#include "reports/trade/trade_line_fields.h"

namespace {

const db::Sql joinStaff = " LEFT JOIN staff AS s ON s.code = t.scode";
const db::Sql joinCustomer = " LEFT JOIN customer AS c ON c.code = t.ccode";

struct Named {
    const char* name;
    db::Sql sql;
};

KeySql keySql(const db::Sql& source, const db::Sql& join, const QList<Named>& fields, const db::Sql& order) {
    KeySql key{source, join, {}, order};
    QList<db::Sql> aliased;
    for (const auto& [name, sql] : fields) {
        aliased << sql + " AS " + name;
        key.names << name;
    }
    key.fields = db::join(aliased);
    return key;
}

KeySql asRead(KeySql key) {
    key.asRead = true;
    return key;
}

} // namespace

KeySql sqlOf(TradeKey key) {
    switch (key) {
    case TradeKey::Date:
        return asRead(keySql("p.dealdate", {}, {{"sdate", "t.dealdate"}}, "t.dealdate"));
    case TradeKey::Month:
        // The source stays the whole day; the cut to seven characters, yyyy-mm-dd to yyyy-mm,
        // comes in the second step.
        return keySql("p.dealdate", {}, {{"sdate", "substr(t.dealdate, 1, 7)"}}, "substr(t.dealdate, 1, 7)");
    case TradeKey::Pos:
        return asRead(keySql("p.posno", {}, {{"posno", "t.posno"}}, "t.posno"));
    case TradeKey::Staff:
        // Staff code 0 is given as null, while the order still uses the stored code.
        return keySql("p.scode", joinStaff, {{"scode", "nullif(t.scode, 0)"}, {"staffname", staffName("t.scode")}},
                      "t.scode");
    case TradeKey::StaffName:
        return keySql("p.scode", joinStaff, {{"staffname", staffName("t.scode")}}, staffName("t.scode"));
    case TradeKey::Customer:
        return keySql("p.ccode", joinCustomer, {{"ccode", "t.ccode"}, {"tname", customerName}}, "t.ccode");
    case TradeKey::CustomerAsStored:
        return keySql("p.ccode", joinCustomer, {{"ccode", "t.ccode"}, {"tname", "c.tname"}}, "t.ccode");
    case TradeKey::Product:
        break;
    }
    // Join, fields and order stay empty here, so tradeSummaryQuery cannot use this key.
    return {.source = productTextsSql(), .sourceWidth = productTextCount()};
}

db::Sql sourcesOf(const std::vector<TradeKey>& keys) {
    QList<db::Sql> sources;
    for (const TradeKey key : keys)
        sources << sqlOf(key).source;
    return db::join(sources);
}

db::Sql unitCost(TradeKind kind) {
    // A left join that finds no product, or a null price, counts as 0, which keeps the amounts
    // worked out from it numeric.
    return kind == TradeKind::Sale ? "ifnull(pr.bprice, 0)" : "ifnull(pr.sprice, 0)";
}
