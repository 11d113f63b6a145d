/*
 * Reads and writes the four payment amounts kept in a purchase slip's row, and works out what its
 * supplier is owed. One record map serves loading and updating alike, so the columns read are the
 * columns written. The claim is computed apart from that, from the slip's lines and the supplier's
 * balance.
 */
#include "documents/slips/purchase_payment.h"

#include "core/balances.h"
#include "platform/db/record_map.h"

namespace {

const db::RecordMap<PurchasePayment> tenders{{"cash_price", &PurchasePayment::cash},
                                             {"card_price", &PurchasePayment::card},
                                             {"sale", &PurchasePayment::discount},
                                             {"coupon", &PurchasePayment::other}};

} // namespace

std::optional<PurchasePayment> loadPurchasePayment(const QString& slipCode) {
    std::optional<PurchasePayment> payment = tenders.load({"SELECT * FROM buy WHERE code = ?", slipCode});
    // The map has no column for the code, but savePurchasePayment finds the row by it.
    if (payment)
        payment->slipCode = slipCode;
    return payment;
}

std::optional<PurchaseClaim> loadPurchaseClaim(const QString& slipCode) {
    const std::optional<db::Row> slip =
        db::row({"SELECT b.ccode, (SELECT total(tprice + tax) FROM buy_detail WHERE gcode = b.code) AS amount"
                 " FROM buy AS b WHERE b.code = ?",
                 slipCode});
    if (!slip)
        return std::nullopt;
    // The slip's code goes along so that the balance leaves this slip out; otherwise the claim
    // would count it twice.
    return PurchaseClaim{.slipTotal = (*slip)["amount"].number(),
                         .balanceBefore = GetCustBalance((*slip)["ccode"].text(), TradeKind::Purchase, slipCode)};
}

bool savePurchasePayment(const PurchasePayment& payment) {
    return db::update("buy", tenders.fields(payment), {"code = ?", payment.slipCode}) > 0;
}
