// Cash that is put into the drawer or taken out of it, counted by notes and coins.
#pragma once

#include "controls/pos/pos_window.h"
#include "controls/text_box.h"
#include "pos/desk/cash_journal.h"

class fPHaveMoney : public PosWindow {
public:
    fPHaveMoney();

    // PaidIn or PaidOut.
    void SetFormMode(CashEvent event);

private:
    HCText* makeNumber(int index, int decimals = 0);
    CashCount counted() const;
    void showSum();
    void save();

    CashEvent m_inoutgu = CashEvent::PaidIn;

    QLabel* lblSName = makeLabel("lblSName", {}, PosLabel::Medium);
    QLabel* lblChgMoney = makeLabel("lblChgMoney");
    QLabel* m_totalCaption = ui::caption("총입금액");
    QList<HCText*> m_pieces; // as denominations
    HCText* m_other = nullptr;
    HCText* m_total = nullptr;
    HCText* m_memo = make<HCText>("htField9", field::korean());
};
