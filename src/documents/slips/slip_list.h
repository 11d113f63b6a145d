// Lists the purchase or the sales slips of a period, and opens, adds and deletes them.
#pragma once

#include "controls/dates/period_box.h"
#include "controls/find_box.h"
#include "documents/slips/slip_query.h"
#include "grid/frames/list_window.h"

class frmTrade_Mst : public ListWindow {
public:
    frmTrade_Mst();

    void SetFormMode(TradeKind eMode);
    void Refresh_Sheet() override;
    // Writes the stored slip into a new last row or the active one, whether or not it passes the filters.
    void SyncUpdateTrade(EditMode eUpdateMode, const QString& SCODE);

private:
    void onLoad() override;
    void onActivate() override;
    SlipFilter filter() const;
    void openEditor(EditMode mode);
    void DeleteSelectedTrade();
    static void openImport();

    TradeKind m_kind = TradeKind::Purchase;

    Sheet* m_totals = make<Sheet>("spSum");
    HCTerm* m_period = make<HCTerm>("htDate");
    ucFindBox* m_customer = make<ucFindBox>("fbCust");
    QCheckBox* m_walkInOnly = make<QCheckBox>("chkBase", "기본거래처 보기");
    QCheckBox* m_withReturned = make<QCheckBox>("chkReturn", "반품거래포함");
    QPushButton* m_import = makeButton("btnExcelRe", "가져오기", openImport);
    HCCombo* m_office = make<HCCombo>("cmbOffice");
    HCCombo* m_searchIn = make<HCCombo>("cmbSearch_0", QStringList{"전체", "코드", "포스No", "비고"});
    HCText* m_word = make<HCText>("htField_0");
};
