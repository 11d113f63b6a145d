/*
 * Prints the slip of one card or cash receipt exchange. printVanSlip settles the kind and the
 * number of copies, and its lambda writes head, body and closing for each copy through printSlip.
 * The parts share one Slip, so each begins where the previous one stopped.
 */
#include "pos/receipt/van_slip.h"

#include "common/byte_text.h"
#include "core/money.h"
#include "core/options.h"
#include "core/till_state.h"
#include "platform/text/number.h"
#include "pos/receipt/slip.h"
#include "pos/sale/sale_record.h"
#include "van/card_number.h"

namespace {

constexpr int cardColumn = 11;
constexpr int longLabelColumn = 16;
constexpr int cashColumn = 15;
constexpr int leastNoticeLines = 2;

// An expiry such as 2712 is printed as 27년 12월, from its first two and last two characters.
void writeCardBody(Slip& slip, const van::Exchange& card) {
    const bool cancels = van::isCancel(card.kind);
    const auto line = [&](const char* label, const QString& value) { slip.labelled(label, cardColumn, value); };
    line("카드번호 :", MaskCardNo(card.cardNumber));
    // A number keyed in at the cancellation has no expiry.
    if (cancels && !card.expiry.trimmed().isEmpty())
        line("유효기간 :", card.expiry.left(2) + "년 " + card.expiry.right(2) + "월 ");
    else if (!cancels)
        line("승인일시 :", card.moment);
    line("카 드 명 :", card.cardName);
    line("가맹점NO :", card.merchantNumber);
    line(cancels ? "취소금액 :" : "승인금액 :", moneyText(card.amount));
    // Instalments stored as 00 read as 0 and print as a single payment; 03 is printed as stored.
    line("할부개월 :", text::leadingInt(card.instalments) == 0 ? "일시불" : card.instalments);
    if (cancels)
        slip.labelled("취소승인번호 :", longLabelColumn, card.approvalNumber);
    else
        line("승인번호 :", card.approvalNumber);
    line("전표번호 :", card.slipNumber);
}

QString cashReceiptTitle(const van::Exchange& receipt) {
    if (van::isCancel(receipt.kind))
        return "<현금 영수증 취소(소득공제)>";
    // Without a value in expenseProof the purpose is unknown, so this title names none.
    if (!receipt.expenseProof)
        return "<현금 영수증(재출력)>";
    return *receipt.expenseProof ? "<현금 영수증(지출증빙)>" : "<현금 영수증(소득공제)>";
}

void writeCashReceiptBody(Slip& slip, const van::Exchange& receipt) {
    const bool cancels = van::isCancel(receipt.kind);
    const auto line = [&](const char* label, const QString& value) {
        // The added prefix takes four columns, which is why the values move from column 11 to 15.
        slip.labelled((cancels ? "취소" : "") + QString(label), cancels ? cashColumn : cardColumn, value);
    };
    slip.labelled({}, 8, cashReceiptTitle(receipt));
    slip.rule();
    line("확인번호 :", MaskCardNo(receipt.cardNumber));
    line("승인번호 :", receipt.approvalNumber);
    line("승인금액 :", moneyText(receipt.amount));
    if (!cancels)
        line("승인일시 :", receipt.moment);
    slip.text("*         현금영수증상담센터        *");

    // A cancellation keeps at least two lines for the notice: with none the slip still moves down
    // two lines, while three lines of notice end below closingLine and the max takes that end.
    const int closingLine = slip.nextLine() + (cancels ? leastNoticeLines : 0);
    for (const QString& notice : receipt.notice.split("\r\n", Qt::SkipEmptyParts))
        slip.text('*' + rpad(notice.trimmed(), Slip::columns - 2) + '*');
    slip.continueAt(std::max(slip.nextLine(), closingLine));
}

} // namespace

SlipKind slipKind(VanKind kind) {
    return kind == VanKind::CardApproval ? SlipKind::CardSlip
           : kind == VanKind::CardCancel ? SlipKind::CardCancelSlip
                                         : SlipKind::CashReceipt;
}

bool printVanSlip(const van::Exchange& exchange, std::optional<int> copies) {
    const SlipKind kind = slipKind(exchange.kind);
    // An explicit 0 prints nothing, while a missing count falls back to the option.
    g_nBillCount = copies ? *copies : usualCopies(kind);
    return printSlip(kind, g_nBillCount, [&](Slip& slip) {
        slip.continueAt(PrintCashPaperHead() + 1);
        slip.rule();
        if (van::isCard(exchange.kind))
            writeCardBody(slip, exchange);
        else
            writeCashReceiptBody(slip, exchange);
        slip.rule();
        slip.text("정성을 다하겠습니다. ");
    });
}
