/*
 * Shows a window while the customer uses the pad, and drives the KICC, KIS or KS-NET pad behind
 * it. The free functions at the end choose the mode, have the signature asked for and wait in
 * showModal() until confirm() hides the window or the user closes it. Results travel through
 * globals: g_bSignOK says that OK was accepted, and g_sSignData holds the KS-NET signature. Two
 * timers poll the pads, one for a KICC signature and one for a number keyed on the KS-NET pad.
 */
#include "van/windows/sign_pad.h"

#include "common/messages.h"
#include "controls/form_style.h"
#include "platform/system/clock.h"
#include "platform/text/number.h"
#include "platform/ui/magnify.h"
#include "platform/ui/theme.h"
#include "van/config.h"
#include "van/plugin/ksnet_pad.h"
#include "van/plugin/plugin.h"
#include "van/records.h"

#include <QFile>
#include <QLayout>

#include <map>

using namespace std::chrono_literals;
namespace ksnetPad = van::ksnetPad;

namespace {

constexpr QSize bannerSize{426, 51};

const std::map<VanCode, QString> padNames{
    {VanCode::KiccPad, "KICC 이지패드"},
    {VanCode::Kis, "KIS 사인패드"},
    {VanCode::KsnetPad, "KS-NET 사인패드"},
};

// The pad may still be sending: looks six times, a second apart.
bool soon(const std::function<bool()>& isThere) {
    // Five looks are each followed by a pause and the sixth is not, so giving up takes five
    // seconds of pauses.
    for (int look = 1; look < 6; ++look) {
        if (isThere())
            return true;
        sys::pause(1s);
    }
    return isThere();
}

// A negative result closes the pad and is reported with its request: -3 for 서명요청 reads "서명요청 오류!!
// [-3]".
bool padAgrees(int result, const QString& request) {
    if (result < 0) {
        ksnetPad::close();
        MsgPlain(QString("%1 오류!! [%2]").arg(request).arg(result));
    }
    return result >= 0;
}

} // namespace

FrmVan_SignPad::FrmVan_SignPad() : Window("FrmVan_SignPad", "서명확인") {
    lblPad->setMinimumSize(340, 130);
    lblPad->setAlignment(Qt::AlignCenter);
    lblPad->setFrameShape(QFrame::StyledPanel);
    lblPad->setFont(ui::textFont(12, true));
    ui::setColors(lblPad, ui::color::field, ui::color::accent);
    lblMsg->setAlignment(Qt::AlignCenter);
    for (QPushButton* button : {btnRecEdit, btnOK})
        button->setMinimumSize(110, ui::touchSize);
    setBody(ui::Column{lblPad, lblMsg, pnlButtons});
    ui::magnify(*this, ui::screenScale()); // it opens over the sale screen

    on(tmrStatus, &QTimer::timeout, [this] { pollKiccPad(); });
    on(tmrNumber, &QTimer::timeout, [this] { pollKeyedNumber(); });
    bindKey(Qt::Key_Escape, [this] { close(); });
}

void FrmVan_SignPad::onLoad() {
    InitFormStyle(this);
    g_bSignOK = false;
    g_sSignData.clear();
    btnOK->setEnabled(false);
    lblPad->hide();
}

void FrmVan_SignPad::onClose() {
    tmrStatus->stop();
    tmrNumber->stop();
    // g_sSignData is left alone, because takeSignatureData() hands it on after closing the window.
    g_bSignOK = false;
}

void FrmVan_SignPad::SetFormMode(VanCode mode, bool banner, const QString& data) {
    if (banner)
        return showAsBanner();

    m_eMode = mode;
    m_sData = data;
    lblMsg->clear();
    // A mode without a name in the table gets no prompt and leaves OK as it was.
    if (!padNames.contains(mode))
        return;
    lblPad->setText(padNames.at(mode) + "에\n서명해 주십시요.");
    lblPad->show();
    // Only the KICC pad reports that it has been signed on.
    btnOK->setEnabled(mode != VanCode::KiccPad);
    btnOK->setFocus();

    // The KS-NET pad is asked here already; the other two wait for requestSignature().
    if (mode == VanCode::KsnetPad) {
        ksnetPad::close();
        if (const int port = van::signPadPort())
            ksnetPad::open(port);
        ksnetPad::refresh();
        askKsnetPad();
    }
}

void FrmVan_SignPad::showAsBanner() {
    lblPad->hide();
    pnlButtons->hide();
    layout()->setContentsMargins({});
    lblMsg->setText("현금영수증 인식번호를 입력중입니다.");
    lblMsg->setFont(ui::textFont(12, true));
    lblMsg->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lblMsg->setFixedSize(bannerSize);
    ui::setColors(lblMsg, ui::color::accent, Qt::white);
}

