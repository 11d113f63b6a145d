// The frame of the till's short forms for a new or changed customer or product.
#pragma once

#include "controls/edit_dialog.h"
#include "controls/pos/pos_window.h"
#include "controls/read_record.h"
#include "controls/text_box.h"

#include <QMap>

// The till's boxes for another PC's change. Its box gives 예 the focus whatever the default, and a cashier answers
// with Space, so there 예 keeps the other PC's change.
extern const ChangeBoxes tillBoxes;

class QuickEditWindow : public PosWindow {
public:
    HCText* htField(int index) const { return m_fields.value(index); }
    EditMode mode() const { return m_mode; }

protected:
    // `subject` starts the title: "거래처".
    QuickEditWindow(const QString& name, const QString& subject);

    HCText* makeField(int index, const TextFormat& format);
    QString textOf(int index) const { return htField(index)->Text().trimmed(); }
    // The form above the save and close buttons.
    void layOut(const ui::Item& form);

    // In edit mode a save then fails until the form has read the record to edit.
    void setMode(EditMode mode);

    // True closes the window. What it throws is shown, and the window stays as it is.
    virtual bool save() = 0;

private:
    // Starts the form's read record for the mode (ReadRecord::startFor).
    virtual void startRecord(EditMode mode) = 0;
    void showMode();

    QString m_subject;
    EditMode m_mode = EditMode::Add;
    QMap<int, HCText*> m_fields;
};
