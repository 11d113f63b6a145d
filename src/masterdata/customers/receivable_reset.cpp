#include "masterdata/customers/receivable_reset.h"

#include "common/messages.h"
#include "common/progress_window.h"
#include "core/balances.h"
#include "core/connection.h"
#include "core/rights.h"
#include "masterdata/customers/customer_store.h"
#include "platform/db/short_transactions.h"

#include <algorithm>

namespace {

// Summed before any transaction. What another till sells meanwhile is not in the sums, and so stays owed.
struct Sums {
    BalanceTable accounts = balancesOfAllCustomers(TradeKind::Sale);
    BalanceTable movements = balanceMovementsOfAllOffices(TradeKind::Sale); // points count in every office
};

void resetAccount(const QString& code, const Sums& sums) {
    const std::optional<Customer> customer = loadCustomer(code);
    if (!customer)
        return;
    const double balance = FindInCalcCache2(sums.accounts, code).balance;
    const double points = customer->openingPoints + FindInCalcCache2(sums.movements, code).points;
    if (balance == 0 && points == 0)
        return;
    db::exec(
        {"UPDATE customer SET basicprice = basicprice - ?, mpoint = mpoint - ? WHERE code = ?", balance, points, code});
    SaveCustBase(code, customer->openingBalance - balance, customer->openingPoints - points);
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
    if (confirmAdministrator() && MsgYesNo(warning, {}, ui::DefaultButton::Second))
        ResetBalancesAndPoints();
}

void ResetBalancesAndPoints(const std::function<void(int done, int total)>& showProgress) {
    const auto customers = OpenRecordset({"SELECT code FROM customer WHERE chk = ?", TradeKind::Sale});
    if (!customers)
        return;
    QStringList codes;
    for (const db::Row& customer : *customers)
        codes << customer["code"].text();
    const int total = int(codes.size());
    Progress progress("미수금, 포인트 초기화", total);
    const Sums sums;

    // In short transactions, so that the tills go on selling meanwhile.
    int next = 0; // the first customer not yet reset in a transaction
    int done = 0; // those before it, as far as they were committed
    const auto committed = [&] {
        progress.step(next - done);
        done = next;
        if (showProgress)
            showProgress(done, total);
    };
    while (next < total) {
        try {
            db::inShortTransactions(
                [&] {
                    resetAccount(codes[next], sums);
                    return ++next < total ? db::Step::More : db::Step::Done;
                },
                committed);
        } catch (const Error&) {
            // The customers of the transaction that failed again one by one, which shows each failure and still
            // resets the others.
            const int failed = std::min(next, total - 1); // past them all when the last commit failed
            for (int again = done; again <= failed; ++again)
                execTogether([&] { resetAccount(codes[again], sums); });
            next = failed + 1;
            committed();
        }
    }
}
