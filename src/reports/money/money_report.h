// The money received from customers or paid to suppliers. F4 in the list deletes a slip.
#pragma once

#include "reports/frame/report_window.h"

class FrmRPT_recv_cust : public ReportWindow {
public:
    FrmRPT_recv_cust();

    void InitForm(TradeKind busiMode) override;

private:
    void onLoad() override;
    void RefreshList() override;
    void deleteActiveSlip();

    QList<QRadioButton*> optSort = makeChoiceButtons("optSort", {"상호순", "코드순"}, "업체별입금정렬방법");
};
