// Keeps the products and their classes.
#pragma once

#include "common/field_values.h"
#include "masterdata/products/product_browser.h"

#include <functional>

// These windows belong to later folders, so app/ hands them in. A button without its window is disabled.
struct ProductTools {
    // Loads the dialog for one adjustment of the product, without showing it. It calls `saved` after its save.
    std::function<ui::Window&(const CodeName& product, std::function<void()> saved)> loadStockAdjustment;
    std::function<void()> openAdjustmentHistory; // the user's right has been checked
    std::function<void()> openProductImport;
};

ProductTools& productTools();

class frmProd_admin : public ProductBrowser {
public:
    frmProd_admin();

private:
    void onLoad() override;
    void FillProductList(const QString& classCode) override;
    void showSaved(const Product& product, EditMode mode) override;

    ui::Item classSide();
    ui::Item productSide();
    void restoreSettings();
    void reloadClasses();
    void showStock(int row, double stock);
    void showWhetherHidden(int row);
    GridReport report() const;
    void remove();
    void adjustStock();

    SearchBar* m_search = makeSearchBar(
        {{"바코드", "p.bcode1"}, {"상품명", "p.pname"}, {"규격", "p.pnorm"}, {"비고", "p.bigo"}, {"단위", "p.pdany"}},
        1);
    QCheckBox* chkViewHidden = make<QCheckBox>("chkViewHidden", "숨김상품표시");
    QCheckBox* chkStock = make<QCheckBox>("chkStock", "재고숨김");
};
