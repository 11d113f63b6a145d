// Lists, searches and keeps the offices.
#pragma once

#include "backoffice/offices/office_store.h"
#include "grid/frames/list_window.h"

// Keeps a grid of offices in step with the table, either by a full query or by the single row that
// the dialog reports.
class FrmOffice_admin : public ListWindow {
public:
    FrmOffice_admin();

    void Refresh_Sheet() override;
    void SyncUpdateBPlace(const Office& office, EditMode mode);

private:
    void onLoad() override;
    void DispRecCount();
    void openDialog(EditMode mode, const QString& code = {});
    void edit();
    void remove();

    // The second text of each pair names columns of the office table. One caption may cover
    // several: "Tel,HP" searches telno1, telno2 and hno.
    SearchBar* m_search = makeSearchBar({{"코드", "code"},
                                         {"상호", "tname"},
                                         {"사업자번호", "sno"},
                                         {"대표자명", "sname"},
                                         {"Tel,HP", "telno1,telno2,hno"},
                                         {"주소일반", "address"},
                                         {"메모", "bigo"}},
                                        1);
    QLabel* m_count = make<QLabel>("lblRecCount");
};
