// Registers or corrects a product without leaving the till. A save leaves its code in the lookup mailbox.
#pragma once

#include "controls/combo_box.h"
#include "controls/read_record.h"
#include "masterdata/products/product.h"
#include "masterdata/products/product_store.h"
#include "pos/lookup/quick_window.h"

#include <QPointer>

class fPProd_Search;

// Throws the till's Refusal for a write of a product that stored nothing.
void refuseUnlessSaved(ProductSave outcome);

class fPProd_Save : public QuickEditWindow {
public:
    enum Field { Barcode = 0, Name = 1, Spec = 2, Price = 3, Memo = 4 };

    fPProd_Save();

    // A `search` window is told of the saved product; without one, the mailbox gets its name too.
    // `code` is that of the product to edit. The window closes when that is not possible. Without the right of the
    // back office's product list it closes as it loads.
    void SetFormMode(EditMode mode, fPProd_Search* search = nullptr, const QString& code = {});

private:
    void onLoad() override;
    void onActivate() override;
    void showProduct(const Product& product);
    // The product as read, or a new one.
    const Product& asRead() const { return m_read.asRead() ? *m_read.asRead() : m_newProduct; }
    Product typedProduct() const;
    bool save() override;
    void startRecord(EditMode mode) override { m_read.startFor(mode); }
    // Inside the save's transaction.
    void store(Product& product);

    HCCombo* m_class = make<HCCombo>("cmbGroup");
    QPointer<fPProd_Search> m_search;
    Product m_newProduct;
    ReadRecord<Product> m_read;
};
