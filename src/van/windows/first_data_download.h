// The First Data set-up: the POS download and the logon of its sign pad.
#pragma once

#include "van/windows/terminal_window.h"

#include <QCheckBox>

class FrmVan_FDPosDownload : public van::TerminalWindow {
public:
    FrmVan_FDPosDownload();

    void SetFormMode(const QString& sDanNo, const QString& sWorkNum) { preset(sDanNo, sWorkNum); }

private:
    void onLoad() override;
    void registerTerminal() override;

    bool download();
    // Logs the pad on and saves its port, or saves that there is none.
    bool setUpPad();

    HCText* txtMerchantInfo = makeField(2, field::text());
    HCText* txtPort = makeField(3, field::latin());
    QCheckBox* chkExDevice = make<QCheckBox>("chkExDevice", "부가장비로그온  (싸인패드)");
};
