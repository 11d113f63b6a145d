#include "pos/lookup/quick_window.h"

#include "common/phrases.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "pos/sale/refusal.h"

using namespace ui;

QuickEditWindow::QuickEditWindow(const QString& name, const QString& subject)
    : PosWindow(name, {}), m_subject(subject) {
    setMode(EditMode::Add);
}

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

void QuickEditWindow::setMode(EditMode mode) {
    m_mode = mode;
    setWindowTitle(m_subject + (mode == EditMode::Add ? " - 『추가』" : " - 『수정』"));
}

bool QuickEditWindow::askToWriteOver() {
    return PosMsgYesNo(phrase::changedMeanwhile, {}, DefaultButton::Second);
}

void QuickEditWindow::tellDeleted() {
    PosMsgInfo(phrase::deletedMeanwhile);
}
