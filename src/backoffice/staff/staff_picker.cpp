/*
 * Lists staff members and hands the chosen one back through g_sFindName and g_vntFindCode.
 * FindUserInListOrAdd puts the name into the search box, refreshes the list and leaves the rest to
 * takeChoice; a row activated in the window goes through ChooseRow, which fills both globals and
 * closes.
 */
#include "backoffice/staff/staff_picker.h"

#include "backoffice/staff/staff_dialog.h"
#include "common/windows.h"
#include "controls/form_style.h"
#include "core/query_builders.h"
#include "grid/find_result.h"
#include "grid/form_ini.h"
#include "platform/ui/input.h"

using namespace ui;

FrmStaff_sel::FrmStaff_sel() : ListWindow("FrmStaff_sel", "담당자 검색", {380, 500}, Kind::Sizable) {
    // The first two columns must stay where ColCode and ColName expect them, since ChooseRow and
    // takeChoice read the cells by those numbers.
    setColumns(*spList, {
                            {"코드", 6, ColumnKind::Integer, "code", Centred},
                            {"성명", 16, ColumnKind::Text, "name", Stretched},
                            {"직위", 12.5, ColumnKind::Text, "grade"},
                            {"ID", 8, ColumnKind::Text, "id", Hidden},
                            {"암호", 8, ColumnKind::Text, {}, Hidden},
                        });
    setList(Row{grow(txtInput), makeAddButton([this] { add(); }), makeCloseButton()});
    onKey(txtInput, Qt::Key_Return, [this] { query(); });
    on(spList, &Sheet::rowActivated, [this](int row) { ChooseRow(row); });
}

void FrmStaff_sel::onLoad() {
    LimitFormMinSize(*this);
    InitFormStyle(this);
    rememberLayout(*this, {.positionOnly = true});
    query();
}

void FrmStaff_sel::Refresh_Sheet() {
    fillList(staffPickQuery(equalsUnlessEmpty("name", txtInput->Text())));
    spList->setActiveCell(spList->activeRow(), ColName);
}

void FrmStaff_sel::add() {
    auto& dialog = ui::window<FrmStaff_save>();
    // A member added here appears in the list only if the name fits the search box, because
    // Refresh_Sheet applies the search again.
    dialog.SetFormMode(EditMode::Add, [this](const Staff&, EditMode) { Refresh_Sheet(); });
    dialog.offerContinuing();
    showEditor(dialog);
}

void FrmStaff_sel::ChooseRow(int row) {
    // Rows count from 1, so anything lower is no staff member and leaves the earlier choice
    // untouched.
    if (row <= 0)
        return;
    g_sFindName = spList->text(row, ColName);
    g_vntFindCode = spList->text(row, ColCode);
    SelectGridRow(*spList);
    close();
}

std::optional<CodeName> FindUserInListOrAdd(const QString& name) {
    auto& picker = ui::window<FrmStaff_sel>();
    // The text must be set before the refresh, which takes its condition from this box.
    picker.txtInput->setText(name);
    picker.Refresh_Sheet();
    return takeChoice(picker, *picker.spList, FrmStaff_sel::ColCode, FrmStaff_sel::ColName);
}
