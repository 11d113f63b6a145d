// Asks for the period and the price rule that the special-price list applies to its ticked rows.
#pragma once

#include "controls/dates/date_box.h"
#include "controls/text_box.h"
#include "core/options.h"
#include "masterdata/special_prices/special_price_store.h"
#include "platform/ui/window.h"

#include <QRadioButton>

#include <functional>

class frmProd_SpecialSave : public ui::Window {
public:
    // False after a failure has been shown; the dialog then stays open.
    using Sync = std::function<bool(const PriceBatch&)>;

    frmProd_SpecialSave();

    void SetFormMode(Sync sync) { m_sync = std::move(sync); }

private:
    void onLoad() override;
    void save();

    hcDate* m_start = make<hcDate>("hdField_0");
    hcDate* m_end = make<hcDate>("hdField_1");
    HCText* htField = make<HCText>("htField", field::amount(g_nAmtDec));
    QRadioButton* m_asPrice = make<QRadioButton>("opSec_0", "금액 그대로 적용");
    QRadioButton* m_asDiscount = make<QRadioButton>("opSec_1", "매출가에 해당 %만큼 할인");
    Sync m_sync;
};
