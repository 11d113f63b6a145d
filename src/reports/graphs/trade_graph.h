// Sales or purchases by day, month, customer, product and so on, each total with a bar beside it.
#pragma once

#include "reports/frame/report_window.h"

class FrmRPT_graph : public ReportWindow {
public:
    FrmRPT_graph();

    // Chooses the side as a click would: in a window that is shown, a change runs the query.
    void InitForm(TradeKind busiMode) override;

private:
    void onLoad() override;
    void RefreshList() override;
    void captionKeyColumns();
    void takeSide();
    void SetDataCaption();
    void paintBar(QPainter& painter, const QRect& cell, int row) const;

    QList<QRadioButton*> optType =
        makeChoiceButtons("optType", {"일  별", "월  별", "년  별", "월  간", "요일별", "업체별", "상품별", "담당별"},
                          "Graph_Key", [this] { captionKeyColumns(); });
    QList<QRadioButton*> optCustType = makeChoiceButtons("optCustType", {"매입", "매출"}, {}, [this] { takeSide(); });
    QList<QRadioButton*> optData = makeChoiceButtons("optData", {"수량", "금액"}, {});
    double m_largestTotal = 0;
};
