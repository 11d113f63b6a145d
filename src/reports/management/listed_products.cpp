#include "reports/management/listed_products.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "reports/frame/report_filter.h"

db::Sql ofListedProduct(TradeKind kind) {
    QList<db::Value> bounds = db::boundsOfKeys("SELECT code FROM product ORDER BY code");
    bounds.prepend(QString()); // for codes below every product's
    const db::Sql lines = lineTable(kind);
    // From each code that lines have to the next, by their index: one step a product, however many lines it has.
    const db::Recordset unlisted = db::querySliced(bounds, [&](const db::Value& from, const db::Value& to) {
        return "WITH RECURSIVE used(code) AS (SELECT min(pcode) FROM " + lines +
               db::Sql(" WHERE pcode >= ? AND pcode < ?", from, to) + " UNION ALL SELECT (SELECT min(pcode) FROM " +
               lines + db::Sql(" WHERE pcode > used.code AND pcode < ?", to) +
               ") FROM used WHERE used.code IS NOT NULL)"
               " SELECT code FROM used WHERE code IS NOT NULL AND NOT EXISTS (SELECT 1 FROM product WHERE code = used.code)";
    });
    if (unlisted.isEmpty())
        return {};
    constexpr int manyCodes = 500; // beyond which a list in every statement costs more than the lookups
    if (unlisted.size() > manyCodes)
        return productExists;
    QList<db::Value> codes;
    for (const db::Row& row : unlisted)
        codes << row[0];
    return "NOT (" + db::in("t.pcode", codes) + ")";
}
