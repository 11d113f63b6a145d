// The find window of a grid.
#pragma once

#include "grid/search.h"
#include "platform/sheet/sheet.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void ShowFindInSpread(Sheet& sheet, const ColumnLimits& limits = {});

// It opens with the search it was last closed with.
class FrmFindInSpread : public ui::Window {
public:
    FrmFindInSpread();

    void SetFormInit(Sheet& sheet, const ColumnLimits& limits = {});

private:
    void onClose() override;
    GridSearch search() const;
    void findNext();

    QLineEdit* txtFindWd = make<QLineEdit>("txtFindWd");
    QComboBox* cboFindDir = make<QComboBox>("cboFindDir");
    QCheckBox* chkSameAll = make<QCheckBox>("chkSameAll", "완전일치(&A)");
    QPushButton* cmdFind = makeButton("cmdFind", "다음 찾기(&N)", [this] { findNext(); });
    QPushButton* cmdClose = makeCloseButton("cmdClose");
    QPointer<Sheet> m_sheet;
    ColumnLimits m_limits;
};
