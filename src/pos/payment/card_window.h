// Asks for the card that is to pay an amount, and for the instalments.
#pragma once

#include "controls/pos/pos_window.h"
#include "pos/payment/card_field.h"
#include "pos/payment/van_requests.h"

class CardWindow : public PosWindow {
public:
    CardWindow();

    // Nothing when the cashier gives up.
    static std::optional<CardEntry> ask(double amount, QWidget* owner);

private:
    bool isSwiped() const { return m_number->cardData().contains('='); }
    void confirm();

    std::optional<CardEntry> m_entry;

    QLabel* m_amount = makeLabel("lblAmount", {}, PosLabel::Large);
    CardField* m_number = make<CardField>("htCardNo");
    HCText* m_expiry = make<HCText>("htExpiry", field::latin(4));
    HCText* m_instalments = make<HCText>("htAllot", field::number(2));
};
