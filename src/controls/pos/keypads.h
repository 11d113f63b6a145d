// Number keys on the screen, for a till without a keyboard.
#pragma once

#include "controls/pos/pos_window.h"
#include "controls/text_box.h"

#include <QPointer>

// From now on a click in the field opens the keypad under it, in a shop whose option 판매키패드 is "0".
void offerKeyPad(HCText* field);

// The four by four keys that both pads have.
class KeyPadWindow : public PosWindow {
protected:
    KeyPadWindow(const QString& name, const QString& title, Frame frame);

    // The pads differ in one key, the second of the right column.
    void setKeys(QPushButton* ownKey);

    virtual void append(const QString& characters) = 0;
    virtual void backspace() = 0;
};

// Edits the text of one field, key by key. When it closes, a number gets the format of amounts.
class fPKeyPad : public KeyPadWindow {
public:
    fPKeyPad();

    void SetFormMode(HCText* field);

protected:
    void append(const QString& characters) override;
    void backspace() override;
    bool previewKey(QKeyEvent& key) override;
    void onClose() override;

private:
    QPointer<HCText> m_field;
    InputType m_fieldType = InputType::Any;
};

// Types into whichever control has the focus, which it never takes itself. Show it with open().
class FrmNumber : public KeyPadWindow {
public:
    FrmNumber();

protected:
    void append(const QString& characters) override;
    void backspace() override;
};
