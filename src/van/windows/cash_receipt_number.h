// Asking for the identification number and the purpose of a cash receipt.
#pragma once

#include "controls/text_box.h"
#include "platform/ui/window.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <optional>

enum class ReceiptPurpose { IncomeDeduction = 0, ExpenseProof = 1 };

struct CashReceiptId {
    QString number;
    bool expenseProof = false;
};

// Nothing when the cashier gave no number. With `fixedPurpose` the purpose cannot be changed.
std::optional<CashReceiptId> InputCashReceiptNo(double amount, std::optional<ReceiptPurpose> fixedPurpose = {});

// What the window has confirmed; empty outside InputCashReceiptNo().
inline QString g_sCashRcptNo;
inline bool g_bCashRcptExpense = false;

class FrmVan_CashNum : public ui::Window {
public:
    FrmVan_CashNum();

    void SetFormMode(double amount, std::optional<ReceiptPurpose> fixedPurpose);

protected:
    void onLoad() override;
    void onClose() override;

private:
    void OpenSignPad();
    void RequestPadNumber();
    void pollPad();
    void askPadAgain();
    void changePurpose();
    void confirm();

    bool m_bUsePad = false;

    QList<QRadioButton*> opBranch{make<QRadioButton>("opBranch0", "소득공제용"),
                                  make<QRadioButton>("opBranch1", "지출증빙용")};
    HCText* htField = make<HCText>("htField0", field::latin());
    QLabel* lblTot = make<QLabel>("lblTot");
    QPushButton* btnOK = makeButton("btnOK", "확인 &O", [this] { confirm(); });
    QPushButton* btnCancel = makeCloseButton("btnCancel", "취소 &C");
    QPushButton* btnVolunteer = makeButton("btnVolunteer", "자진발급 F7");
    QPushButton* btnReInput = makeButton("btnReInput", "입력 재요청", [this] { askPadAgain(); });
    QTimer* tmrPad = make<QTimer>("tmrPad");
};
