// What was bought and what was sold in a period: in all, by day or by product.
#pragma once

#include "reports/frame/report_window.h"
#include "reports/management/period_totals_query.h"

class FrmRPT_total_sum : public ReportWindow {
public:
    FrmRPT_total_sum();

private:
    void RefreshList() override;
    TotalsKind chosenKind() const { return TotalsKind(cmbSumType->ListIndex()); }
    void arrangeColumns();

    // The report by date remembers its mode under the same key.
    HCCombo* cmbSumType = makeChoiceList("cmbSumType", {"집       계", "일자별 집계", "상품별 집계"},
                                         "판매명세서집계방법", [this] { arrangeColumns(); });
};
