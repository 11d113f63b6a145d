// The window in which the user ticks the fields to search.
#pragma once

#include "controls/search_fields.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QListWidget>

class FrmFindFldList : public ui::Window {
public:
    FrmFindFldList();

    // The owner keeps the fields; each tick goes straight into them while the window is shown modally.
    void SetFormMode(SearchFields& fields);

protected:
    void onLoad() override;

private:
    void saveTick(const QListWidgetItem& item);
    void tickAll(bool ticked);
    void showWhetherAll();

    QListWidget* lstFindFld = make<QListWidget>("lstFindFld");
    QCheckBox* chkAll = make<QCheckBox>("chkAll", "전체(&A)");
    SearchFields* m_fields = nullptr;
};
