// The sales or purchase list with its payments, grouped as the user likes, above a strip of totals.
#pragma once

#include "reports/frame/report_window.h"
#include "reports/management/trade_list_query.h"

#include <QCheckBox>

class frmRPT_List : public ReportWindow {
public:
    frmRPT_List();

    // Also runs the first query.
    void SetFormMode(TradeKind eMode);
    void InitForm(TradeKind busiMode) override { SetFormMode(busiMode); }
    GridReport printout() const override;

    Sheet* const spSum = make<Sheet>("spSum");

private:
    void onLoad() override;
    void RefreshList() override;
    ReportFilter listFilter() const;
    QString widthKey(int column) const;
    void setUpColumns(ListGrouping grouping);

    HCCombo* cmbBranch =
        makeChoiceList("cmbBranch", {"전체", "매입별", "상품별", "고객별", "포스별", "담당자별", "사업장별"}, {});
    QCheckBox* chkDate = make<QCheckBox>("chkDate", "기간:");
    HCText* m_pos = make<HCText>("htField_0", field::latin());
};
