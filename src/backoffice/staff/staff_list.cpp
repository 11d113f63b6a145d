/*
 * Runs two sheets side by side: the staff in spList and the menu rights in m_rights. Moving to
 * another member reloads the rights through RefreshRights, which notes the member in
 * m_rightsOwner; rights are written for that member and not for whatever row is active by then. A
 * click, Space or an activated row goes through ToggleRight to setRights, which stores the change
 * and repaints the rows. Adding and editing happen in FrmStaff_save, which calls Refresh_Sheet
 * back.
 */
#include "backoffice/staff/staff_list.h"

#include "backoffice/staff/staff_dialog.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/windows.h"
#include "core/connection.h"
#include "grid/design.h"
#include "platform/sheet/cell_painting.h"
#include "platform/ui/input.h"

#include <QPainter>

using namespace ui;

namespace {

// Sheet columns count from 1, and the order must match the columns given to m_rights in the
// constructor.
enum RightsColumn { Granted = 1, MenuName, MenuId };

// A column of spList, not of the rights: code, office, then the name.
constexpr int nameColumn = 3;
constexpr QColor grantedColor(224, 255, 224);

} // namespace

FrmStaff_admin::FrmStaff_admin() : ListWindow("FrmStaff_admin", "사용자(직원) 관리", {960, 560}) {
    setColumns(*spList, {
                            {"코드", 4.25, ColumnKind::Integer, "code", Centred},
                            {"사업장명", 13.5, ColumnKind::Text, "tname", Stretched},
                            {"성명", 10.33, ColumnKind::Text, "name"},
                            {"휴대폰번호", 13, ColumnKind::Text, "hno"},
                            {"ID", 10.08, ColumnKind::Text, "id"},
                            {"암호", 10},
                        });
    // Striping is off because showRight colours each row by whether the right is granted.
    CommonSpreadDesign(*m_rights, {.rowSelection = false, .striped = false});
    setColumns(*m_rights, {
                              {"허용", 4.12, ColumnKind::Check},
                              {"메뉴명", 22.25, ColumnKind::Text, "menuname", Stretched},
                              {"CODE", 18, ColumnKind::Text, "menuid"},
                          });
    // Column 2 is MenuName. Only the painting drops the mark: a stored "Sales(&S)" appears as
    // "Sales(S)", while the cell's text keeps it.
    m_rights->setCellPainter(2, [this](QPainter& painter, const QRect& cell, int row) {
        const CellStyle style = m_rights->cellStyle(row, 2);
        painter.setFont(style.font(font()));
        // The stored name is the menu's caption, with the mark of its access key.
        paintCellText(painter, cell, m_rights->text(row, 2).remove('&'), style);
    });
    setList(Row{Stretch{}, makeAddButton([this] { openDialog(EditMode::Add); }), makeEditButton([this] { edit(); }),
                makeDeleteButton([this] { remove(); }), makeCloseButton()},
            Row{grow(spList, 4), grow(Column{m_allRights, m_rights}, 3)});
    connectRights();
}

void FrmStaff_admin::onLoad() {
    LimitFormMinSize(*this);
    ListWindow::onLoad();
    Refresh_Sheet();
}

void FrmStaff_admin::Refresh_Sheet() {
    fillList(staffListQuery());
    spList->setActiveCell(spList->activeRow(), nameColumn);
    // Called outright because the same member may still be active after a reload, and then
    // followActiveRow would see no reason to read the rights again.
    RefreshRights();
}

// Gives 0 when no row is active, which the rights code takes as nobody.
int FrmStaff_admin::GetSelCode() const {
    return spList->activeRow() > 0 ? int(spList->number(spList->activeRow(), 1)) : 0;
}

// The callback reloads the list after a change in the dialog. Only adding offers to go on with
// another entry.
void FrmStaff_admin::openDialog(EditMode mode, int code) {
    auto& dialog = ui::window<FrmStaff_save>();
    dialog.SetFormMode(
        mode, [this](const Staff&, EditMode) { Refresh_Sheet(); }, code);
    if (mode == EditMode::Add)
        dialog.offerContinuing();
    showEditor(dialog);
}

