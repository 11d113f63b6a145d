/*
 * Runs the clean-up chosen in the combo box, shows its progress in a bar and reports the outcome
 * in a message.
 */
#include "documents/stock/clean_up_window.h"

#include "common/messages.h"
#include "controls/form_style.h"
#include "core/connection.h"
#include "documents/stock/clean_up.h"
#include "platform/ui/application.h"

using namespace ui;

FrmRegulate::FrmRegulate() : Window("FrmRegulate", "데이타 정리") {
    cmbItem->AutoShowItem = false;
    cmbItem->setMinimumWidth(220);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    setBody(Column{
        Row{grow(cmbItem), makeButton("btnOK", "확인 &O", [this] { run(); }), makeCloseButton("btnCancel", "취소 &C")},
        ProgressBar1});
}

void FrmRegulate::onLoad() {
    InitFormStyle(this);
}

void FrmRegulate::run() {
    ProgressBar1->reset();
    ProgressBar1->show();
    // The clean-up runs inside this click handler, so the bar is painted now rather than after the
    // work.
    repaintNow();
    MsgPlain(cleanUp() ? "데이타 정리가 성공적으로 이루어 졌습니다" : "데이타 정리가 실패 했습니다");
    ProgressBar1->hide();
}

bool FrmRegulate::cleanUp() {
    if (cmbItem->ListIndex() < 0)
        return true; // nothing chosen, nothing to put right
    return execInParts([this] {
        const WaitCursor hourglass;
        // The list index is cast directly, so the combo's entries must keep the order of
        // CleanUpItem. 250 of 1000 rows show as 25; an empty table shows 100 instead of dividing
        // by zero.
        RegulateItem(static_cast<CleanUpItem>(cmbItem->ListIndex()),
                     [this](int done, int total) { ProgressBar1->setValue(total > 0 ? 100 * done / total : 100); });
    });
}
