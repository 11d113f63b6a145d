#include "controls/search_fields_window.h"

#include "controls/form_style.h"

FrmFindFldList::FrmFindFldList() : Window("FrmFindFldList", "검색범위 선택") {
    QPushButton* btnClose = makeCloseButton("btnClose", "닫기 &C");
    lstFindFld->setFixedSize(210, 150);
    lstFindFld->setSpacing(2);
    setBody(ui::Column{lstFindFld, ui::Row{chkAll, ui::Stretch{}, btnClose}});

    on(lstFindFld, &QListWidget::itemChanged, [this](QListWidgetItem* item) { saveTick(*item); });
    on(chkAll, &QCheckBox::clicked, [this](bool ticked) { tickAll(ticked); });
    bindKey(Qt::Key_Escape, btnClose);
}

void FrmFindFldList::onLoad() {
    InitFormStyle(this);
}

void FrmFindFldList::SetFormMode(SearchFields& fields) {
    m_fields = &fields;
    const QSignalBlocker silence(lstFindFld);
    lstFindFld->clear();
    for (const SearchFields::Field& field : fields.fields())
        (new QListWidgetItem(field.caption, lstFindFld))->setCheckState(field.ticked ? Qt::Checked : Qt::Unchecked);
    lstFindFld->setCurrentRow(0);
    showWhetherAll();
}

void FrmFindFldList::saveTick(const QListWidgetItem& item) {
    m_fields->setTicked(lstFindFld->row(&item), item.checkState() == Qt::Checked);
    showWhetherAll();
}

void FrmFindFldList::tickAll(bool ticked) {
    for (int row = 0; row < lstFindFld->count(); ++row)
        lstFindFld->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void FrmFindFldList::showWhetherAll() {
    chkAll->setChecked(m_fields->SelCount() == lstFindFld->count());
}
