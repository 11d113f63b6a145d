/*
 * Takes the payment of one sale, split over cash, card, points and discount, then stores and
 * prints it. The fields and m_settlement mirror each other: showTenders writes the settlement into
 * the fields, and takeTenders offers the fields back and shows what is due, on credit and in
 * change. While m_cashFollows is set, cash fills whatever the other tenders leave open. Approvals
 * gather in m_approvals, and storeAndPrint completes the settlement, closes the window and prints.
 * SetFormMode must name the sale before the window is shown.
 */
#include "pos/payment/payment_window.h"

#include "common/file_trouble.h"
#include "common/number_format.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "core/cash_drawer.h"
#include "core/money.h"
#include "core/options.h"
#include "core/till_state.h"
#include "platform/settings/store.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"
#include "pos/devices/customer_display.h"
#include "pos/payment/card_window.h"
#include "pos/receipt/receipt.h"
#include "pos/sale/refusal.h"
#include "pos/sale/sale_screen.h"
#include "pos/settings/till_settings.h"
#include "van/card_number.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

using namespace ui;

namespace {

constexpr int notes[]{500, 1'000, 5'000, 10'000, 50'000};
constexpr int sideButtonWidth = 124;
constexpr QColor confirmColor{22, 138, 84};
constexpr char copiesSetting[] = "PRINT_COPIES_CHOICE";

// A refusal thrown inside is shown by attempt and comes back as false, so callers stop before any
// card or customer is asked for.
bool mayCharge(const Settlement& settlement, double amount) {
    return attempt([&] {
        if (g_sDanNo.isEmpty())
            throw Refusal("단말기가 설정되어 있지 않아 신용카드/현금영수증 승인 처리를 할수 없습니다.");
        settlement.checkBeforeCharging();
        if (amount <= 0)
            throw Refusal("승인받을 금액이 없습니다.");
    });
}

// The earlier one may have been cancelled since, which only the cashier knows.
bool confirmAnotherCashReceipt(const SaleRecord& sale) {
    // Only cash receipt approvals of this sale count; with none, the question is skipped.
    return std::ranges::count(van::approvalsOf(sale.code), VanKind::CashApproval, &van::Exchange::kind) == 0 ||
           PosMsgYesNo("이미 현금영수증이 발급된 거래입니다.\r\n다시 발급하시겠습니까?");
}

} // namespace

void readCashBoxSetting() {
    g_bUseCashBox = tillSwitch("금전함사용", false);
}

fPAccount::fPAccount() : PosWindow("fPAccount", "계    산") {
    QPushButton* ok = makeButton("btnOK", "결제 완료  Enter", [this] { complete(); });
    ok->setFont(textFont(17, true));
    ok->setMinimumHeight(64);
    setColors(ok, confirmColor, Qt::white);
    setHoverColor(ok, confirmColor.lighter(112));
    QPushButton* cancel = sized(makeCloseButton("btnClose", "닫기 Esc"), sideButtonWidth);
    cancel->setMinimumHeight(64);

    bindKey(Qt::Key_F9, m_approveCard);
    bindKey(Qt::Key_F10, m_cashReceipt);
    m_copies->AutoShowItem = false;

    // Also creates m_onCredit and m_usePoints, which SetFormMode later enables or disables.
    const Item tenders = makeTenderRows();
    const Item extras =
        Row{grow(m_approveCard), grow(m_cashReceipt), caption("영수증"), sized(m_copies, sideButtonWidth)};
    setBody(
        Row{makeBoard(), Column{tenders, makeMoneyButtons(), extras, Row{grow(ok), cancel}}.spacing(12)}.spacing(14));

    // Enter completes only from the cash field. From the other tenders it leads back to cash, so
    // the cashier sees the remaining cash before a second Enter pays.
    onKey(m_cash, Qt::Key_Return, [this] { complete(); });
    for (HCText* tender : {m_card, m_points, m_discount})
        onKey(tender, Qt::Key_Return, [this] { m_cash->setFocus(Qt::TabFocusReason); });
}

HCText* fPAccount::makeTender(const QString& name) {
    auto* tender = make<HCText>(name, field::amount(g_nAmtDec));
    tender->setMinimumSize(230, 54);
    tender->setFont(textFont(22, true));
    tender->setEdge({.EdgeWidth = 2, .EdgeColor = color::border, .EdgeFocusColor = color::accent});
    offerKeyPad(tender);
    on(tender, &HCText::Change, [this, tender] {
        // Values the window writes itself must not be taken for typing, or cash would stop
        // following as soon as it is shown.
        if (m_showing)
            return;
        // Typing into the cash field ends the following for good; typing into another tender
        // leaves the flag as it was.
        m_cashFollows = m_cashFollows && tender != m_cash;
        takeTenders();
    });
    return tender;
}

