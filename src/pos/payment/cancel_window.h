// Cancels a card approval or a cash receipt from what its slip says. No sale is read or changed.
#pragma once

#include "controls/pos/pos_window.h"
#include "pos/payment/card_field.h"

class fPResultCancle : public PosWindow {
public:
    fPResultCancle();

private:
    void switchMode();
    void InitCancelFields();
    bool checkDate();
    void cancel();

    bool bCardMode = true;

    QLabel* m_numberCaption = ui::caption("신용카드");
    CardField* m_number = make<CardField>("htField0");
    HCText* m_approvalNumber = make<HCText>("htField1", field::latin(8));
    HCText* m_amount = make<HCText>("htField2", field::amount());
    HCText* m_instalments = make<HCText>("htField3", field::number(2));
    HCText* m_date = make<HCText>("htField4", field::latin(50));
    QPushButton* btnCashCancle = makeButton(
        "btnCashCancle", "현금영수증취소", [this] { switchMode(); }, PosButton::Blue);
};
