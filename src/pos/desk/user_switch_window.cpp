/*
 * Hands the till to another cashier or ends the work, offering to record a closing either way.
 * onLoad() reads the leaving cashier's balance into dCloseBalance. changeShift() checks the new
 * login and switches the user, endWork() only sets g_bEndWork, and both finish in offerClosing(),
 * which writes the closing if asked and closes the window.
 */
#include "pos/desk/user_switch_window.h"

#include "common/phrases.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "core/login/login.h"
#include "core/options.h"
#include "core/till_state.h"
#include "pos/desk/desk_status.h"
#include "pos/sale/refusal.h"
#include "pos/settings/till_settings.h"

using namespace ui;

fPLoginChg::fPLoginChg() : PosWindow("fPLoginChg", "♣사용자 전환♣") {
    for (HCText* field : {m_id, m_password, m_float}) {
        SelectAllOnFocus(field);
        offerKeyPad(field);
    }
    m_float->setDecPlace(g_nAmtDec);
    QPushButton* change = makeButton("cmdChg", "교대", [this] { changeShift(); });
    QPushButton* end = makeButton(
        "cmdClose", "종료", [this] { endWork(); }, PosButton::Pink);
    QPushButton* cancel = makeCloseButton("cmdCancle", "취소");
    setBody(Column{Form{{"ID", m_id}, {"PW", m_password}, {"시재잔액", m_float}},
                   Row{sized(change, 130), sized(end, 130), sized(cancel, 130)}}
                .spacing(12));
    // Enter in the password leads straight to the shift change; the float is seldom typed.
    setTabOrder(cancel, m_float);
}

void fPLoginChg::onLoad() {
    // Clears a value left by an earlier use, since the caller reads the flag after the window has
    // closed.
    g_bEndWork = false;
    m_float->reset();
    attempt([this] {
        // Read at load, while the leaving cashier is still logged in. It comes before the float,
        // so a failure in CalcCashBalance() still leaves a balance for the closing.
        dCloseBalance = deskStatus().balance();
        if (carriesFloatOver())
            m_float->setValue(CalcCashBalance());
    });
}

// The next cashier's code; throws a Refusal for anything but a wrong password.
std::optional<int> fPLoginChg::CheckLogin() {
    const QString id = m_id->Text().trimmed();
    if (id.isEmpty())
        throw Refusal(phrase::enterUserId);
    // Counted before the check, so a right password without the right to sell uses up a try too;
    // an empty ID does not.
    m_tries.count();
    const std::optional<int> staff = CheckPassword(id, m_password->Text());
    if (staff && !mayUseSaleScreen(authorityOf(*staff)))
        throw Refusal(phrase::mayNotSell);
    return staff;
}

void fPLoginChg::changeShift() {
    std::optional<int> staff;
    // A Refusal ends here, while an empty `staff` means a wrong password and goes to
    // refusePassword().
    if (!attempt([&] { staff = CheckLogin(); }))
        return m_id->setFocus(Qt::TabFocusReason);
    if (!staff)
        return refusePassword();
    if (!GetLoginUserInfo(*staff))
        return m_id->setFocus(Qt::TabFocusReason);
    offerClosing(m_float->value());
}

// The till stays with the cashier who is logged in.
void fPLoginChg::refusePassword() {
    if (m_tries.areUsedUp()) {
        PosMsgInfo(switchTriesUsedUp);
        close();
        return;
    }
    PosMsgInfo("ID와 PW가 일치하지 않습니다.");
    m_id->setFocus(Qt::TabFocusReason);
}

void fPLoginChg::endWork() {
    // Must be set before offerClosing(), which closes the window.
    g_bEndWork = true;
    offerClosing(std::nullopt);
}

void fPLoginChg::offerClosing(std::optional<double> nextFloat) {
    // Answering no skips only the record; the window closes and the switch or end of work stands.
    if (PosMsgYesNo("작업을 마감 하시겠습니까?", {}, ui::DefaultButton::Second)) {
        if (dCloseBalance)
            WriteCashFloat(m_leaving, *dCloseBalance, nextFloat);
        else
            PosMsgInfo("현 잔액을 읽지 못해 마감을 기록하지 못했습니다.");
    }
    close();
}
