/*
 * Enters one receipt or payment and shows the balance before and after it while the user types.
 * SetFormMode sets the direction, which decides the captions, the customer filter and the balance
 * that is read. The balance before the slip is fetched when a customer is found and held in
 * m_balanceBefore, and every shown figure is worked out from it. Saving figures the balance anew
 * from the database, so the stored result can differ from the one on show.
 */
#include "documents/money/money_slip_dialog.h"

#include "common/focus.h"
#include "common/messages.h"
#include "core/money.h"
#include "platform/ui/theme.h"

#include <QKeyEvent>

using namespace ui;

FrmSlip_recv::FrmSlip_recv() : EditDialog("FrmSlip_recv", "입금전표") {
    m_customer->setMinimumWidth(240);
    setFields(
        Form{
            {m_dateCaption, Row{m_date, Stretch{}}},
            {required("거 래 처"), m_customer, m_beforeCaption, m_before},
            {m_amountCaption, m_amount, m_totalCaption, m_total},
            {"할인금액", m_discount, m_afterCaption, m_after},
            {"메    모", m_memo},
        },
        makeButton("btnNewRecv", "새전표(&E)", [this] { NewRec(); }));
    offerContinuing(false);

    // A search that finds nobody leaves the former balance on show.
    on(m_customer, &ucFindBox::AfterFind, [this](bool found) {
        if (found)
            ShowPrevBalance(m_customer->code());
    });
    on(m_amount, &HCText::Change, [this] { showBalances(); });
    on(m_discount, &HCText::Change, [this] { showBalances(); });
}

QLabel* FrmSlip_recv::makeFigure(const QString& name) {
    auto* figure = make<QLabel>(name);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setFont(textFont(11, true));
    figure->setMinimumWidth(130);
    return figure;
}

void FrmSlip_recv::SetFormMode(TradeKind eMode, const QString& cCode) {
    // Must be set before ShowPrevBalance is called, which reads the balance for this direction.
    m_direction = eMode;
    const bool isIn = eMode == TradeKind::Sale;
    setWindowTitle(isIn ? "입금전표" : "출금전표");
    m_dateCaption->setText(isIn ? "입금일자" : "출금일자");
    m_amountCaption->setText(isIn ? "입 금 액" : "출 금 액");
    m_beforeCaption->setText(isIn ? "전 미 수" : "전 미 불");
    m_totalCaption->setText(isIn ? "입금합계" : "출금합계");
    m_afterCaption->setText(isIn ? "현 미 수" : "현 미 불");
    m_customer->FilterVal = static_cast<int>(eMode);
    m_customer->FindName(cCode);
    // Called directly as well, so that the figures are right even if the finder reports nothing:
    // an empty code gives a balance of 0.
    ShowPrevBalance(cCode);
}

// Before the finder's own check, so that a name which was typed but never found counts as missing too.
bool FrmSlip_recv::previewKey(QKeyEvent& key) {
    // CheckRequired is true when the customer is missing, so F2 is then taken here and goes no
    // further. Other keys pass without a check.
    return key.key() == Qt::Key_F2 && CheckRequired(m_customer, "거래처");
}

void FrmSlip_recv::NewRec() {
    // Zeroed before the fields are emptied, since their Change handlers redraw the figures and
    // would still use the last customer's balance. The direction stays.
    m_balanceBefore = 0;
    showFields({});
    showBalances();
    m_date->ToDay();
    m_customer->FindName({});
    SafeSetFocus(m_customer);
}

void FrmSlip_recv::ShowPrevBalance(const QString& customerCode) {
    m_balanceBefore = balanceBeforeSlip(m_direction, customerCode);
    showBalances();
}

void FrmSlip_recv::showBalances() {
    const MoneySlip entered = slip();
    m_before->setText(moneyText(m_balanceBefore));
    m_total->setText(moneyText(entered.amount + entered.discount));
    m_after->setText(moneyText(entered.balanceAfter));
}

MoneySlip FrmSlip_recv::slip() const {
    MoneySlip entered = readFields();
    entered.direction = m_direction;
    entered.date = m_date->Text();
    entered.customer = m_customer->code();
    // The same sum as SaveSlip's, so that the two results can be compared: 50,000 before, less
    // 30,000 and a discount of 1,000, shows 19,000.
    entered.balanceAfter = roundMoney(m_balanceBefore - entered.amount - entered.discount);
    return entered;
}

std::optional<MoneySlip> FrmSlip_recv::SaveRec() {
    if (CheckRequired(m_customer, "거래처"))
        return std::nullopt;
    // Taken before saving, because m_balanceBefore is replaced afterwards and the shown figure
    // would be lost.
    const double shownAfter = slip().balanceAfter;
    std::optional<MoneySlip> saved;
    // An unknown customer makes SaveSlip return nothing, which store receives as false.
    if (!store([&] { return (saved = SaveSlip(slip())).has_value(); }))
        return std::nullopt;
    // Another PC's slip may have moved the balance since it was shown: the user hears the balance as stored.
    m_balanceBefore = saved->balanceAfter + saved->amount + saved->discount;
    showBalances();
    // If 19,000 was shown and another PC took in 5,000 meanwhile, 14,000 is stored and the user is
    // told. Both sides went through roundMoney, so an exact comparison will do.
    if (saved->balanceAfter != shownAfter)
        MsgInfo("그사이 다른 PC에서 저장한 거래가 있어 " + m_afterCaption->text().remove(' ') + "는 " +
                moneyText(saved->balanceAfter) + "(으)로 저장되었습니다.");
    return saved;
}
