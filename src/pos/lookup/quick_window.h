// The frame of the till's short forms for a new or changed customer or product.
#pragma once

#include "controls/edit_dialog.h"
#include "controls/pos/pos_window.h"
#include "controls/text_box.h"

#include <QMap>

class QuickEditWindow : public PosWindow {
public:
    HCText* htField(int index) const { return m_fields.value(index); }

protected:
    // `subject` starts the title: "거래처".
    QuickEditWindow(const QString& name, const QString& subject);

    HCText* makeField(int index, const TextFormat& format);
    QString textOf(int index) const { return htField(index)->Text().trimmed(); }
    // The form above the save and close buttons.
    void layOut(const ui::Item& form);

    EditMode mode() const { return m_mode; }
    void setMode(EditMode mode);

    // True closes the window. What it throws is shown, and the window stays as it is.
    virtual bool save() = 0;

private:
    QString m_subject;
    EditMode m_mode = EditMode::Add;
    QMap<int, HCText*> m_fields;
};
