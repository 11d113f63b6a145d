/*
 * Stores and deletes money slips, each in one transaction with the change to the customer's
 * nowprice, so that neither is kept without the other. Returning before the commit leaves both as
 * they were.
 */
#include "documents/money/money_slip.h"

#include "core/balances.h"
#include "core/codes.h"
#include "core/money.h"
#include "core/session.h"
#include "platform/db/record_map.h"

namespace {

const db::RecordMap<MoneySlip> columns{
    {"code", &MoneySlip::code},      {"gu", &MoneySlip::direction},       {"dealdate", &MoneySlip::date},
    {"ccode", &MoneySlip::customer}, {"bigo", &MoneySlip::memo},          {"tprice", &MoneySlip::amount},
    {"sale", &MoneySlip::discount},  {"total", &MoneySlip::balanceAfter},
};

} // namespace

double balanceBeforeSlip(TradeKind direction, const QString& customerCode) {
    const bool hasAccount = !customerCode.isEmpty() && customerCode != walkInCustomerCode;
    return hasAccount ? roundMoney(GetCustBalance(customerCode, direction)) : 0;
}

std::optional<MoneySlip> SaveSlip(MoneySlip slip) {
    db::Transaction transaction;
    // A balance of 100,000 with 30,000 paid and 2,000 discount leaves 68,000. It is figured inside
    // the transaction and replaces whatever the caller had put in balanceAfter.
    slip.balanceAfter = roundMoney(balanceBeforeSlip(slip.direction, slip.customer) - slip.amount - slip.discount);
    // No row updated means that no such customer exists, so no slip is inserted.
    if (db::update("customer", {{"nowprice", slip.balanceAfter}}, {"code = ?", slip.customer}) == 0)
        return std::nullopt;
    slip.code = GetMaxPlus1("inout_price", "code");
    db::insert("inout_price", columns.fields(slip) + db::Fields{{"ocode", g_nOfficeCode}, {"scode", g_nStaffCode}});
    transaction.commit();
    return slip;
}

bool deleteMoneySlip(int code) {
    db::Transaction transaction;
    // Loaded before the deletion because the customer and the amounts are needed afterwards to
    // move the balance back.
    const std::optional<MoneySlip> slip = columns.load({"SELECT * FROM inout_price WHERE code = ?", code});
    if (!slip)
        return false;
    db::exec({"DELETE FROM inout_price WHERE code = ?", code});
    moveCachedBalance(slip->customer, slip->amount + slip->discount);
    transaction.commit();
    return true;
}
