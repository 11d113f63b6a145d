// The products below their proper stock, with order quantities that can be edited and printed as an order sheet.
#pragma once

#include "reports/frame/report_window.h"

class FrmRPT_safeInvn : public ReportWindow {
public:
    FrmRPT_safeInvn();

    GridReport printout() const override;

    Sheet* const spOrd = make<Sheet>("spOrd"); // never shown; filled for printing

private:
    void onLoad() override;
    void RefreshList() override;
    void setUpGrids();
    void printOrderSheet();

    HCCombo* cboMode;
    HCCombo* cmbPCls = make<HCCombo>("cmbPCls");
    HCDateAdv* m_orderDate = make<HCDateAdv>("hcDate");
};