QPushButton* fPAccount::makeKeyButton(const QString& name, const QString& caption, Qt::Key key,
                                      std::function<void()> action) {
    QPushButton* button = makeButton(name, caption + ' ' + QKeySequence(key).toString(), std::move(action));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(sideButtonWidth, 54);
    bindKey(key, button);
    return button;
}

QWidget* fPAccount::makeBoard() {
    m_member->setObjectName("lblMember");
    m_member->setWordWrap(true);
    QWidget* board = panel(Column{m_code, Space(6), boardCaption("합계금액", 14), m_total,
                                  Row{boardCaption("받을 현금", 13), m_due}, Row{boardCaption("외상", 13), m_credit},
                                  Space(6), boardCaption("거스름돈", 14), m_change, Stretch{}, m_member},
                           18);
    setColors(board, board_color::back);
    return sized(board, 310);
}

Item fPAccount::makeTenderRows() {
    // Naming 0 as the cash leaves the part that the other tenders do not cover as credit.
    m_onCredit = makeKeyButton("btnCredit", "외상", Qt::Key_F5, [this] { setCash(0); });
    m_usePoints =
        makeKeyButton("btnPoint", "포인트", Qt::Key_F3, [this] { fillWith(m_points, m_settlement.usablePoints()); });
    QPushButton* byCard = makeKeyButton("btnCard", "카드", Qt::Key_F2, [this] { fillWith(m_card, cardForTheRest()); });
    // There is no discount to propose, so the field gets its own value again; the button just
    // moves the focus there and selects the text.
    QPushButton* discount =
        makeKeyButton("btnDiscount", "할인", Qt::Key_F4, [this] { fillWith(m_discount, m_discount->value()); });
    return Form{
        {"받은 현금", m_cash, m_onCredit},
        {"신용카드", m_card, byCard},
        {"포 인 트", m_points, m_usePoints},
        {"할    인", m_discount, discount},
    };
}

Item fPAccount::makeMoneyButtons() {
    QList<Item> buttons;
    const auto add = [&](const QString& name, const QString& caption, std::function<void()> action) {
        // The number comes from the buttons added so far: 500 gets Alt+1, 50,000 gets Alt+5 and
        // the exact amount Alt+6. Reordering the notes therefore changes the keys.
        const QString key = g_bMoneyButton ? QString("\nAlt+&%1").arg(buttons.size() + 1) : "";
        QPushButton* button = makeButton(name, caption + key, std::move(action), PosButton::Blue);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(82, 54);
        buttons << button;
    };
    for (const int note : notes) {
        add(QString("btnMoney%1").arg(note), FormatAmount(note),
            [this, note] { setCash((m_cashFollows ? 0 : m_cash->value()) + note); });
    }
    add("btnExact", "전액", [this] {
        // Puts cash back to following, which undoes an amount named earlier.
        m_cashFollows = true;
        takeTenders();
        m_cash->setFocus(Qt::TabFocusReason);
    });
    return Grid(int(buttons.size()), buttons);
}

void fPAccount::onLoad() {
    // The option fixes the first entry; otherwise the choice that storeAndPrint remembered last is
    // restored, within the number of entries.
    m_copies->setListIndex(
        g_bPrintBaseOption ? 0 : settings::own().readPosition("Config", copiesSetting, m_copies->count()));
    readTerminalNumber();
    readCashBoxSetting();
    if (g_bUseCashBox)
        OpenCashDrawer();
}

void fPAccount::onClose() {
    // Giving up resets the sale screen without a payment. During completion storeAndPrint does
    // that itself and passes the payment, so m_completing keeps this from running as well.
    if (auto* screen = loaded<fPMain1024>(); screen && !m_completing)
        screen->InitControl();
}

