// Sales or purchases with a column for each month of the period.
#pragma once

#include "reports/frame/report_window.h"
#include "reports/management/monthly_query.h"

// The buttons' handlers rearrange columns, while the rows are made in RefreshList() from what
// choices() reads.
class FrmRPT_sale_month : public ReportWindow {
public:
    FrmRPT_sale_month();

    void InitForm(TradeKind busiMode) override;

private:
    void RefreshList() override;
    MonthlyChoices choices() const;
    void arrangeGroupColumns();
    void arrangeSumColumns();

    QList<QRadioButton*> optSUMType = makeChoiceButtons("optSUMType", {"집계", "담당별", "업체별", "상품별", "Pos별"},
                                                        "월별판매집계방법", [this] { arrangeGroupColumns(); });
    QList<QRadioButton*> optSort = makeChoiceButtons("optSort", {"이름순", "코드순"}, "월별판매정렬방법");
    QList<QRadioButton*> optAmtType =
        makeChoiceButtons("optAmtType", {"금액", "수량"}, {}, [this] { arrangeSumColumns(); });
    // In the order of Amount, Cash and Card, as choices() casts the position to a Measure.
    QList<QRadioButton*> optOutType = makeChoiceButtons("optOutType", {"전체", "현금", "카드"}, {});
    // Must stay below optOutType, as members are initialized in the order of declaration.
    QWidget* m_paymentPanel = ui::card(choicePanel(optOutType));
};
