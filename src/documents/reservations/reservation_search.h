// Finds an earlier reservation by period and customer.
#pragma once

#include "common/stored_tick.h"
#include "controls/dates/period_box.h"
#include "controls/find_box.h"
#include "core/records.h"
#include "grid/frames/list_window.h"

// The setting behind "전환내용보기", which this window shares with the reservation window.
inline const StoredTick showsConverted{.key = "주문등록", .section = "환경설정"};

class FrmEsti_sel : public ListWindow {
public:
    FrmEsti_sel();

    void DoReport(TradeKind kind);
    void Refresh_Sheet() override;

    // The chosen reservation's code and order date; empty when none was chosen.
    const QString& Result() const { return m_result; }
    const QString& dat() const { return m_date; }

private:
    void onLoad() override;
    void onActivate() override;
    void choose();

    TradeKind m_kind = TradeKind::Purchase;
    QString m_result;
    QString m_date;

    Sheet* m_totals = make<Sheet>("spSum");
    HCTerm* m_period = make<HCTerm>("htDate");
    ucFindBox* m_customer = make<ucFindBox>("fbCust");
    QCheckBox* m_withConverted = make<QCheckBox>("chkFull", "전환내용보기");
};