void FrmVan_SignPad::requestSignature() {
    const int port = van::signPadPort();
    if (m_eMode == VanCode::KiccPad) {
        // OK stays off until pollKiccPad() sees the signature, on a repeated request too.
        btnOK->setEnabled(false);
        const int amount = text::leadingInt(g_tVanReq.sPrice);
        const van::Outcome asked =
            van::call("kicc.pad.ask_signature", {{"port", port}, {"amount", amount}, {"request", g_sPreRequest}});
        lblMsg->setText(asked.result < 0 ? "사인패드 연결 실패" : "");
        tmrStatus->start(100ms);
    } else if (m_eMode == VanCode::Kis) {
        const QString card = g_tVanReq.sCardData.left(16);
        const van::Outcome asked =
            van::call("kis.pad.ask_signature", {{"port", port}, {"card_no", card}, {"request", m_sData}});
        lblMsg->setText(asked.result < 0 ? "사인패드 연결 실패" : "");
    } else if (m_eMode == VanCode::KsnetPad && askKsnetPad()) {
        ksnetPad::refresh();
    }
}

bool FrmVan_SignPad::askKsnetPad() {
    // The second request goes out only if the first was accepted, so a failure gives one message.
    return padAgrees(ksnetPad::prepareSignature(), "초기화요청") &&
           padAgrees(ksnetPad::askSignature(m_sData), "서명요청");
}

void FrmVan_SignPad::confirm() {
    if (m_eMode == VanCode::KsnetPad && !readKsnetSignature())
        return;
    g_bSignOK = true;
    // Hides rather than closes, because onClose() would clear g_bSignOK before the caller has read
    // it.
    hide();
}

bool FrmVan_SignPad::readKsnetSignature() {
    QString signature;
    // The lambda stores each answer in signature, so the text that ends the wait is the one used
    // below.
    if (!soon([&] { return !(signature = ksnetPad::signature()).isEmpty(); })) {
        MsgInfo("서명이 입력되지 않았습니다. 재서명 하시기 바랍니다.");
        return false;
    }
    const QString file = van::signatureFile();
    // A failure here asks the pad again at once, whereas after an empty signature the user has to
    // press the button. g_sSignData is set only when the file exists.
    if (!ksnetPad::saveSignature(signature, file) || !soon([&] { return QFile::exists(file); })) {
        MsgInfo("서명이 잘못 입력되었습니다. 재서명 하시기 바랍니다.");
        requestSignature();
        return false;
    }
    g_sSignData = signature;
    ksnetPad::refresh();
    return true;
}

void FrmVan_SignPad::pollKiccPad() {
    const QString status = van::call("kicc.pad.status").text("status");
    // Any other status leaves the timer running, so the pad is asked again 100 ms later.
    if (status != "A7" && status != "ACK")
        return;
    tmrStatus->stop();
    btnOK->setEnabled(true);
    btnOK->setFocus();
}

QString FrmVan_SignPad::KSNetGetCardNo() {
    ksnetPad::open(van::signPadPort());
    if (ksnetPad::askCardNumber({"식별번호를", "입력하세요.", "이용해 주셔서", "감사합니다."}) < 0)
        MsgPlain("PIN요청 오류!!");
    // Started before showModal(), which returns only when pollKeyedNumber() has hidden the window
    // or the user has closed it.
    tmrNumber->start(100ms);
    showModal();
    return m_sPadData;
}

void FrmVan_SignPad::pollKeyedNumber() {
    if (const auto number = ksnetPad::keyedNumber()) {
        tmrNumber->stop();
        m_sPadData = *number;
        hide();
    }
}

void van::takeSignatureData(const QString& amount) {
    auto& window = ui::window<FrmVan_SignPad>();
    window.SetFormMode(VanCode::KsnetPad, false, amount);
    window.showModal();
    window.forceClose();
}

bool van::takeSignaturePicture(VanCode pad, const QString& data, QWidget* owner) {
    auto& window = ui::window<FrmVan_SignPad>();
    window.SetFormMode(pad, false, data);
    window.requestSignature();
    window.showModal(owner);
    const char* save = pad == VanCode::Kis ? "kis.pad.save" : "kicc.pad.save";
    // The picture is saved only after OK, and g_bSignOK is read before forceClose(), as closing
    // clears it.
    const bool taken = g_bSignOK && call(save, {{"file", signatureFile()}}).result == 0;
    window.forceClose();
    return taken;
}
