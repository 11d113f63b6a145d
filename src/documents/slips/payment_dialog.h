// Splits the payment of one purchase slip into cash, card, discount and other means.
#pragma once

#include "controls/edit_dialog.h"
#include "documents/slips/purchase_payment.h"

class frmCount : public EditDialog<PurchasePayment> {
public:
    frmCount();

    void SetFormMode(const QString& SCODE);

private:
    // Nothing to do: the payment lives in the slip's own row, and SetFormMode opens the dialog for
    // editing alone.
    void NewRec() override {}
    std::optional<PurchasePayment> SaveRec() override;
    void DispRec(const QString& code);
    HCText* makeTender(const QString& name, double PurchasePayment::*member);
    HCText* makeFigure(const QString& name);

    // Read-only, yet bound to slipCode, because readFields then yields the key that the save
    // updates by.
    HCText* m_code = makeField("htField_0", field::text(), &PurchasePayment::slipCode);
    // Boxes from makeFigure are tied to no member of PurchasePayment, so what they show never
    // reaches the database.
    HCText* m_balanceBefore = makeFigure("htField_1");
    HCText* m_slipTotal = makeFigure("htField_15");
    HCText* m_claim = makeFigure("htField_2");
    HCText* m_cash = makeTender("htField_3", &PurchasePayment::cash);
    HCText* m_card = makeTender("htField_4", &PurchasePayment::card);
    HCText* m_discount = makeTender("htField_5", &PurchasePayment::discount);
    HCText* m_other = makeTender("htField_6", &PurchasePayment::other);
    HCText* m_paid = makeFigure("htField_7");
};
