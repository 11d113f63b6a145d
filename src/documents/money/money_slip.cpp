#include "documents/money/money_slip.h"

#include "core/codes.h"
#include "core/session.h"
#include "platform/db/record_map.h"

namespace {

const db::RecordMap<MoneySlip> columns{
    {"code", &MoneySlip::code},      {"gu", &MoneySlip::direction},       {"dealdate", &MoneySlip::date},
    {"ccode", &MoneySlip::customer}, {"bigo", &MoneySlip::memo},          {"tprice", &MoneySlip::amount},
    {"sale", &MoneySlip::discount},  {"total", &MoneySlip::balanceAfter},
};

} // namespace

std::optional<int> SaveSlip(MoneySlip slip) {
    db::Transaction transaction;
    if (db::update("customer", {{"nowprice", slip.balanceAfter}}, {"code = ?", slip.customer}) == 0)
        return std::nullopt;
    slip.code = GetMaxPlus1("inout_price", "code");
    db::insert("inout_price", columns.fields(slip) + db::Fields{{"ocode", g_nOfficeCode}, {"scode", g_nStaffCode}});
    transaction.commit();
    return slip.code;
}

bool deleteMoneySlip(int code) {
    db::Transaction transaction;
    const std::optional<MoneySlip> slip = columns.load({"SELECT * FROM inout_price WHERE code = ?", code});
    if (!slip)
        return false;
    db::exec({"DELETE FROM inout_price WHERE code = ?", code});
    db::exec(
        {"UPDATE customer SET nowprice = nowprice + ? WHERE code = ?", slip->amount + slip->discount, slip->customer});
    transaction.commit();
    return true;
}
