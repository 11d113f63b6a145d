// Runs one command of First Data's payment terminal, shows its log for a moment and closes itself.
#pragma once

#include "platform/ui/window.h"
#include "van/kinds.h"

#include <QPlainTextEdit>
#include <QTimer>

class frmFDK_PCPOS : public ui::Window {
public:
    frmFDK_PCPOS();

    // Set before the window is shown.
    VanKind eRequestKind = VanKind::CardApproval;
    bool m_CashBoxOpen = false;

    bool m_bOK = false; // whether the command succeeded

protected:
    void onLoad() override;
    void onActivate() override;
    void onClose() override;

private:
    void AppendLog(const QString& entry);
    void openCashBox();
    void endInstance();
    void forceCancel();

    int m_handle = 0;

    QPlainTextEdit* txtLog = make<QPlainTextEdit>("txtLog");
    QPushButton* btnClose = makeButton("btnClose", "취소", [this] { forceCancel(); });
    QTimer* tmrCheck = make<QTimer>("tmrCheck");
    QTimer* tmrCheck2 = make<QTimer>("tmrCheck2");
};
