// The staff, and beside them the menu rights of the member in the active row.
#pragma once

#include "grid/frames/list_window.h"

#include <QCheckBox>

class FrmStaff_admin : public ListWindow {
public:
    FrmStaff_admin();

    void Refresh_Sheet() override;

private:
    void onLoad() override;
    int GetSelCode() const;
    void openDialog(EditMode mode, int code = 0);
    void edit();
    void remove();

    void connectRights();
    void RefreshRights();
    void ToggleRight(int row);
    void setRights(const std::vector<int>& rows, bool granted);
    void showRight(int row, bool granted);

    Sheet* m_rights = make<Sheet>("spMenu");
    QCheckBox* m_allRights = make<QCheckBox>("chkAllSel", "전체 메뉴선택(&A)");
    int m_rightsOwner = 0; // the staff member whose rights are on show
};
