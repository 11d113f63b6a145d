#include "masterdata/customers/receivable_reset.h"

#include "common/messages.h"
#include "common/progress_window.h"
#include "core/balances.h"
#include "core/connection.h"
#include "masterdata/customers/customer_store.h"

namespace {

void lowerOpeningFigures(const QString& code, double balance, double points) {
    const std::optional<Customer> customer = loadCustomer(code);
    if (!customer)
        return;
    db::exec(
        {"UPDATE customer SET basicprice = basicprice - ?, mpoint = mpoint - ? WHERE code = ?", balance, points, code});
    SaveCustBase(code, customer->openingBalance - balance, customer->openingPoints - points);
}

// The sums are taken outside the transaction, which leaves the other tills their turns to write.
void resetAccount(const QString& code) {
    const double balance = GetCustBalance(code, TradeKind::Sale);
    const double points = GetCustPoint(code);
    if (balance != 0 || points != 0)
        execTogether([&] { lowerOpeningFigures(code, balance, points); });
}

} // namespace

void askToResetReceivables() {
    const QString warning = "※ 미수금 초기화란?\r\n"
                            " 현재까지의 기초미수금, 매출 및 입금자료를 모두 무시하고\r\n"
                            " 모든 거래처의 기초미수금, 기초포인트을 변경하여 현재미수금 및 현재포인트를\r\n"
                            "  0으로 일괄 수정하는 기능입니다.\r\n"
                            " 데이터 처리후 되돌릴수 없으니 반드시 백업후 실행하시기\r\n"
                            " 바랍니다.\r\n"
                            "\r\n"
                            " 미수금 초기화를 계속 하시겠습니까?\r\n";
    if (MsgYesNo(warning, {}, ui::DefaultButton::Second))
        ResetBalancesAndPoints();
}

void ResetBalancesAndPoints() {
    const auto customers = OpenRecordset({"SELECT code FROM customer WHERE chk = ?", TradeKind::Sale});
    if (!customers)
        return;
    Progress progress("미수금, 포인트 초기화", customers->size());
    for (const db::Row& customer : *customers) {
        resetAccount(customer["code"].text());
        progress.step();
    }
}
