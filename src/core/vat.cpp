/*
 * Finds which VAT mode applies to a line and splits the line's amount by it. The mode comes from
 * the product, the customer and the shop's setting, in that order; the amount is rounded before it
 * is split.
 */
#include "core/vat.h"

#include "common/messages.h"
#include "common/number_format.h"
#include "core/connection.h"
#include "core/money.h"
#include "core/options.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

namespace {

double roundAddedVat(double vat) {
    switch (g_nVatRound) {
    case VatRounding::Down:
        return RoundDown(vat, g_nAmtDec);
    case VatRounding::Half:
        return RoundHalf(vat, g_nAmtDec);
    case VatRounding::Up:
        return RoundUp(vat, g_nAmtDec);
    case VatRounding::AsDisplayed:
        // The displayed text is read back as a number, so the stored VAT equals what the user
        // sees.
        return text::leadingNumber(moneyText(vat).remove(','));
    }
    // No stored option comes here: its reader holds it to the four ways above.
    if (db::inTransaction())
        throw Error(Error::InvalidArgument, "fixme");
    MsgPlain("fixme");
    return 0;
}

} // namespace

VatMode GetVATType(const QString& customerCode, const QString& productCode) {
    try {
        if (db::value({"SELECT taxmode FROM product WHERE code = ?", productCode}).number() == 0)
            return VatMode::None;
        if (customerCode.isEmpty() || customerCode == walkInCustomerCode)
            return g_nVatMode;
        return static_cast<VatMode>(db::value({"SELECT taxmode FROM customer WHERE code = ?", customerCode}).integer());
    } catch (const Error& error) {
        // Inside a transaction the error goes on to the caller, whose work must fail as a whole;
        // outside one it is reported and the line counts as free of VAT.
        rethrowInTransaction();
        reportError(error, "GetVATType of Module modMain");
        return VatMode::None;
    }
}

VatSplit SplitVAT(const QString& customerCode, const QString& productCode, double quantity, double unitPrice) {
    return SplitVAT(GetVATType(customerCode, productCode), quantity, unitPrice);
}

VatSplit SplitVAT(VatMode mode, double quantity, double unitPrice) {
    const double amount = roundMoney(quantity * unitPrice);
    const double rate = g_nVatRate / 100.0;
    switch (mode) {
    case VatMode::Included: {
        // VAT is what remains, so the two parts add up to the amount again. At a rate of 10,
        // 11,000 gives 10,000 and 1,000.
        const double supply = roundMoney(amount / (1 + rate));
        return {supply, amount - supply};
    }
    case VatMode::Added:
        return {amount, roundAddedVat(rate * amount)};
    default:
        return {amount, 0};
    }
}
