// The till's searches for a customer and for a product.
#pragma once

#include "controls/text_box.h"
#include "pos/lookup/pick_window.h"

// The focus stays in the search box: Enter searches for a new text and otherwise picks, and the arrows move the row.
class PosSearchWindow : public PosPickWindow {
public:
    // Also puts the text into the search box.
    void Refresh_Sheet(const QString& sTxt);

protected:
    using PosPickWindow::PosPickWindow;

    void layOutSearch(const QString& caption, const std::vector<GridColumn>& columns, const ui::Item& extras = {});
    virtual void fill(const QString& text) = 0;

private:
    HCText* m_input = make<HCText>("htField0", field::korean(60));
    QLabel* m_count = makeLabel("lblCount");
    QString m_searched;
};

class fPCust_Search : public PosSearchWindow {
public:
    fPCust_Search();

private:
    void fill(const QString& text) override;
};

class fPProd_Search : public PosSearchWindow {
public:
    fPProd_Search();

    // Shows the product that has just been saved.
    void SyncUpdateProd(const QString& code);

private:
    void fill(const QString& text) override;
    void list(const db::Recordset& products);
    void addProduct();
};
