// Imports products from an Excel sheet.
#pragma once

#include "documents/imports/import_window.h"

class FrmTool_ImpData : public ImportWindow {
public:
    FrmTool_ImpData();

private:
    void onLoad() override;
    void showEditMode();
    void importProducts();

    HCCombo* cmbEditMode = make<HCCombo>("cmbEditMode", QStringList{"건너뛰기", "덮어쓰기"}); // a SameCode
};