// Turns the user away before the dialog opens; the dialog and updateStaff make the same check
// again at the save.
void FrmStaff_admin::edit() {
    if (!codeToEdit())
        return;
    if (GetSelCode() == adminStaffCode && !IsAdminUser()) // whoever edits it may set its password
        MsgInfo(phrase::mayNotEdit);
    else
        openDialog(EditMode::Edit, GetSelCode());
}

void FrmStaff_admin::remove() {
    if (!codeToDelete())
        return;
    // Read before the deletion, as the active row stands for somebody else afterwards.
    const int code = GetSelCode();
    if (code == adminStaffCode)
        return refuseDeletingSystemRecord();

    // Another member, or nobody, is active once the row is gone, so the rights on show have to
    // follow.
    if (deleteActiveRow({staffUsages, "scode", code, [code] { return deleteStaff(code); }}))
        RefreshRights();
}

void FrmStaff_admin::connectRights() {
    const auto followActiveRow = [this] {
        // Moving sideways within a row keeps the code, so the rights are not read again for it.
        if (GetSelCode() != m_rightsOwner)
            RefreshRights();
    };
    on(spList, &Sheet::activeCellChanged, followActiveRow);
    // Sorting can put another member in the active row without the active cell moving.
    on(spList, &Sheet::sorted, followActiveRow);

    onKey(spList, Qt::Key_Right, [this] {
        if (m_rights->rowCount() > 0)
            SafeSetFocus(m_rights);
    });
    onKey(m_rights, Qt::Key_Left, [this] { SafeSetFocus(spList); });
    onKey(m_rights, Qt::Key_Space, [this] { ToggleRight(m_rights->activeRow()); });
    on(m_rights, &Sheet::rowActivated, [this](int row) { ToggleRight(row); });
    // A plain click toggles in the check column only; elsewhere it just selects, so browsing the
    // menu names changes nothing.
    on(m_rights, &Sheet::cellClicked, [this](int row, int column) {
        if (column == Granted)
            ToggleRight(row);
    });
    // Covers the rows shown at the moment. As clicked ignores setChecked, RefreshRights can untick
    // the box without taking rights away.
    on(m_allRights, &QCheckBox::clicked, [this](bool granted) { setRights(m_rights->shownRows(), granted); });
}

void FrmStaff_admin::RefreshRights() {
    m_rightsOwner = GetSelCode();
    m_allRights->setChecked(false);
    // Only the administrator may use the box, and not on its own row, whose rights are fixed.
    m_allRights->setEnabled(g_nStaffCode == adminStaffCode && m_rightsOwner > adminStaffCode);
    fillSheet(*m_rights, rowsOrNone(menuRightsQuery(m_rightsOwner)),
              [this](int row, const db::Row& record) { showRight(row, record["granted"].integer() != 0); });
}

void FrmStaff_admin::ToggleRight(int row) {
    // No row or no member: nothing to toggle, and no message either.
    if (row <= 0 || m_rightsOwner == 0)
        return;
    if (m_rightsOwner == adminStaffCode)
        MsgInfo("관리자의 메뉴 사용권한은 수정할 수 없습니다.");
    else if (g_nStaffCode != adminStaffCode)
        MsgInfo("관리자만 권한을 수정할 수 있습니다.");
    else
        setRights({row}, !m_rights->isChecked(row, Granted));
}

// The rows are repainted in place after a success, which spares a reload. After a failure or a
// refusal the rights are read again, so the ticks go back to what is stored.
void FrmStaff_admin::setRights(const std::vector<int>& rows, bool granted) {
    QStringList menuIds;
    for (const int row : rows)
        menuIds << m_rights->text(row, MenuId);
    // setMenuRights reports a refusal through this variable, while the result of execTogether
    // stands for the work as a whole; both have to be true.
    bool changed = false;
    if (!execTogether([&] { changed = setMenuRights(m_rightsOwner, menuIds, granted); }) || !changed)
        return RefreshRights();
    for (const int row : rows)
        showRight(row, granted);
}

void FrmStaff_admin::showRight(int row, bool granted) {
    m_rights->setChecked(row, Granted, granted);
    m_rights->formatRow(row, {.back = granted ? grantedColor : QColor(Qt::white)});
}
