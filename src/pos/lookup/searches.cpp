/*
 * Builds and runs the queries behind the search windows. Both customer and product searches pass
 * through one helper each, which adds the filter for hidden records, the order and the limit of
 * mostSearchHits.
 */
#include "pos/lookup/searches.h"

#include "core/query_builders.h"
#include "masterdata/customers/customer_store.h"
#include "platform/db/db.h"
#include "platform/text/number.h"

namespace {

db::Sql firstHits() {
    return {" LIMIT ?", mostSearchHits};
}

// The inner query cuts the list to the first hits, and the outer one reads the shown columns for
// those codes only. In SQLite, CROSS JOIN keeps the hits as the outer loop; the order is repeated
// because a join does not promise to keep it.
db::Recordset customersWhere(const db::Sql& condition) {
    const db::Sql hits = customerListQuery(TradeKind::Sale, db::allOf({"c.hidden = 0", condition}), "c.tname");
    return db::query("SELECT m.tname, m.card, m.telno1, m.code, m.hno FROM (" + hits + firstHits() +
                     ") AS hit CROSS JOIN customer AS m ON m.code = hit.code ORDER BY m.tname");
}

// Dashes are dropped on both sides, so "1234-56" finds 123456. The spaces between the joined
// numbers stop a match from running across two of them. Text with other characters gives an empty
// condition.
db::Sql hasTelephone(const QString& text) {
    const QString digits = QString(text).remove('-');
    if (!text::isDigits(digits))
        return {};
    return {"instr(replace(c.telno1 || ' ' || c.telno2 || ' ' || c.telno3 || ' ' || c.telno4 || ' ' || c.hno, '-', ''),"
            " ?) > 0",
            digits};
}

// The order is pasted into the SQL as it is, so it must be a fixed text and never user input.
db::Recordset productsWhere(const db::Sql& condition, const db::Sql& order) {
    return db::query("SELECT code, bcode1, pname, pnorm, sprice FROM product" +
                     db::where({{"hidden2 = 0 AND code <> ?", blankProductCode}, condition}) + " ORDER BY " + order +
                     firstHits());
}

} // namespace

db::Recordset searchCustomers(const QString& text) {
    if (text.isEmpty())
        return customersWhere({});
    if (db::Recordset holders = customersWhere({"c.card = ?", text}); !holders.isEmpty())
        return holders;
    return customersWhere(
        db::anyOf({BuildSearchWhere("c.tname,c.cname,c.card", text, SearchMode::Contains), hasTelephone(text)}));
}

// The plus sign turns the order into an expression, which SQLite does not take from the index on
// the name.
db::Recordset searchProducts(const QString& text) {
    if (text.isEmpty())
        return productsWhere({}, "pname");
    // Sorting the hits is quicker than reading every product in the order of the names' index.
    return productsWhere(BuildSearchWhere("pname,bcode1,bcode2", text, SearchMode::Contains), "+pname");
}

db::Recordset searchProductByCode(const QString& code) {
    return productsWhere({"code = ?", code}, "code");
}
