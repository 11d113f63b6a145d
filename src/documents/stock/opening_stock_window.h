// Sets the opening stock, purchase price and current stock of one product after another. Each edit is stored at once.
#pragma once

#include "grid/frames/list_window.h"

#include <QCheckBox>

class FrmInvnBase_spr : public ListWindow {
public:
    FrmInvnBase_spr();

    void Refresh_Sheet() override;

private:
    void onLoad() override;

    void showCurrentStock();
    void finishEdit(const CellEdit& edit);
    bool storeEdit(const CellEdit& edit);
    bool storeOpeningStock(int row, double difference);
    bool storeCurrentStock(int row, double difference);
    // What is stored now, another PC's changes with this one's.
    void showCurrentStockOf(int row);

    HCCombo* cmbOffice = make<HCCombo>("cmbOffice");
    HCCombo* hcmbPCls = make<HCCombo>("hcmbPCls");
    QCheckBox* chkViewCurJego = make<QCheckBox>("chkViewCurJego", "현재고 보기");
    QCheckBox* chkEditLock = make<QCheckBox>("chkEditLock", "수정시 묻기");
    SearchBar* m_search = makeSearchBar(
        {{"코드", "p.code"}, {"관리코드", "p.bcode1"}, {"상품명", "p.pname"}, {"규격", "p.pnorm"}, {"비고", "p.bigo"}},
        2);
};
