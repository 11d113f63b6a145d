/*
 * Collects the card data and instalments for one amount and returns them from ask once confirm has
 * accepted them. An equals sign in the data tells a swiped track from a typed number, and a typed
 * number also needs its expiry.
 */
#include "pos/payment/card_window.h"

#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "core/money.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"
#include "pos/figure_label.h"
#include "van/config.h"

using namespace ui;

CardWindow::CardWindow() : PosWindow("CardWindow", "♣카드승인♣") {
    m_instalments->setText("00");
    offerKeyPad(m_expiry);
    offerKeyPad(m_instalments);
    on(m_number, &HCText::returnPressed, [this] {
        // A swiped track makes the expiry field needless, so Enter skips it; after a typed number
        // it does not jump.
        if (isSwiped())
            m_instalments->setFocus(Qt::TabFocusReason);
    });
    onKey(m_instalments, Qt::Key_Return, [this] { confirm(); });

    constexpr int fieldWidth = 340;
    boxed(m_amount, fieldWidth)->setMinimumHeight(touchSize);
    setBody(Column{
        Form{{"승인금액", m_amount},
             {"카드번호", sized(m_number, fieldWidth)},
             {"유효기간", Row{sized(m_expiry, 80), hint("번호 입력시 년월(YYMM)"), Stretch{}}},
             {"할부개월", Row{sized(m_instalments, 80), hint("00은 일시불"), Stretch{}}}},
        ButtonRow{sized(makeButton("btnOK", "승인(&O)", [this] { confirm(); }), 130), sized(makeCloseButton(), 130)}}
                .spacing(12));
}

std::optional<CardEntry> CardWindow::ask(double amount, QWidget* owner) {
    auto& window = ui::window<CardWindow>();
    window.m_amount->setText(moneyText(amount));
    window.showModal(owner);
    return window.m_entry;
}

void CardWindow::confirm() {
    // With this terminal kind the card number may stay empty, and the entry then goes out without
    // data.
    const bool terminalReadsCard = van::configuredCode() == VanCode::KsnetCat;
    if (!terminalReadsCard && CheckRequiredInput(m_number, "카드번호"))
        return;

    CardEntry entry{.data = m_number->cardData(), .instalments = qAbs(qRound(m_instalments->value()))};
    // Empty data counts as neither swiped nor keyed in, so no expiry is asked for.
    entry.keyedIn = !entry.data.isEmpty() && !isSwiped();
    if (entry.keyedIn) {
        if (m_expiry->Text().size() != 4 || !text::isDigits(m_expiry->Text())) {
            PosMsgInfo("유효기간을 년월 네 자리(YYMM)로 입력하세요.");
            return m_expiry->setFocus(Qt::TabFocusReason);
        }
        // Gives a typed number the layout of a track: number, equals sign, expiry, so 2712 is
        // added as "=2712". keyedIn has to be worked out before this, as isSwiped looks for the
        // same sign.
        entry.data += '=' + m_expiry->Text();
    }
    // Set only here, past all checks, so every early return leaves it untouched.
    m_entry = entry;
    close();
}
