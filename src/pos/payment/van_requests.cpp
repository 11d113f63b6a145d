#include "pos/payment/van_requests.h"

#include "common/environment.h"
#include "common/number_format.h"
#include "core/options.h"
#include "core/session.h"
#include "core/till_state.h"
#include "platform/text/number.h"
#include "van/approval.h"

namespace {

QString wholeWon(double amount) {
    return text::formatNumber(RoundDown(amount), u"0");
}

VanRequest& startRequest(const QString& cardData, double amount) {
    ClearVanData();
    g_tVanReq.sDanNo = g_sDanNo;
    g_tVanReq.sCardData = cardData;
    g_tVanReq.sPrice = wholeWon(amount);
    return g_tVanReq;
}

void addCardTerms(VanRequest& request, int instalments) {
    request.sAllot = text::formatNumber(instalments, u"00");
    request.sWorkNum = QString(g_sBizNo).remove('-');
}

std::optional<van::Exchange> send(VanKind kind, QWidget* owner = nullptr) {
    return RequestVanApproval(kind, g_bInIDE, owner) ? std::optional(van::lastExchange()) : std::nullopt;
}

} // namespace

void readTerminalNumber() {
    g_sDanNo = GetOption("단말기번호").trimmed();
}

std::optional<van::Exchange> approveCard(const SaleRecord& sale, double amount, const CardEntry& card, QWidget* owner) {
    VanRequest& request = startRequest(card.data, amount);
    request.sFCode = sale.code;
    addCardTerms(request, card.instalments);
    request.bKeyIn = card.keyedIn;
    return send(VanKind::CardApproval, owner);
}

std::optional<van::Exchange> approveCashReceipt(const SaleRecord& sale, double amount, const CashReceiptId& customer,
                                                QWidget* owner) {
    VanRequest& request = startRequest(van::withoutSentinels(customer.number), amount);
    request.sFCode = sale.code;
    request.bExpenseProof = customer.expenseProof;
    return send(VanKind::CashApproval, owner);
}

std::optional<van::Exchange> cancelApproval(const Cancellation& cancellation) {
    VanRequest& request = startRequest(cancellation.cardData, cancellation.amount);
    request.sOrgAgreeNo = cancellation.approvalNumber;
    request.sOrgAgreeDate = cancellation.approvalDate;
    if (van::isCard(cancellation.kind))
        addCardTerms(request, cancellation.instalments);
    return send(cancellation.kind);
}