void fPAccount::SetFormMode(const QString& sSCode) {
    m_settlement = Settlement(sSCode);
    m_payment.reset();
    const SaleRecord& sale = m_settlement.sale();
    const std::optional<Member>& member = m_settlement.member();
    // Has to be set before showTenders, which ends in takeTenders. A sale that already has its
    // tenders shows them as stored; if cash followed there, it would be overwritten.
    m_cashFollows = sale.isUnpaid() || sale.tenders.sum() == 0;

    m_code->setText(sale.code.isEmpty() ? "판매 내역 없음" : "주문번호 " + sale.code);
    m_total->setText(moneyText(sale.total()));
    m_member->setText(!member ? "일반고객"
                              : QString("%1 님\n포인트 %2\n전 잔액 %3")
                                    .arg(member->name, FormatAmount(member->points), moneyText(member->balance)));
    // Points and credit belong to a member's account, so they are off for a sale without one.
    for (QWidget* control : std::initializer_list<QWidget*>{m_points, m_usePoints, m_onCredit})
        control->setEnabled(member.has_value());
    showTenders();
    m_cash->setFocus(Qt::TabFocusReason);
    DisplayerShow({g_sDispTotal, moneyText(sale.total())}, {member ? member->name + " 님" : ""});
}

void fPAccount::addApprovedCard(double amount, const QString& maskedNumber) {
    attempt([&] { m_settlement.addApprovedCard(amount, maskedNumber); });
    // Runs even after a refusal, so the fields show what the settlement really holds.
    showTenders();
}

bool fPAccount::previewKey(QKeyEvent& key) {
    // The sale screen's pay key also confirms, unless it has a meaning of its own here or is merely held down.
    const bool pays = m_keys.functionOf(key) == PosFunction::Pay && key.text().isEmpty() && !isBound(keyOf(key));
    if (pays && !key.isAutoRepeat())
        complete();
    // A held-down pay key or Enter is swallowed without completing, so one long press cannot run
    // on into the payment.
    return pays || (isEnter(key) && key.isAutoRepeat());
}

void fPAccount::showTenders() {
    {
        // Each setValue would otherwise start takeTenders and offer half-filled fields to the
        // settlement that is being shown. The block ends before the one call that is wanted.
        const QScopedValueRollback showing(m_showing, true);
        const Tenders& tenders = m_settlement.tenders();
        m_cash->setValue(tenders.cash);
        m_card->setValue(tenders.card);
        m_points->setValue(tenders.points);
        m_discount->setValue(tenders.discount);
    }
    takeTenders();
}

void fPAccount::takeTenders() {
    // The coupon has no field here, so it is carried over from the settlement; left out, it would
    // be lost with the first change.
    Tenders tenders{.cash = m_cash->value(),
                    .card = m_card->value(),
                    .discount = m_discount->value(),
                    .points = m_points->value(),
                    .coupon = m_settlement.tenders().coupon};
    // Offered first so that cashDue reckons with the card, points and discount just typed, then
    // again with the cash filled in. For a total of 10,000 and 4,000 by card, the cash becomes
    // 6,000.
    m_settlement.offer(tenders);
    if (m_cashFollows) {
        tenders.cash = m_settlement.cashDue();
        m_settlement.offer(tenders);
        // Without this guard, writing the followed cash would count as the cashier naming it and
        // end the following.
        const QScopedValueRollback showing(m_showing, true);
        m_cash->setValue(tenders.cash);
        m_cash->selectAll();
    }
    m_due->setText(moneyText(m_settlement.cashDue()));
    m_credit->setText(moneyText(m_settlement.credit()));
    m_change->setText(moneyText(m_settlement.change()));
}

void fPAccount::setCash(double amount) {
    // Cleared before the value is set, so that takeTenders keeps the named amount instead of
    // replacing it.
    m_cashFollows = false;
    fillWith(m_cash, amount);
}

void fPAccount::fillWith(HCText* tender, double amount) {
    tender->setValue(amount);
    tender->setFocus(Qt::TabFocusReason);
    tender->selectAll();
}

bool fPAccount::confirmTenders() const {
    const double card = m_settlement.cardUncharged();
    // A card amount without an approval is allowed only as a payment on a separate terminal, which
    // the cashier has to confirm.
    if (card > 0 && !PosMsgYesNo("카드 금액 " + moneyText(card) +
                                 "원은 승인을 받지 않았습니다.\r\n별도 단말기로 결제한 것으로 기록하시겠습니까?"))
        return false;
    const double credit = m_settlement.credit();
    return credit <= 0 || PosMsgYesNo(moneyText(credit) + "원을 외상으로 처리하시겠습니까?");
}

// Entry 0 gives no number of copies and leaves the matter to printSale. The entries after it count
// from zero: entry 1 is 0 copies, entry 2 is 1 copy.
std::optional<int> fPAccount::chosenCopies() const {
    return m_copies->ListIndex() > 0 ? std::optional(m_copies->ListIndex() - 1) : std::nullopt;
}

