/*
 * Runs the part of an add-or-edit dialog that is the same for every kind of record: layout, keys,
 * saving and what follows. Saving calls the derived dialog, which checks its fields and is
 * expected to write through store(); only after a success does the notice appear and the window
 * close or empty itself. The mode decides between those two and also prepares the reader of the
 * record.
 */
#include "controls/edit_dialog.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "controls/form_style.h"
#include "core/codes.h"
#include "core/connection.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

EditFrame::EditFrame(const QString& name, const QString& title) : Window(name, title) {
    m_continueAdding->hide();
}

void EditFrame::offerContinuing(bool ticked) {
    m_continueAdding->show();
    m_continueAdding->setChecked(ticked);
}

void EditFrame::setFields(const Item& fields, const Item& ownButton) {
    bindKey(Qt::Key_F2, btnSave);
    m_continueAdding->setFocusPolicy(Qt::ClickFocus); // Enter in the last field goes straight to the save button
    setBody(Column{card(fields), Row{hint("『 *는 필수입력』"), Stretch{}, m_continueAdding, Space(8), btnSave,
                                     ownButton, makeCloseButton("btnClose", "닫기 &C")}});
}

void EditFrame::setMode(EditMode mode) {
    m_mode = mode;
    startRecord(mode);
}

void EditFrame::onLoad() {
    InitFormStyle(this);
    NewRec();
}

void EditFrame::save() {
    // On failure the dialog stays open with its entries as they are.
    if (!saveAndReport())
        return;
    ShowFloatingNotice(phrase::saved);
    if (m_mode == EditMode::Add && m_continueAdding->isChecked())
        NewRec();
    else
        close();
}

bool EditFrame::store(const std::function<bool()>& write) {
    // Stays empty if the work below never reaches its assignment, which then counts as a failure
    // just like a missing row.
    std::optional<Saved> saved;
    execInParts([&] { saved = saveAsRead(write); });
    if (!saved || saved == Saved::NotFound)
        MsgInfo(phrase::notSaved);
    // Any other result also gives false, but without a message from here.
    return saved == Saved::Written;
}

bool EditFrame::refuseTakenCode(const db::Sql& table, const db::Value& code) {
    const bool taken = ExistsWhere(table, "code", code);
    if (taken)
        MsgInfo("『" + code.text() + "』는 이미 존재하는 코드입니다.");
    return taken;
}

QPushButton* EditFrame::makePostalCodeButton(HCText* postalCode, const QList<HCText*>& address, QWidget* next,
                                             std::function<void()> search) {
    QPushButton* button = makeButton("btnZipcode", {}, std::move(search));
    button->setFixedSize(32, fieldHeight);
    button->setToolTip("주소 검색");
    button->setFocusPolicy(Qt::ClickFocus);

    // A changed code makes the old address wrong. Code that fills in both should therefore write
    // the address last.
    on(postalCode, &HCText::Change, [address] {
        for (HCText* part : address)
            part->reset();
    });
    onKey(postalCode, Qt::Key_Return, [=] {
        // Decided before the click, since the search may fill in the address; the focus then still
        // goes to its last part, for the details.
        const bool wantsAddress = !postalCode->Text().isEmpty() && address.first()->Text().isEmpty();
        if (wantsAddress)
            button->click();
        SafeSetFocus(wantsAddress ? address.last() : next);
    });
    return button;
}
