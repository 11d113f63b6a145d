/*
 * Shows what is owed on a stored purchase slip beside the four tenders that pay it, and writes
 * those tenders back to the slip. SetFormMode has to run before the dialog is shown: it enters
 * edit mode, sets the slip code and loads the figures. The tender boxes are bound to members of
 * PurchasePayment, so showFields and readFields carry them, while the claim and the sum paid are
 * filled in by hand and are not saved.
 */
#include "documents/slips/payment_dialog.h"

#include "common/focus.h"
#include "core/options.h"
#include "platform/system/error.h"
#include "platform/ui/theme.h"

using namespace ui;

frmCount::frmCount() : EditDialog("frmCount", "입금등록") {
    m_code->setReadOnly(true);
    setColors(m_code, QColor(255, 255, 192));
    const Form claimed{{"이전미불", m_balanceBefore}, {"매입총액", m_slipTotal}, {"청구총액", m_claim}};
    const Form paid{{"현    금", m_cash},
                    {"카    드", m_card},
                    {"할    인", m_discount},
                    {"기    타", m_other},
                    {"출금합계", m_paid}};
    setFields(Column{Form{{required("매입코드"), Row{sized(m_code, 130), Stretch{}}}},
                     Row{Group("청구금액", Column{claimed, Stretch{}}), Group("출 금 액", paid)}});
    bindKey(Qt::Key_Escape, [this] { close(); });
}

HCText* frmCount::makeTender(const QString& name, double PurchasePayment::*member) {
    HCText* tender = makeField(name, field::amount(g_nAmtDec), member);
    tender->setMaxLength(20);
    return tender;
}

HCText* frmCount::makeFigure(const QString& name) {
    auto* figure = make<HCText>(name, field::amount(g_nAmtDec));
    // Read-only and without focus, so that the keyboard moves between the boxes that can be typed
    // in.
    figure->setReadOnly(true);
    figure->setFocusPolicy(Qt::NoFocus);
    setColors(figure, QColor(228, 233, 240));
    return figure;
}

void frmCount::SetFormMode(const QString& SCODE) {
    begin(EditMode::Edit, {});
    m_code->setText(SCODE);
    DispRec(SCODE);
    SafeSetFocus(m_cash);
}

void frmCount::DispRec(const QString& code) {
    trap("DispRec of Form frmCount", [&] {
        // The payment first, so that a slip not found is one that a save does not find either.
        const auto payment = showStored([code] { return loadPurchasePayment(code); },
                                        [this](const PurchasePayment& payment) {
                                            showFields(payment);
                                            // Bound to no member, so it is set here: 30000 in cash
                                            // and 20000 by card show 50000.
                                            m_paid->setValue(payment.paid());
                                        });
        if (!payment)
            return;
        const std::optional<PurchaseClaim> claim = loadPurchaseClaim(code);
        if (!claim)
            return;
        m_balanceBefore->setValue(claim->balanceBefore);
        m_slipTotal->setValue(claim->slipTotal);
        // A balance of 50000 and a slip of 120000 make a claim of 170000; the payment is not taken
        // off.
        m_claim->setValue(claim->balanceBefore + claim->slipTotal);
    });
}

// Gives back the payment as it was written, or nothing when store does not succeed, as when the
// slip's row is gone.
std::optional<PurchasePayment> frmCount::SaveRec() {
    const PurchasePayment payment = readFields();
    return store([&] { return savePurchasePayment(payment); }) ? std::optional(payment) : std::nullopt;
}
