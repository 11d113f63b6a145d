// The stock of every product over a period, from which adjustments are entered and listed.
#pragma once

#include "common/stored_tick.h"
#include "reports/frame/report_window.h"

#include <QCheckBox>

// Window over the rows of stockByPeriod; the overrides are its hooks into the report frame.
class FrmRPT_invn : public ReportWindow {
public:
    FrmRPT_invn();

    GridReport printout() const override;

private:
    void onLoad() override;
    void RefreshList() override;
    QCheckBox* makeRememberedBox(const QString& name, const QString& caption, const StoredTick& setting);
    ReportRows readStock() const;
    void adjustActiveProduct();

    HCCombo* cmbPCls = make<HCCombo>("cmbPCls");
    // The order of these members matters little to the helper, which relies on the base class
    // being built already.
    QCheckBox* chkViewZero = makeRememberedBox("chkViewZero", "재고 0 포함(&Z)", {"재고현황_재고0보기", true});
    QCheckBox* chkViewNoP = makeRememberedBox("chkViewNoP", "비재고 포함(&B)", {"재고현황_비재고포함"});
    // Not remembered, and this class connects nothing to its toggling; readStock reads it at the
    // next query.
    QCheckBox* chkEditShow = make<QCheckBox>("chkEditShow", "기간내 재고 변동 상품만보기");
};
