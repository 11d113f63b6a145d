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
    const std::optional<db::Row> slip =
        db::row({"SELECT b.*, (SELECT total(tprice + tax) FROM buy_detail WHERE gcode = b.code) AS amount"
                 " FROM buy AS b WHERE b.code = ?",
                 slipCode});
    if (!slip)
        return std::nullopt;
    PurchasePayment payment = tenders.read(*slip);
    payment.slipCode = slipCode;
    payment.slipTotal = (*slip)["amount"].number();
    payment.balanceBefore = GetCustBalance((*slip)["ccode"].text(), TradeKind::Purchase, slipCode);
    return payment;
}

bool savePurchasePayment(const PurchasePayment& payment) {
    return db::update("buy", tenders.fields(payment), {"code = ?", payment.slipCode}) > 0;
}
