/*
 * Builds the query that joins a product to its price in the user's office; without a price there,
 * no row comes back.
 */
#include "masterdata/labels/older_products.h"

#include "core/session.h"

db::Sql olderProductQuery(const QString& code) {
    return {"SELECT m.code, m.bcode, m.name, m.norm, m.code2, d.saleprice FROM product_m AS m, product_d AS d"
            " WHERE m.code = d.pcode AND m.code = ? AND d.ocode = ?",
            code, g_nOfficeCode};
}
