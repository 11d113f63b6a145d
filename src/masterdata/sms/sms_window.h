// Lists customers or suppliers by one of five filters, and hands the ticked ones to the SMS program.
#pragma once

#include "controls/dates/period_box.h"
#include "grid/frames/list_window.h"
#include "grid/ticks.h"
#include "masterdata/sms/recipients.h"

#include <QButtonGroup>
#include <QCheckBox>

class FrmTool_SMS : public ListWindow {
public:
    FrmTool_SMS();

    void Refresh_Sheet() override;

private:
    void onLoad() override;

    QAbstractButton* makeOption(QButtonGroup* group, int id, const QString& caption);
    ui::Item makeFilters();
    void DesignSmsGrid();
    RecipientSearch search() const;

    QButtonGroup* optCustType = new QButtonGroup(this);
    QButtonGroup* optFilter = new QButtonGroup(this);
    HCText* m_word = make<HCText>("htField_0", field::korean());
    HCText* m_balance = make<HCText>("htField_1", field::amount());
    HCText* m_points = make<HCText>("htField_2", field::amount());
    HCTerm* m_period = make<HCTerm>("htDate_1");
    hcDate* hdField = make<hcDate>("hdField");
    QCheckBox* chkAllSel = make<QCheckBox>("chkAllSel", "전체선택(&A)");
    QLabel* lblCountRec = make<QLabel>("lblCountRec", "0");
    RowTicker* m_ticker = nullptr;
};
