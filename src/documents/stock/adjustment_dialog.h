// Enters one stock adjustment of one product.
#pragma once

#include "common/field_values.h"
#include "controls/dates/date_box.h"
#include "controls/edit_dialog.h"

#include <functional>

struct StockAdjustment {
    QString product;
    QDate date;
    double quantity = 0; // added to the stock
    QString reason;

    bool operator==(const StockAdjustment&) const = default;
};

class FrmSlip_invn : public EditDialog<StockAdjustment> {
public:
    FrmSlip_invn();

    // Without a name, the product's stored name and specification are shown.
    void SetFormMode(const CodeName& product, Sync sync = {});

private:
    void NewRec() override;
    std::optional<StockAdjustment> SaveRec() override;

    QLabel* m_productCode = make<QLabel>("lblPInfo_0");
    QLabel* m_productName = make<QLabel>("lblPInfo_1");
    hcDate* hdField = make<hcDate>("hdField");
    HCText* m_quantity = make<HCText>("htField_0", field::latin());
    HCText* m_reason = make<HCText>("htField_1", field::korean(50));
};
