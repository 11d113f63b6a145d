// Chooses one product, or several, for LookupProduct.
#pragma once

#include "controls/search_fields.h"
#include "masterdata/products/product_browser.h"

#include <QList>

enum class PickMode { Single, Multiple };

class FrmProd_sel : public ProductBrowser {
public:
    FrmProd_sel();

    // Looks for the word in all classes, or lists the first class, and gives the number of products listed.
    // A word that finds a single product makes that the result.
    int FindRecords(const QString& word, PickMode mode = PickMode::Single);

    // In the order of the list; empty when nothing was chosen.
    const QList<PickedProduct>& Result() const { return m_result; }

private:
    void onLoad() override;
    void onActivate() override;
    void FillProductList(const QString& classCode) override;
    void showSaved(const Product& product, EditMode mode) override;

    void connectKeys();
    void offerTicks();
    PickedProduct productAt(int row) const;
    void search();
    void chooseSearchFields(const QWidget* anchor);
    void select();

    HCText* txtInput = make<HCText>("txtInput", field::korean());
    SearchFields m_searchFields{"FrmProd_sel"};
    QList<PickedProduct> m_result;
};
