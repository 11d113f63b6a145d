#include "reports/management/listed_codes.h"

#include "platform/db/db.h"
#include "platform/db/slices.h"

namespace {

// That `column` holds a code of `listing`, given that the codes of `usedIn` have no others than those that this
// finds, by the index that `usedIn` has of its column `used`.
db::Sql ofListed(const db::Sql& column, const db::Sql& usedIn, const db::Sql& used, const db::Sql& listing) {
    QList<db::Value> bounds = db::boundsOfKeys("SELECT code FROM " + listing + " ORDER BY code");
    bounds.prepend(QString()); // for codes below every listed one
    // From each code in use to the next: one step a code, however many rows have it.
    const db::Recordset unlisted = db::querySliced(bounds, [&](const db::Value& from, const db::Value& to) {
        return "WITH RECURSIVE found(code) AS (SELECT min(" + used + ") FROM " + usedIn + " WHERE " + used +
               db::Sql(" >= ? AND ", from) + used + db::Sql(" < ?", to) + " UNION ALL SELECT (SELECT min(" + used +
               ") FROM " + usedIn + " WHERE " + used + " > found.code AND " + used + db::Sql(" < ?", to) +
               ") FROM found WHERE found.code IS NOT NULL) SELECT code FROM found WHERE code IS NOT NULL"
               " AND NOT EXISTS (SELECT 1 FROM " +
               listing + " WHERE code = found.code)";
    });
    if (unlisted.isEmpty())
        return {};
    constexpr int manyCodes = 500; // beyond which a list in every statement costs more than the lookups
    if (unlisted.size() > manyCodes)
        return "EXISTS (SELECT 1 FROM " + listing + " WHERE code = " + column + ")";
    QList<db::Value> codes;
    for (const db::Row& row : unlisted)
        codes << row[0];
    return "NOT (" + db::in(column, codes) + ")";
}

} // namespace

db::Sql ofListedProduct(TradeKind kind) {
    return ofListed("t.pcode", lineTable(kind), "pcode", "product");
}
