/*
 * Sends a cancel request built from what the cashier types. bCardMode decides the kind of request,
 * the captions and whether instalments can be entered; switchMode flips it and starts the form
 * afresh. cancel asks for confirmation, sends the request through cancelApproval, and on success
 * reports it and prints the slip.
 */
#include "pos/payment/cancel_window.h"

#include "common/checks.h"
#include "common/messages.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "core/options.h"
#include "core/till_state.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "pos/payment/van_requests.h"
#include "pos/receipt/van_slip.h"

using namespace ui;

fPResultCancle::fPResultCancle() : PosWindow("fPResultCancle", "♣결제취소♣") {
    m_amount->setDecPlace(g_nPriceDec);
    for (HCText* field : {m_approvalNumber, m_amount, m_instalments, m_date})
        offerKeyPad(field);
    // Leaving the field pads the number to two digits: 3 becomes "03".
    onFocusOut(m_instalments, [this] { m_instalments->setText(text::formatNumber(m_instalments->value(), u"00")); });
    onValidate(m_date, [this] { return checkDate(); });

    QPushButton* ok = makeButton("btnCashOff", "확인(&O)", [this] { cancel(); });
    QPushButton* leave = makeCloseButton();
    setBody(Column{Form{{"일    자", m_date},
                        {m_numberCaption, m_number},
                        {"승인번호", m_approvalNumber},
                        {"승인금액", m_amount},
                        {"할부개월", m_instalments}},
                   Row{sized(btnCashCancle, 180), sized(ok, 130), sized(leave, 130)}}
                .spacing(12));
    InitCancelFields();
}

void fPResultCancle::switchMode() {
    bCardMode = !bCardMode;
    m_instalments->setEnabled(bCardMode);
    m_numberCaption->setText(bCardMode ? "카드번호" : "확인번호");
    // The button names the mode it switches to, not the one in force.
    btnCashCancle->setText(bCardMode ? "현금영수증취소" : "신용카드취소");
    // Clears the entries, so that a number typed as a card is not sent as a cash receipt's, or the
    // reverse.
    InitCancelFields();
}

void fPResultCancle::InitCancelFields() {
    for (HCText* field : std::initializer_list<HCText*>{m_number, m_approvalNumber, m_amount})
        field->reset();
    m_instalments->setText("00");
    m_date->setText(text::dateText(sys::today()));
    m_number->setFocus(Qt::TabFocusReason);
}

bool fPResultCancle::checkDate() {
    // CheckDateText works on a local copy, and what it leaves there is shown. An invalid date
    // empties the field and fails the validation.
    QString date = m_date->Text();
    const bool valid = CheckDateText(date);
    m_date->setText(valid ? date : "");
    return valid;
}

void fPResultCancle::cancel() {
    if (g_sDanNo.isEmpty())
        return MsgInfo("단말기가 설정되어 있지 않아 신용카드/현금영수증 취소 처리를 할수 없습니다.");
    // The second button is the default, so a stray Enter does not cancel an approval.
    if (!MsgYesNo("정말 승인을 취소하시겠습니까?", {}, DefaultButton::Second))
        return;

    // Amount and instalments are sent without their sign, so an amount typed as -5,000 goes out as
    // 5,000.
    const std::optional<van::Exchange> cancelled =
        cancelApproval({.kind = bCardMode ? VanKind::CardCancel : VanKind::CashCancel,
                        .cardData = m_number->cardData(),
                        .approvalNumber = m_approvalNumber->Text(),
                        .approvalDate = m_date->Text(),
                        .amount = qAbs(m_amount->value()),
                        .instalments = qAbs(qRound(m_instalments->value()))});
    // Without a result the window stays open with its entries, so the cashier can correct them and
    // try again.
    if (!cancelled)
        return;
    PosMsgInfo(bCardMode ? "승인번호 " + cancelled->approvalNumber + "\r\n 승인이 정상적으로 취소 되었습니다."
                         : QString("승인이 정상적으로 취소되었습니다."));
    printVanSlip(*cancelled);
    // After a cash receipt the window stays open in the same mode with its fields filled.
    if (bCardMode)
        close();
}
