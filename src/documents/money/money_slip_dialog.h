// Records money received from a customer or paid to a supplier, and shows the balance before and after it.
#pragma once

#include "controls/dates/date_box.h"
#include "controls/edit_dialog.h"
#include "controls/find_box.h"
#include "core/options.h"
#include "documents/money/money_slip.h"

// Entry form for one money slip, in or out, around a balance figure. The amount, discount and memo
// boxes are each tied to a MoneySlip member by makeField, while the date and customer boxes carry
// no such tie. m_direction starts as Sale and the captions start with the money-in wording, so the
// two agree before SetFormMode is called. The initializers run in declared order during
// construction, so makeField and makeFigure must not rely on members declared further down.
class FrmSlip_recv : public EditDialog<MoneySlip> {
public:
    FrmSlip_recv();

    // Sale is money in, Purchase money out.
    void SetFormMode(TradeKind eMode, const QString& cCode = {});

private:
    bool previewKey(QKeyEvent& key) override;
    void NewRec() override;
    std::optional<MoneySlip> SaveRec() override;
    void ShowPrevBalance(const QString& customerCode);
    void showBalances();
    MoneySlip slip() const;
    QLabel* makeFigure(const QString& name);

    TradeKind m_direction = TradeKind::Sale;
    double m_balanceBefore = 0;

    hcDate* m_date = make<hcDate>("hdField_0");
    ucFindBox* m_customer = make<ucFindBox>("fbCust");
    HCText* m_amount = makeField("htField_1", field::amount(g_nAmtDec), &MoneySlip::amount);
    HCText* m_discount = makeField("htField_2", field::amount(g_nAmtDec), &MoneySlip::discount);
    HCText* m_memo = makeField("htField_3", field::korean(), &MoneySlip::memo);
    QLabel* m_before = makeFigure("pnlPrevBaln");
    QLabel* m_total = makeFigure("pnlTotal");
    QLabel* m_after = makeFigure("pnlCurBaln");

    QLabel* m_dateCaption = ui::caption("입금일자");
    QLabel* m_amountCaption = ui::caption("입 금 액");
    QLabel* m_beforeCaption = ui::caption("전 미 수");
    QLabel* m_totalCaption = ui::caption("입금합계");
    QLabel* m_afterCaption = ui::caption("현 미 수");
};
