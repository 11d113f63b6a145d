/*
 * Reads single facts about products and customers straight from the database, with no cache.
 * GetName_Prod and GetProdByBarCode go through firstRowOrReport, which shows a failure and carries
 * on with nothing. The other queries leave an exception from db::value to their caller.
 */
#include "core/lookups.h"

#include "common/field_values.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/text/cp949.h"

namespace {

// Nothing comes back both without a row and after a failure; inside a transaction the failure is
// thrown on instead.
std::optional<db::Row> firstRowOrReport(const db::Sql& sql, const QString& procedure) {
    try {
        return db::row(sql);
    } catch (const Error& error) {
        rethrowInTransaction();
        reportError(error, procedure + " of Module modMain_SQL");
        return std::nullopt;
    }
}

} // namespace

QString GetCustTName(const QString& customerCode) {
    return NullToStr(db::value({"SELECT tname FROM customer WHERE code = ?", customerCode}));
}

QString GetName_Prod(const QString& productCode, ProductName form) {
    const auto row = firstRowOrReport({"SELECT pname, pnorm FROM product WHERE code = ?", productCode}, "GetName_Prod");
    if (!row)
        return {};
    const QString name = (*row)["pname"].text();
    return form == ProductName::WithSpec ? JoinNameNorm(name, (*row)["pnorm"].text()) : name;
}

double GetProdBuyPrice(const QString& productCode) {
    return db::value({"SELECT bprice FROM product WHERE code = ?", productCode}).number();
}

// A sale of 2 for 5000 with a purchase price of 2000 gives 5000 − 2 × 2000 = 1000. A purchase of 2
// for 4000 with a sale price of 3000 gives 2 × 3000 − 4000 = 2000.
double GetProdField(const QString& productCode, double amount, double quantity, TradeKind kind) {
    if (kind == TradeKind::Sale)
        return amount - quantity * GetProdBuyPrice(productCode);
    return quantity * db::value({"SELECT sprice FROM product WHERE code = ?", productCode}).number() - amount;
}

std::optional<double> GetSpecialPrice(const QString& customerCode, const QString& productCode) {
    const QDate date = sys::today();
    // Both dates are inclusive, and an empty edate means no end.
    const db::Value price =
        db::value({"SELECT price FROM special_price WHERE c_office = ? AND c_product = ? AND c_customer = ?"
                   " AND sdate <= ? AND (edate = '' OR edate >= ?)",
                   g_nOfficeCode, productCode, customerCode, date, date});
    return price.isEmpty() ? std::nullopt : std::optional(price.number());
}

QString ConvBarCode(const QString& scanned) {
    // Only one character goes: "+880" becomes "880", "++880" becomes "+880".
    const bool prefixed = !scanned.isEmpty() && QStringView(u"&+;").contains(scanned.front());
    return prefixed ? scanned.mid(1) : scanned;
}

std::optional<ScannedProduct> GetProdByBarCode(const QString& scanned) {
    const QString barcode = text::untilNul(ConvBarCode(scanned));
    // A lone prefix ends up empty here; searching for it would match products with an empty
    // barcode field.
    if (barcode.isEmpty())
        return std::nullopt;
    // The plus sign keeps the engine on the barcode indexes instead of walking all products in code order.
    const auto row = firstRowOrReport(
        {"SELECT code, pname, pnorm, sprice FROM product WHERE bcode1 = ? OR bcode2 = ? ORDER BY +code", barcode,
         barcode},
        "GetProdByBarCode");
    if (!row)
        return std::nullopt;
    return ScannedProduct{(*row)["code"].text(), (*row)["pname"].text(), (*row)["pnorm"].text(),
                          (*row)["sprice"].number()};
}
