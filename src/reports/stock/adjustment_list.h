// The stock adjustments of a period, where a mistaken one is deleted.
#pragma once

#include "reports/frame/report_window.h"

class FrmRPT_invnedit : public ReportWindow {
public:
    FrmRPT_invnedit();

private:
    void RefreshList() override;
    void RecDelete();

    HCCombo* cboFilter = make<HCCombo>("cboFilter", QStringList{"전체", "입고", "출고"});
};
