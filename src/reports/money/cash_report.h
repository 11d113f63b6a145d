// What the cash desks of one office recorded in a period. F4 in the list deletes a record.
#pragma once

#include "reports/frame/report_window.h"

class FrmRPT_total_hm : public ReportWindow {
public:
    FrmRPT_total_hm();

private:
    void onLoad() override;
    void RefreshList() override;
    void deleteActiveRecord();

    HCCombo* cmbHaveMoney = make<HCCombo>("cmbHaveMoney");
};
