// Imports purchase slips from an Excel sheet, or overwrites product names from it.
#pragma once

#include "controls/find_box.h"
#include "documents/imports/import_window.h"
#include "documents/imports/purchase_import.h"

#include <QCheckBox>

class FrmTool_BatchSale : public ImportWindow {
public:
    FrmTool_BatchSale();

    // Sets the window up for purchases, the only kind of slip it imports.
    void InitForm();

private:
    void onLoad() override;
    void setMonth(QDate day);
    void chooseMonth();
    void showSupplierMode();
    purchaseImport::Options options() const;
    bool hasWhatSlipsNeed();
    void importSlips();
    void importNames();

    ucFindBox* fbCust = make<ucFindBox>("fbCust", FindKind::Customer);
    QCheckBox* chkShowCName = make<QCheckBox>("chkShowCName", "거래처 필드 지정");
    HCCombo* cboProdCmpType = make<HCCombo>(
        "cboProdCmpType", QStringList{"상품코드 비교", "바코드 비교", "상품명+규격 비교"}); // a Recognition
    QPushButton* btnDate = makeButton("btnDate", {}, [this] { chooseMonth(); });
    QDate m_month; // its first day
};
