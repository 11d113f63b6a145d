// The frame of the back office's add-and-edit dialogs: the fields above, "계속 등록하기", F2 to save, and the steps
// that follow a save. FrmOffice_save is a short example.
#pragma once

#include "controls/read_record.h"
#include "controls/text_box.h"
#include "platform/db/sql.h"
#include "platform/ui/window.h"

#include <QCheckBox>

#include <functional>
#include <optional>
#include <vector>

// The part of EditDialog that does not depend on the kind of record.
class EditFrame : public ui::Window {
public:
    EditMode mode() const { return m_mode; }

    // Shows "계속 등록하기": while it is ticked, each save of a new record leads into the next.
    void offerContinuing(bool ticked = true);

protected:
    EditFrame(const QString& name, const QString& title);

    // Empties the fields for a new record. Loading the window does this too.
    virtual void NewRec() = 0;

    // Lays the fields out above the buttons. `ownButton` stands between saving and closing.
    void setFields(const ui::Item& fields, const ui::Item& ownButton = {});
    // In edit mode a save then fails until the record to edit has been read (showStored).
    void setMode(EditMode mode);

    // Runs `write`, which gives whether it found its row, in the save of the record as read (read_record.h). False
    // after the failure has been shown, or when the user keeps another PC's change, which the dialog then shows.
    bool store(const std::function<bool()>& write);
    // True, after saying so, when the table has a row with that code.
    static bool refuseTakenCode(const db::Sql& table, const db::Value& code);

    // The picture button `btnZipcode`, which runs `search`. A new postal code empties the address; Enter in it presses
    // the button while the address is empty, and otherwise goes on to `next`.
    QPushButton* makePostalCodeButton(HCText* postalCode, const QList<HCText*>& address, QWidget* next,
                                      std::function<void()> search);

    void onLoad() override;

    QCheckBox* const m_continueAdding = make<QCheckBox>("chkContinueAdd", "계속 등록하기(&N)");
    QPushButton* const btnSave = makeButton("btnSave", "저장 F2", [this] { save(); });

private:
    // Stores the record and tells the opener; false when nothing was stored.
    virtual bool saveAndReport() = 0;
    void save();

    virtual Saved saveAsRead(const std::function<bool()>& write) = 0;
    virtual void startRecord(EditMode mode) = 0;

    EditMode m_mode = EditMode::Add;
};

template <class Record>
class EditDialog : public EditFrame {
public:
    // How the opener hears of each saved record.
    using Sync = std::function<void(const Record&, EditMode)>;

    // The record last added, if any.
    const std::optional<Record>& AddedRec() const { return m_added; }

protected:
    using EditFrame::EditFrame;

    // Checks the fields and stores the record. Nothing when the user has been told why not.
    virtual std::optional<Record> SaveRec() = 0;

    // For SetFormMode: the mode, and how the opener hears of a save.
    void begin(EditMode mode, Sync sync) {
        setMode(mode);
        m_sync = std::move(sync);
    }

    // Reads the record to edit and shows it; `show` shows the stored one again when the user keeps another PC's
    // change to it. Nothing is shown without a record.
    std::optional<Record> showStored(typename ReadRecord<Record>::Load load, std::function<void(const Record&)> show) {
        m_show = std::move(show);
        const std::optional<Record> record = m_read.read(std::move(load));
        if (record)
            m_show(*record);
        return record;
    }

    // A text field that stands for a text or number member of the record.
    template <class Member>
    HCText* makeField(const QString& name, const TextFormat& format, Member Record::*member) {
        auto* field = make<HCText>(name, format);
        if constexpr (std::is_same_v<Member, QString>)
            m_bindings.push_back({[=](const Record& record) { field->setText(record.*member); },
                                  [=](Record& record) { record.*member = field->Text(); }});
        else
            m_bindings.push_back({[=](const Record& record) { field->setValue(record.*member); },
                                  [=](Record& record) { record.*member = static_cast<Member>(field->value()); }});
        return field;
    }

    // Both work on the fields of makeField(), in the order they were made.
    void showFields(const Record& record) {
        for (const Binding& binding : m_bindings)
            binding.show(record);
    }

    Record readFields() const {
        Record record;
        for (const Binding& binding : m_bindings)
            binding.read(record);
        return record;
    }

private:
    struct Binding {
        std::function<void(const Record&)> show;
        std::function<void(Record&)> read;
    };

    bool saveAndReport() final {
        const std::optional<Record> saved = SaveRec();
        if (saved && mode() == EditMode::Add)
            m_added = saved;
        if (saved && m_sync)
            m_sync(*saved, mode());
        return saved.has_value();
    }

    Saved saveAsRead(const std::function<bool()>& write) final { return m_read.save({.write = write, .show = m_show}); }
    void startRecord(EditMode mode) final { m_read.startFor(mode); }

    std::vector<Binding> m_bindings;
    ReadRecord<Record> m_read;
    std::function<void(const Record&)> m_show;
    Sync m_sync;
    std::optional<Record> m_added;
};
