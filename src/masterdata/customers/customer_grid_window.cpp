/*
 * Connects a grid of partners with the edit dialog. dialogFor hands the dialog SyncUpdateCust as
 * its callback, and the derived window supplies the kind and the cells that the callback needs.
 */
#include "masterdata/customers/customer_grid_window.h"

#include "common/messages.h"
#include "common/phrases.h"
#include "grid/editing.h"
#include "masterdata/customers/customer_dialog.h"

void CustomerGridWindow::SyncUpdateCust(const Customer& customer, EditMode mode) {
    if (customer.kind == shownKind())
        syncRow(mode, cellsOf(customer));
    else if (mode == EditMode::Edit)
        DeleteSpreadRow(*spList, {.notify = false});
}

QCheckBox* CustomerGridWindow::makeNameSwitch(const QString& caption) {
    auto* box = make<QCheckBox>("chkViewCName", caption);
    on(box, &QCheckBox::toggled, [this](bool ticked) { showTradeNames(ticked); });
    return box;
}

void CustomerGridWindow::showTradeNames(bool shown) {
    const int coming = shown ? TradeName : ShortName;
    const int going = shown ? ShortName : TradeName;
    // Copied while the old column still shows, because Qt reports a width of 0 for a hidden one.
    spList->setColumnWidth(coming, spList->columnWidth(going));
    spList->setColumnHidden(coming, false);
    spList->setColumnHidden(going, true);
}

EditFrame& CustomerGridWindow::dialogFor(EditMode mode, const QString& code) {
    auto& dialog = ui::window<FrmCust_save>();
    dialog.SetFormMode(mode, shownKind(), std::bind_front(&CustomerGridWindow::SyncUpdateCust, this), code);
    return dialog;
}

void CustomerGridWindow::edit() {
    const std::optional<QString> code = codeToEdit();
    if (!code)
        return;
    // Asked before the dialog is set up; updateCustomer asks again when saving.
    if (belongsToAnotherOffice(*code))
        MsgInfo(phrase::mayNotEdit);
    else
        showEditor(dialogFor(EditMode::Edit, *code));
}
