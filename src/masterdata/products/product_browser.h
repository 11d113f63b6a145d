// What the product administration and the product picker share: the classes on the left, the products of the active
// class or of all classes on the right, and the ways into the editor.
#pragma once

#include "grid/frames/list_window.h"
#include "masterdata/products/class_list.h"
#include "masterdata/products/product.h"

#include <QCheckBox>

class ProductBrowser : public ListWindow {
public:
    // Lists the products of the active class, or all of them.
    void Refresh_Sheet() final;
    // Rewrites, appends or takes out the row of a product that has been saved.
    void SyncUpdateProd(const Product& product, EditMode mode);

    ClassList* const spCList;

protected:
    struct Columns {
        int code;
        int className;
        int buyPrice;
    };

    ProductBrowser(const QString& name, const QString& title, QSize size, Kind kind, ClassList::Use classUse,
                   Columns columns);

    // `classCode` is empty while all classes are listed, and also while no class is active.
    virtual void FillProductList(const QString& classCode) = 0;
    virtual void showSaved(const Product& product, EditMode mode) = 0;

    // Lays the window out, once the product grid has its columns. `classes` holds spCList and `products` spList.
    void setLists(const ui::Item& bars, const ui::Item& classes, const ui::Item& products);

    bool listsAllClasses() const { return chkAllPList->isChecked(); }
    void add();
    void edit();

    QCheckBox* const chkAllPList = make<QCheckBox>("chkAllPList", "전체(&A)");
    QCheckBox* const chkHidePrice = make<QCheckBox>("chkHidePrice", "매입가 숨김(&B)");

private:
    QString activeClass() const;
    void followClass();
    void openEditor(EditMode mode, const QString& code = {});

    Columns m_columns;
    QString m_listedClass;
};
