// Sales or purchases slip by slip: every line, or one row for each slip.
#pragma once

#include "reports/frame/report_window.h"

class FrmRPT_sale_ea : public ReportWindow {
public:
    FrmRPT_sale_ea();

    void InitForm(TradeKind busiMode) override;

private:
    void RefreshList() override;
    bool showsLines() const;
    void arrangeColumns();

    QList<QRadioButton*> m_views = makeChoiceButtons("optSUMType", {"상세내역", "건별집계내역"}, "판매명세서상세집계",
                                                     [this] { arrangeColumns(); });
};
