// The touch screens' messages and questions. An empty title means the program's.
#pragma once

#include "controls/pos/pos_window.h"
#include "platform/ui/prompts.h"

#include <QString>

void PosMsgInfo(const QString& text, const QString& title = {});
// The same without waiting. It stays until it is answered or the next message takes its place.
void showPosInfo(const QString& text, const QString& title = {});
// True for Yes; closing the box is a No. The box itself gives 예(Y) the focus whatever the default; a standard box that
// stands in for it while another is open takes the default.
bool PosMsgYesNo(const QString& text, const QString& title = {},
                 ui::DefaultButton defaultButton = ui::DefaultButton::First);
ui::Answer PosMsgBox(ui::Message message);

// Enter and Esc do nothing in it, so that the Enter that ends a scanned barcode cannot answer a message nobody read.
class fPMsgBox : public PosWindow {
public:
    fPMsgBox();

    // Once, before it is shown.
    void SetFormMode(const ui::Message& message);
    ui::Answer answer() const { return m_answer; }

private:
    ui::Item answerButtons(ui::Buttons buttons);

    ui::Answer m_answer = ui::Answer::Cancel;
};
