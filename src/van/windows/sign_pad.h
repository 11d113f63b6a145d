// The window that stands on the screen while the customer signs on the pad.
#pragma once

#include "platform/ui/window.h"
#include "van/kinds.h"

#include <QLabel>
#include <QTimer>

// OK hides it with g_bSignOK set; closing it clears that again.
class FrmVan_SignPad : public ui::Window {
public:
    FrmVan_SignPad();

    // `mode` is the company whose pad is used. `data` is the amount that the KS-NET pad shows, or the request that
    // the KIS pad is given. With `banner` the window only says that a number is being keyed.
    void SetFormMode(VanCode mode, bool banner, const QString& data);

    // Asks the customer to sign, or to sign again.
    void requestSignature();

    // Lets the customer key a number on the KS-NET pad. Empty when the window was closed first.
    QString KSNetGetCardNo();

protected:
    void onLoad() override;
    void onClose() override;

private:
    void showAsBanner();
    bool askKsnetPad();
    void confirm();
    bool readKsnetSignature();
    void pollKiccPad();
    void pollKeyedNumber();

    VanCode m_eMode = VanCode::Kicc;
    QString m_sData;
    QString m_sPadData;

    QLabel* lblPad = make<QLabel>("lblPad");
    QLabel* lblMsg = make<QLabel>("lblMsg", "메시지");
    QPushButton* btnRecEdit = makeButton("btnRecEdit", "재서명 &E", [this] { requestSignature(); });
    QPushButton* btnOK = makeButton("btnOK", "확인 &O", [this] { confirm(); });
    QWidget* pnlButtons = ui::panel(ui::ButtonRow{btnRecEdit, btnOK});
    QTimer* tmrStatus = make<QTimer>("tmrStatus");
    QTimer* tmrNumber = make<QTimer>("tmrNumber");
};

namespace van {

// On the KS-NET pad. Leaves the signature in g_sSignData, which is empty when none was given.
void takeSignatureData(const QString& amount);

// On the KICC or KIS pad. True when the signature was given and saved as signatureFile().
bool takeSignaturePicture(VanCode pad, const QString& data, QWidget* owner);

} // namespace van
