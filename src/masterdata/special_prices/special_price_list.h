// Every pair of customer and product, with its special price typed straight into the row and saved at once.
#pragma once

#include "controls/find_box.h"
#include "grid/frames/list_window.h"
#include "masterdata/special_prices/special_price_store.h"

#include <QCheckBox>
#include <QSpinBox>

// The grid holds one page of the pairs; ticking, sorting, printing and export work on that page.
class frmProd_Special : public ListWindow {
public:
    frmProd_Special();

    void Refresh_Sheet() override;
    // Applies the batch to the ticked rows; those stored before a failure stay. False after it has been shown.
    bool SyncUpdateSpecial(const PriceBatch& batch);

private:
    void onLoad() override;

    void DesignSpecialGrid();
    void fillClassCombo();
    void showPage();
    PriceKey keyOf(int row) const;
    void showTerms(int row, const PriceTerms& terms);
    void finishEdit(const CellEdit& edit);
    void SaveSpecialRow(int row);
    void openBatchDialog();
    void remove();
    // Gives the number of rows whose price is gone.
    qsizetype deleteRows(const QList<int>& rows);

    HCCombo* cmbOffice = make<HCCombo>("cmbOffice");
    HCCombo* cmbField = make<HCCombo>("cmbField");
    ucFindBox* m_customer = make<ucFindBox>("htField_3", FindKind::Customer);
    ucFindBox* m_product = make<ucFindBox>("htField_2", FindKind::Product);
    QCheckBox* chkAll = make<QCheckBox>("chkAll", "전체선택");
    QSpinBox* m_page = make<QSpinBox>("spnPage");
    QLabel* m_pageCount = make<QLabel>("lblPageCount");
    QWidget* m_pager = nullptr;
    PricePairs m_pairs;
};
