/*
 * Asks the cashier for a number in a modal window, typed by hand or keyed by the customer on a
 * sign pad, and hands it back through two globals. InputCashReceiptNo() prepares the window, shows
 * it and then collects what confirm() left there. With a pad, a timer polls for the keyed number
 * and puts it in the field, but it still has to be confirmed like a typed one.
 */
#include "van/windows/cash_receipt_number.h"

#include "common/choices.h"
#include "common/messages.h"
#include "common/number_format.h"
#include "controls/form_style.h"
#include "platform/settings/store.h"
#include "platform/ui/magnify.h"
#include "platform/ui/theme.h"
#include "van/card_number.h"
#include "van/config.h"
#include "van/plugin/ksnet_pad.h"

#include <utility>

using namespace std::chrono_literals;
namespace ksnetPad = van::ksnetPad;

namespace {

const QString voluntaryIssueNumber = "0100001234";

} // namespace

std::optional<CashReceiptId> InputCashReceiptNo(double amount, std::optional<ReceiptPurpose> fixedPurpose) {
    auto& window = ui::window<FrmVan_CashNum>();
    window.SetFormMode(amount, fixedPurpose);
    window.showModal();
    // Taking the values also empties the globals, so no number is left for the next receipt.
    // Closing without confirm() leaves the number empty, which becomes nullopt.
    const CashReceiptId id{std::exchange(g_sCashRcptNo, {}), std::exchange(g_bCashRcptExpense, false)};
    return id.number.isEmpty() ? std::nullopt : std::optional(id);
}

FrmVan_CashNum::FrmVan_CashNum() : Window("FrmVan_CashNum", "현금영수증") {
    using namespace ui;
    for (QWidget* control : QWidgetList{opBranch[0], opBranch[1], lblTot, htField}) {
        control->setFont(textFont(13, true));
        control->setFixedHeight(touchSize);
    }
    for (QPushButton* button : {btnVolunteer, btnReInput, btnOK, btnCancel})
        button->setMinimumSize(110, touchSize);
    setTextColor(lblTot, color::accent);
    setBody(Column{
        card(Row{grow(opBranch[0]), grow(opBranch[1])}),
        Form{{"승인금액:", lblTot}, {"요청번호:", htField}},
        hint("※ 주민번호, 핸드폰, 현금영수증 카드번호 중 하나를 입력하세요. (예: 9001011234567)"),
        hint("※ 현금영수증 카드번호 입력시 소득공제용인지 지출증빙용인지를 선택하세요."),
        Row{btnVolunteer, btnReInput, Stretch{}, btnOK, btnCancel},
    });
    magnify(*this, screenScale()); // it opens over the sale screen
    // Enter after the number leads straight to the confirmation.
    setTabOrder(htField, btnOK);
    setTabOrder(btnOK, btnCancel);

    for (QRadioButton* option : opBranch)
        on(option, &QRadioButton::clicked, [this] { changePurpose(); });
    // Only fills the field; the cashier still confirms it.
    on(btnVolunteer, &QPushButton::clicked, [this] { htField->setText(voluntaryIssueNumber); });
    on(tmrPad, &QTimer::timeout, [this] { pollPad(); });
    bindKey(Qt::Key_F7, btnVolunteer);
    bindKey(Qt::Key_Escape, btnCancel);
}

void FrmVan_CashNum::onLoad() {
    g_sCashRcptNo.clear();
    g_bCashRcptExpense = false;
    InitFormStyle(this);
    opBranch[0]->setChecked(true);
    btnReInput->hide();
    htField->setFocus();
}

void FrmVan_CashNum::onClose() {
    // The timer stops first, so that no poll reaches a pad that is being closed.
    tmrPad->stop();
    if (m_bUsePad) {
        ksnetPad::reset();
        ksnetPad::close();
    }
}

void FrmVan_CashNum::SetFormMode(double amount, std::optional<ReceiptPurpose> fixedPurpose) {
    lblTot->setText(FormatAmount(amount));
    if (fixedPurpose) {
        // The enum values 0 and 1 are the indexes of the buttons.
        opBranch[int(*fixedPurpose)]->setChecked(true);
        for (QRadioButton* option : opBranch)
            option->setEnabled(false);
        // setChecked() does not emit clicked, so the handler is called by hand. The window is not
        // shown yet, hence isVisible() is false in there and the pad is not asked too early.
        changePurpose();
    }
    OpenSignPad(); // only now, since the pad shows the purpose
}

void FrmVan_CashNum::OpenSignPad() {
    m_bUsePad =
        settings::own().read("Config", "POS현영사인패드사용") == "1" && van::configuredCode() == VanCode::KsnetPad;
    const int port = van::signPadPort();
    if (!m_bUsePad || port == 0)
        return;

    // Drops a connection that may be left over before the port is opened again.
    ksnetPad::close();
    ksnetPad::open(port);
    // A failed connection only costs the pad: the window goes on, and the number can be typed.
    if (!ksnetPad::isConnected())
        return MsgPlain("사인패드 연결 실패 [-1] : COM" + QString::number(port));
    RequestPadNumber();
    // A visible button also tells changePurpose() that there is a pad to ask.
    btnReInput->show();
}

// Starts the question afresh: polling stops, the pad is reset, the question is shown, and only
// then does polling resume. If the reset fails, the timer stays off and the pad is closed.
void FrmVan_CashNum::RequestPadNumber() {
    tmrPad->stop();
    if (const int error = ksnetPad::reset()) {
        ksnetPad::close();
        return MsgPlain("사인패드 초기화 실패!\r\n오류코드:" + QString::number(error));
    }
    ksnetPad::askReceiptNumber({"현금영수증 발급", '(' + GetSelOptionCaption(opBranch) + ')', "감사합니다", " "});
    tmrPad->start(100ms);
}

void FrmVan_CashNum::pollPad() {
    // Until the customer has finished there is no number, and the timer simply comes round again.
    // Once there is one, polling ends and the focus moves to the confirmation.
    if (const auto number = ksnetPad::keyedNumber()) {
        tmrPad->stop();
        htField->setText(*number);
        btnOK->setFocus();
    }
}

void FrmVan_CashNum::askPadAgain() {
    RequestPadNumber();
    htField->clear();
    htField->setFocus();
}

void FrmVan_CashNum::changePurpose() {
    // The pad shows the purpose, so a change has to be sent to it, but only while the field is
    // empty: a number already entered is kept.
    if (htField->text().isEmpty() && btnReInput->isVisible())
        askPadAgain();
    // Voluntary issue is offered only with the first purpose.
    btnVolunteer->setEnabled(opBranch[0]->isChecked());
    htField->setFocus();
}

// The only place that fills the globals, so every other way of closing counts as no number.
void FrmVan_CashNum::confirm() {
    if (htField->text().isEmpty()) {
        MsgInfo("번호가 입력되지 않았습니다.");
        htField->setFocus();
        return;
    }
    g_sCashRcptNo = van::withoutSentinels(htField->text());
    g_bCashRcptExpense = opBranch[1]->isChecked();
    close();
}
