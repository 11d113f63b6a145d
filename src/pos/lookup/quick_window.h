// The frame of the till's short forms for a new or changed customer or product.
#pragma once

#include "controls/edit_dialog.h"
#include "controls/read_record.h"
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

    // ::saveAsRead with the touch screen's questions. `record` becomes the stored one that the user writes over or
    // keeps, and `show` shows a kept one.
    template <class Record>
    static bool saveAsRead(ReadRecord<Record>& read, Record& record, const std::function<SinceRead()>& write,
                           const std::function<void()>& show) {
        return ::saveAsRead({.write = write,
                             .writeOver = askToWriteOver,
                             .tellDeleted = tellDeleted,
                             .takeStored = [&](bool shown) {
                                 record = read.takeStored();
                                 if (shown)
                                     show();
                             }});
    }

private:
    static bool askToWriteOver();
    static void tellDeleted();

    QString m_subject;
    EditMode m_mode = EditMode::Add;
    QMap<int, HCText*> m_fields;
};