// Cash that the cashier has named stays, and the card pays the rest.
double fPAccount::cardForTheRest() const {
    // For a total of 10,000 with nothing else entered, following cash gives the card 10,000; with
    // 3,000 named as cash, the credit of 7,000 goes to the card.
    return m_card->value() + (m_cashFollows ? m_settlement.cashDue() : m_settlement.credit());
}

// The fields stay as they are until the card is approved, so a declined one leaves nothing behind.
void fPAccount::payByCard() {
    Settlement planned = m_settlement;
    // Equal amounts mean that the cashier has entered no new card amount, so the card takes the
    // rest. An amount typed beyond what is already charged is used as it stands.
    if (planned.tenders().card == planned.cardCharged()) {
        Tenders tenders = planned.tenders();
        tenders.card = cardForTheRest();
        tenders.cash = m_cashFollows ? 0 : tenders.cash;
        planned.offer(tenders);
    }
    const double amount = RoundDown(planned.cardUncharged());
    // Each step needs the one before: a refusal opens no card window, and a card window that was
    // given up sends no request.
    const std::optional<CardEntry> card = mayCharge(planned, amount) ? CardWindow::ask(amount, this) : std::nullopt;
    const auto approval = card ? approveCard(planned.sale(), amount, *card, this) : std::nullopt;
    returnToCash();
    if (!approval)
        return;

    // Kept for the receipt. The settlement gets the card number only in masked form.
    m_approvals << *approval;
    addApprovedCard(amount, MaskCardNo(approval->cardNumber));
    // A sale fully covered by the card completes by itself; while cash is due, the window waits
    // for it.
    if (m_settlement.cashDue() == 0)
        complete();
}

// It is the last step of the payment, so that the cash cannot change once it has been reported.
void fPAccount::payWithCashReceipt() {
    const double amount = RoundDown(m_settlement.cashKept());
    // The questions come before the approval, because after it the sale goes straight to
    // storeAndPrint, past complete and its questions.
    const bool ready =
        mayCharge(m_settlement, amount) && confirmAnotherCashReceipt(m_settlement.sale()) && confirmTenders();
    const std::optional<CashReceiptId> customer = ready ? InputCashReceiptNo(amount) : std::nullopt;
    const auto approval = customer ? approveCashReceipt(m_settlement.sale(), amount, *customer, this) : std::nullopt;
    if (!approval)
        return returnToCash();
    m_approvals << *approval;
    storeAndPrint();
}

void fPAccount::returnToCash() {
    m_cash->setFocus(Qt::TabFocusReason);
    m_cash->selectAll();
}

void fPAccount::complete() {
    // The boxes below let further key presses in, so the flag stops a second completion from
    // starting inside the first.
    if (m_completing || !isLoaded())
        return;
    const QScopedValueRollback completing(m_completing, true);
    if (attempt([&] { m_settlement.check(); }) && confirmTenders())
        storeAndPrint();
    else
        returnToCash();
}

void fPAccount::storeAndPrint() {
    // Set again because payWithCashReceipt comes here without passing complete, and onClose
    // depends on the flag. The rollback restores the earlier value, so the nested use is harmless.
    const QScopedValueRollback completing(m_completing, true);
    Payment payment;
    if (!attempt([&] { payment = m_settlement.complete(); }))
        return returnToCash();
    // Must be in place before close, since takePayment reads it as soon as the modal window
    // returns.
    m_payment = payment;

    // The sale is stored: whatever fails from here on, the window is gone and the next sale can start.
    close();
    if (auto* screen = loaded<fPMain1024>())
        screen->InitControl(payment);
    repaintNow(); // the cashier counts the change while the receipt is spooled
    printSale(m_settlement.sale().code, {.copies = chosenCopies(), .payment = payment, .approvals = m_approvals});
    rememberSetting(settings::own(), "Config", copiesSetting, m_copies->ListIndex());
}

std::optional<Payment> takePayment(const QString& saleCode, QWidget* owner) {
    auto& account = ui::window<fPAccount>();
    // Unloads the window on every way out, also when SetFormMode throws. The returned payment is
    // copied before the guard runs; it is empty if the cashier closed the window without paying,
    // because SetFormMode had reset it.
    const auto unload = qScopeGuard([&] { account.forceClose(); });
    account.SetFormMode(saleCode);
    account.showModal(owner);
    return account.payment();
}
