#include "pos/payment/settlement.h"

#include "common/number_format.h"
#include "core/balances.h"
#include "core/money.h"
#include "core/options.h"
#include "core/session.h"
#include "platform/db/db.h"
#include "platform/system/clock.h"
#include "pos/sale/refusal.h"
#include "van/card_number.h"
#include "van/store.h"

#include <algorithm>

namespace {

void checkPoints(double used, double usedBefore, double available) {
    // Points that an older sale has used stay usable, even if the customer has overspent since.
    if (used > std::max(available, usedBefore))
        throw Refusal("포인트가 부족합니다.\r\n사용 가능한 포인트: " + FormatAmount(std::max(0.0, available)));
}

// A number in the header marks its card amount as approved here, also when the terminal kept the number to itself.
QString headerNumber(const QString& maskedNumber) {
    return maskedNumber.isEmpty() ? "****" : maskedNumber;
}

// The header can be behind the approvals: the program may have died, or the database been away, before one was entered,
// and a cancellation never changes a sale.
SaleRecord withApprovedCards(SaleRecord sale) {
    double standing = 0;
    double cancelled = 0;
    QString number;
    for (const van::Exchange& approval : van::approvalsOf(sale.code)) {
        if (approval.kind != VanKind::CardApproval)
            continue;
        standing += approval.standing();
        cancelled += approval.cancelled;
        if (approval.standing() > 0)
            number = headerNumber(MaskCardNo(approval.cardNumber));
    }
    // Without a number, the header's amount was paid on a separate terminal and has nothing of the approvals in it.
    sale.tenders.card = std::max(sale.tenders.card - (sale.cardNumber.isEmpty() ? 0 : cancelled), standing);
    if (standing + cancelled > 0)
        sale.cardNumber = number;
    return sale;
}

} // namespace

Settlement::Settlement(const QString& saleCode)
    : m_sale(withApprovedCards(loadSale(saleCode).value_or(SaleRecord()))),
      m_member(loadMember(m_sale.customerCode, m_sale.code)),
      m_tenders(m_sale.tenders) {}

double Settlement::cashDue() const {
    return std::max(0.0, roundMoney(m_sale.total() - m_tenders.withoutCash()));
}

double Settlement::change() const {
    return std::max(0.0, roundMoney(m_tenders.cash - cashDue()));
}

double Settlement::cashKept() const {
    return std::min(m_tenders.cash, cashDue());
}

double Settlement::credit() const {
    return roundMoney(cashDue() - cashKept());
}

double Settlement::usablePoints() const {
    const double left = m_sale.total() - m_tenders.withoutCash() + m_tenders.points;
    return m_member ? std::max(0.0, RoundDown(std::min(m_member->points, left))) : 0;
}

double Settlement::cardUncharged() const {
    return std::max(0.0, roundMoney(m_tenders.card - cardCharged()));
}

// What was merely typed for a separate terminal may have been a slip of the finger.
double Settlement::leastCard() const {
    return m_sale.isUnpaid() || !m_sale.cardNumber.isEmpty() ? cardCharged() : 0;
}

void Settlement::addApprovedCard(double amount, const QString& maskedNumber) {
    m_sale.tenders.card += amount;
    m_sale.cardNumber = headerNumber(maskedNumber);
    m_tenders.card = std::max(m_tenders.card, cardCharged());
    db::Fields fields{{"card_price", cardCharged()}, {"card_num", db::secret(m_sale.cardNumber)}};
    if (!m_sale.isUnpaid())
        fields.append({"credit", m_sale.credit()});
    db::update("sale", fields, {"code = ?", m_sale.code});
}

void Settlement::check() const {
    // A completed sale whose lines were all returned is settled to zero, its whole payment coming back.
    if (m_sale.lines.isEmpty() && m_sale.state != SaleState::Completed)
        throw Refusal("결제할 판매 내역이 없습니다.");
    if (std::min({m_tenders.cash, m_tenders.card, m_tenders.discount, m_tenders.points}) < 0)
        throw Refusal("금액은 0보다 작을 수 없습니다.");
    if (m_tenders.card < leastCard())
        throw Refusal("이미 결제된 카드 금액 " + moneyText(leastCard()) + "원은 줄일 수 없습니다.");
    if (roundMoney(m_tenders.withoutCash()) > m_sale.total())
        throw Refusal("카드, 할인, 포인트의 합이 합계금액보다 많습니다.");
    if (change() > largestChange)
        throw Refusal("받은 현금이 너무 많습니다. 금액을 확인하세요.");
    if (!m_member && m_tenders.points > 0)
        throw Refusal("포인트는 회원만 사용할 수 있습니다.");
    if (!m_member && credit() > 0)
        throw Refusal("받은 금액이 " + moneyText(credit()) + "원 부족합니다.\r\n외상은 회원만 할 수 있습니다.");
    if (m_member)
        checkPoints(m_tenders.points, m_sale.tenders.points, m_member->points);
}

void Settlement::refuseIfChanged() const {
    const std::optional<SaleRecord> stored = loadSale(m_sale.code);
    if (!stored || stored->state != m_sale.state || stored->total() != m_sale.total() ||
        stored->customerCode != m_sale.customerCode || withApprovedCards(*stored).tenders.card > cardCharged())
        throw Refusal("이 판매는 다른 곳에서 변경되었습니다.\r\n결제 창을 닫고 내역을 확인하세요.");
    // Another till may have spent them meanwhile.
    if (m_tenders.points > 0)
        checkPoints(m_tenders.points, m_sale.tenders.points, GetCustPoint(m_sale.customerCode, m_sale.code));
}

void Settlement::checkBeforeCharging() const {
    check();
    refuseIfChanged();
}

Payment Settlement::complete() {
    check();
    db::Transaction transaction;
    refuseIfChanged();

    db::Fields fields{{"cash_price", cashKept()},     {"card_price", m_tenders.card},
                      {"sale", m_tenders.discount},   {"card_num", db::secret(m_sale.cardNumber)},
                      {"mpoint_m", m_tenders.points}, {"credit", credit()}};
    if (m_sale.isUnpaid()) {
        // The money goes into the drawer of whoever takes it, now.
        const QDateTime now = sys::now();
        fields += db::Fields{{"now_state", SaleState::Completed},
                             {"scode", g_nStaffCode},
                             {"posno", g_sPosNo},
                             {"dealdate", now.date()},
                             {"dealtime", now.time()}};
    }
    db::update("sale", fields, {"code = ?", m_sale.code});
    storeLineSums(m_sale);
    SaleRecord completed = loadSale(m_sale.code).value();
    transaction.commit();

    m_sale = std::move(completed);
    return {.total = m_sale.total(), .cashReceived = m_tenders.cash, .change = change()};
}
