// Takes the money for one sale: for the cart of the sale screen, for an earlier sale or for a slip of the back office.
// takePayment() runs it; a receipt is printed again without it, by reprintSale().
#pragma once

#include "controls/combo_box.h"
#include "controls/pos/pos_window.h"
#include "controls/text_box.h"
#include "pos/figure_label.h"
#include "pos/payment/settlement.h"
#include "pos/sale/function_keys.h"
#include "van/store.h"

// The setting "금전함사용": the drawer opens with this window, and by its button on the sale screen.
inline bool g_bUseCashBox = false;
void readCashBoxSetting();

class fPAccount : public PosWindow {
public:
    fPAccount();

    // The code may be empty; there is nothing to pay then.
    void SetFormMode(const QString& sSCode);

    const Settlement& settlement() const { return m_settlement; }
    // Once the sale is stored.
    const std::optional<Payment>& payment() const { return m_payment; }
    // Stores a card payment that has been approved and shows it. It stands from now on, whatever becomes of the window.
    void addApprovedCard(double amount, const QString& maskedNumber);

private:
    void onLoad() override;
    void onClose() override;
    bool previewKey(QKeyEvent& key) override;

    QWidget* makeBoard();
    ui::Item makeTenderRows();
    ui::Item makeMoneyButtons();
    HCText* makeTender(const QString& name);
    QPushButton* makeKeyButton(const QString& name, const QString& caption, Qt::Key key, std::function<void()> action);

    void showTenders();
    void takeTenders();
    void setCash(double amount);
    void fillWith(HCText* tender, double amount);
    double cardForTheRest() const;
    void payByCard();
    void payWithCashReceipt();
    void complete();
    void storeAndPrint();
    void returnToCash();
    bool confirmTenders() const;
    std::optional<int> chosenCopies() const;

    Settlement m_settlement;
    std::optional<Payment> m_payment;
    bool m_cashFollows = true; // until the cashier names an amount, the cash is whatever is due
    bool m_showing = false;
    bool m_completing = false;
    const FunctionKeys m_keys;
    QList<van::Exchange> m_approvals; // granted in this window

    HCText* m_cash = makeTender("htCash");
    HCText* m_card = makeTender("htCard");
    HCText* m_points = makeTender("htPoint");
    HCText* m_discount = makeTender("htDiscount");
    HCCombo* m_copies = make<HCCombo>("cmbCopies", QStringList{"설정", "안함", "1장", "2장", "3장"});
    QPushButton* m_usePoints = nullptr;
    QPushButton* m_onCredit = nullptr;
    QPushButton* m_approveCard = makeButton(
        "btnCardApproval", "카드 승인 F9", [this] { payByCard(); }, PosButton::Blue);
    QPushButton* m_cashReceipt = makeButton(
        "btnCashReceipt", "현금영수증 F10", [this] { payWithCashReceipt(); }, PosButton::Blue);

    QLabel* m_code = boardCaption({}, 11);
    QLabel* m_member = boardCaption({}, 12);
    FigureLabel* m_total = make<FigureLabel>("lblTotal", 38, board_color::due);
    FigureLabel* m_due = make<FigureLabel>("lblDue", 20, board_color::figure);
    FigureLabel* m_credit = make<FigureLabel>("lblCredit", 20, board_color::credit);
    FigureLabel* m_change = make<FigureLabel>("lblChange", 34, board_color::change);
};

// Shows the window for that sale and waits. Nothing when it was closed unpaid; throws when the sale cannot be read.
std::optional<Payment> takePayment(const QString& saleCode, QWidget* owner);
