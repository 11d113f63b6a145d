#include "masterdata/special_prices/batch_dialog.h"

#include "common/messages.h"
#include "controls/form_style.h"

using namespace ui;

frmProd_SpecialSave::frmProd_SpecialSave() : Window("frmProd_SpecialSave", "특별단가 일괄등록") {
    m_start->AllowEmpty = m_end->AllowEmpty = true;
    QPushButton* btnSave = makeButton("btnSave", "등록 F2", [this] { save(); });
    bindKey(Qt::Key_F2, btnSave);
    setBody(Column{
        Form{{"시 작 일", m_start}, {"종 료 일", m_end}, {"특별단가", htField}, {{}, Column{m_asPrice, m_asDiscount}}},
        ButtonRow{btnSave, makeCloseButton("btnClose", "닫기 &C")},
    });
}

void frmProd_SpecialSave::onLoad() {
    InitFormStyle(this);
    htField->reset();
    m_asPrice->setChecked(true);
}

void frmProd_SpecialSave::save() {
    if (m_sync && !m_sync({m_start->Text(), m_end->Text(), htField->value(), m_asDiscount->isChecked()}))
        return;
    ShowFloatingNotice("일괄등록이 완료되었습니다.");
    close();
}
