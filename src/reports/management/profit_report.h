// The operating profit of a period, line by line or summed.
#pragma once

#include "reports/frame/report_window.h"

#include <QCheckBox>

class FrmRPT_profit : public ReportWindow {
public:
    FrmRPT_profit();

private:
    void onLoad() override;
    void RefreshList() override;
    void captionGroupColumn();

    HCCombo* cmbSumType;
    QCheckBox* chkVat = make<QCheckBox>("chkVat", "부가세 별도 이익 산출");
};
