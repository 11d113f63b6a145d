/*
 * Builds the frame shared by the short customer and product forms: numbered fields, a save button
 * on F2 and a title that follows the mode. The button runs the derived form's save inside attempt,
 * so a refusal is shown and the window stays open.
 */
#include "pos/lookup/quick_window.h"

#include "common/phrases.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "pos/sale/refusal.h"

using namespace ui;

namespace {

// Only 아니오 writes over: the cross and a stand-in box's default keep the other PC's change too.
bool askToWriteOver() {
    return PosMsgBox({.text = phrase::changedMeanwhileLoadTheirs,
                      .icon = Icon::Question,
                      .buttons = Buttons::YesNo,
                      .defaultButton = DefaultButton::First}) == Answer::No;
}

void tellDeleted() {
    PosMsgInfo(phrase::deletedMeanwhile);
}

} // namespace

const ChangeBoxes tillBoxes{&askToWriteOver, &tellDeleted};

QuickEditWindow::QuickEditWindow(const QString& name, const QString& subject)
    : PosWindow(name, {}), m_subject(subject) {
    showMode();
}

// The index is the key for htField, which returns null for an index that was never made; textOf
// may therefore be asked only for made fields.
HCText* QuickEditWindow::makeField(int index, const TextFormat& format) {
    auto* field = make<HCText>(QString("htField%1").arg(index), format);
    if (format.IMEMode != ImeMode::Korean)
        offerKeyPad(field);
    m_fields.insert(index, field);
    return field;
}

void QuickEditWindow::layOut(const Item& form) {
    QPushButton* btnSave = makeButton("btnSave", "저장 F2", [this] {
        attempt([this] {
            if (save())
                close();
        });
    });
    bindKey(Qt::Key_F2, btnSave);
    setBody(Column{form, ButtonRow{sized(btnSave, 130), sized(makeCloseButton(), 130)}}.spacing(8));
}

// Calls the derived form's startRecord, which is pure virtual here, so the base constructor must
// not call this and uses showMode instead.
void QuickEditWindow::setMode(EditMode mode) {
    m_mode = mode;
    showMode();
    startRecord(mode);
}

void QuickEditWindow::showMode() {
    setWindowTitle(m_subject + (m_mode == EditMode::Add ? " - 『추가』" : " - 『수정』"));
}
