/*
 * Registers the till with First Data in two steps: a POS download for the entered numbers, and the
 * logon of a sign pad on a serial port. Each step has its own button, and the base class's save
 * button runs both through registerTerminal(). The pad's port outlives the window as a setting,
 * which setUpPad() writes and onLoad() reads back into the tick and the port box.
 */
#include "van/windows/first_data_download.h"

#include "common/focus.h"
#include "common/messages.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "van/config.h"
#include "van/first_data_setup.h"

namespace {

const QString downloaded = "POS Download 가 정상적으로 수행되었습니다.";
const QString loggedOn = "부가장비 로그온이 정상적으로 수행되었습니다.";

} // namespace

FrmVan_FDPosDownload::FrmVan_FDPosDownload() : TerminalWindow("FrmVan_FDPosDownload", "POS Download - FirstData") {
    using namespace ui;
    QPushButton* cmdDownload = makeButton("cmdDownload", "POS Download", [this] {
        if (isReady() && download())
            ShowFloatingNotice(downloaded);
    });
    QPushButton* cmdDeviceLogOn = makeButton("cmdDeviceLogOn", "사인패드 로그온", [this] {
        // setUpPad() also succeeds with the box unticked, when no logon took place, hence the
        // second test.
        if (setUpPad() && chkExDevice->isChecked())
            ShowFloatingNotice(loggedOn);
    });
    setBody(Column{
        Form{{"단말기번호", txtTerminal}, {"사업자No", txtBusinessNo}, {"가맹점임의정보", txtMerchantInfo}},
        card(Row{chkExDevice, Stretch{}, "포트:", sized(txtPort, 50)}),
        Row{cmdDownload, cmdDeviceLogOn, Space(16), Stretch{}, btnSave, btnClose},
    });

    onKey(chkExDevice, EnterToTab);
    // Qt does not emit clicked for setChecked(), so onLoad() sets the state of the port box
    // itself. Enabling comes before the focus, which a disabled box can't take.
    on(chkExDevice, &QCheckBox::clicked, [this](bool attached) {
        txtPort->setEnabled(attached);
        SafeSetFocus(txtPort);
    });
}

void FrmVan_FDPosDownload::onLoad() {
    TerminalWindow::onLoad();
    const QString port = van::setting(van::signPadPortKey);
    txtPort->setText(port);
    chkExDevice->setChecked(!port.isEmpty() && port != "0");
    txtPort->setEnabled(chkExDevice->isChecked());
}

void FrmVan_FDPosDownload::registerTerminal() {
    if (!isReady())
        return;
    const bool registered = download();
    // setUpPad() stands first so that it runs even after a failed download; the window closes only
    // when both succeeded.
    if (setUpPad() && registered) {
        ShowFloatingNotice(downloaded + "\r\n\r\n" + (chkExDevice->isChecked() ? loggedOn : QString()));
        close();
    }
}

bool FrmVan_FDPosDownload::download() {
    // Named, so that it lives until the return and covers the whole download call.
    const van::TemporaryCode firstData(VanCode::FirstData);
    return FDPosDownload(txtTerminal->text(), txtMerchantInfo->text(), txtBusinessNo->text());
}

bool FrmVan_FDPosDownload::setUpPad() {
    if (!chkExDevice->isChecked()) {
        van::saveSetting(van::signPadPortKey, "");
        return true;
    }
    if (txtPort->text().isEmpty()) {
        MsgInfo("시리얼 포트를 입력해주세요!");
        SafeSetFocus(txtPort);
        return false;
    }
    if (!van::checkPlugin())
        return false;
    const int port = text::leadingInt(txtPort->text());
    if (!FDExDeviceLogon(port)) {
        MsgInfo("부가장비 로그온에 실패하였습니다.");
        return false;
    }
    // Only a port that logged on is saved: a typed 3 is stored as "3", and the next onLoad() ticks
    // the box for it.
    van::saveSetting(van::signPadPortKey, QString::number(port));
    return true;
}
