// Adds or edits one product. It asks the product list's right as it loads, so that every way in asks it; refused, it
// closes before it is shown.
#pragma once

#include "common/stored_tick.h"
#include "controls/combo_box.h"
#include "controls/edit_dialog.h"
#include "core/options.h"
#include "masterdata/products/product_store.h"

// One choice for the editor and both product lists.
inline const StoredTick hideBuyPrice{"HideBuyPrice"};

class FrmProd_save : public EditDialog<Product> {
public:
    FrmProd_save();

    // A new product starts in the class `classCode`, with `param` as its name. To edit one, `param` is its code.
    void SetFormMode(EditMode mode, const QString& classCode, Sync sync, const QString& param = {});

private:
    void onLoad() override;
    void NewRec() override;
    std::optional<Product> SaveRec() override;

    void connectFields();
    void enablePoints(bool enabled);
    void DispRec(const QString& code);
    void showProduct(const Product& product);
    Product enteredProduct() const;
    bool acceptsBarcode();
    bool SaveProduct(const Product& product);

    HCCombo* cmbField = make<HCCombo>("cmbField");
    HCCombo* cmbVatType = make<HCCombo>("cmbVatType", QStringList{"0 면세", "1 과세"});
    HCText* m_code = makeField("htField_0", field::latin(productCodeLength), &Product::code);
    HCText* m_barcode = makeField("htField_1", field::latin(20), &Product::barcode);
    HCText* m_name = makeField("htField_2", field::korean(40), &Product::name);
    HCText* m_spec = makeField("htField_3", field::korean(40), &Product::spec);
    HCText* m_buyPrice = makeField("htField_4", field::amount(g_nPriceDec), &Product::buyPrice);
    HCText* m_salePrice = makeField("htField_5", field::amount(g_nPriceDec), &Product::salePrice);
    HCText* m_unit = makeField("htField_6", field::latin(10), &Product::unit);
    HCText* m_openingStock = makeField("htField_7", field::amount(g_nQtyDec), &Product::openingStock);
    HCText* m_properStock = makeField("htField_8", field::amount(g_nQtyDec), &Product::properStock);
    HCText* m_pointPercent = makeField("htField_9", field::amount(2), &Product::pointPercent);
    HCText* m_points = makeField("htField_10", field::amount(g_nPriceDec), &Product::points);
    HCText* m_piecesPerBox = makeField("htField_11", field::amount(g_nQtyDec), &Product::piecesPerBox);
    HCText* m_memo = makeField("htField_12", field::korean(50), &Product::memo);
    QCheckBox* chkNoInvn = make<QCheckBox>("chkNoInvn", "비재고(&M)");
    QCheckBox* chkHidden = make<QCheckBox>("chkHidden", "상품숨김");
    QCheckBox* chkHidePrice = make<QCheckBox>("chkHidePrice", "매입가 숨김(&B)");
    QCheckBox* chkKeepData = make<QCheckBox>("chkKeepData", "저장후 입력내용 유지(&K)");
    QCheckBox* chkMpoint = make<QCheckBox>("chkMpoint", "마일리지 포인트 적용(&M)");
};
