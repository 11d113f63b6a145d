/*
 * Lists the offices that match the search and opens the dialog that adds or edits one. A full
 * refresh runs the query again, while a save in the dialog comes back through SyncUpdateBPlace,
 * which touches just the row concerned. The total is counted by a query of its own, so it does not
 * depend on the search.
 */
#include "backoffice/offices/office_list.h"

#include "backoffice/offices/office_dialog.h"
#include "common/windows.h"
#include "core/session.h"

using namespace ui;

namespace {

// Columns count from 1 here: the code is 1 and the trade name 2.
constexpr int tradeNameColumn = 2;

// The seven values must stay in the order of the columns set in the constructor. The address is
// passed separately so that the caller decides what text goes there.
std::vector<CellValue> cellsOf(const Office& office, const QString& address) {
    return {office.code, office.tradeName, office.businessNumber, office.representative, office.contact(),
            address,     office.memo};
}

GridReport report() {
    return {.title = "사업장 목록", .headLeft = g_sOfficeName, .orientation = QPageLayout::Portrait};
}

} // namespace

FrmOffice_admin::FrmOffice_admin() : ListWindow("FrmOffice_admin", "사업장(지점) 관리", {860, 560}) {
    setColumns(*spList, {
                            {"코드", 5, ColumnKind::Integer, {}, Centred},
                            {"상호", 16},
                            {"사업자번호", 13, ColumnKind::Code},
                            {"대표자", 8},
                            {"연락처", 13},
                            {"주소", 28, ColumnKind::Text, {}, Stretched},
                            {"메모", 12},
                        });
    setList(Column{
        Row{"전체 자료수:", m_count, Stretch{}, makePrintButton(report), makeExcelButton(), makeHelpButton(),
            makeCloseButton()},
        Row{grow(m_search), makeQueryButton(), makeAddButton([this] { openDialog(EditMode::Add); }),
            makeEditButton([this] { edit(); }), makeDeleteButton([this] { remove(); })},
    });
}

void FrmOffice_admin::onLoad() {
    LimitFormMinSize(*this);
    ListWindow::onLoad();
    DispRecCount();
    Refresh_Sheet();
}

void FrmOffice_admin::Refresh_Sheet() {
    fillList(officeListQuery(m_search->condition()), [this](int row, const db::Row& record) {
        const Office office = officeOf(record);
        spList->setRow(row, cellsOf(office, office.address));
    });
    // Keeps the row that is active after filling and moves only the column, to the trade name.
    spList->setActiveCell(spList->activeRow(), tradeNameColumn);
    noticeIfEmpty();
}

void FrmOffice_admin::SyncUpdateBPlace(const Office& office, EditMode mode) {
    syncRow(mode, cellsOf(office, office.address + ' ' + office.detailAddress));
    DispRecCount();
}

void FrmOffice_admin::DispRecCount() {
    m_count->setNum(officeCount());
}

void FrmOffice_admin::openDialog(EditMode mode, const QString& code) {
    auto& dialog = ui::window<FrmOffice_save>();
    // Binds this window and leaves the office and the mode for the dialog to supply.
    dialog.SetFormMode(mode, std::bind_front(&FrmOffice_admin::SyncUpdateBPlace, this), code);
    if (mode == EditMode::Add)
        dialog.offerContinuing();
    showEditor(dialog);
}

void FrmOffice_admin::edit() {
    // Without a code to edit, no dialog opens.
    if (const auto code = codeToEdit())
        openDialog(EditMode::Edit, *code);
}

void FrmOffice_admin::remove() {
    const auto chosen = codeToDelete();
    if (!chosen)
        return;
    const int code = chosen->toInt();
    // Checked before deleteActiveRow so that the user gets the message for system records.
    // deleteOffice refuses the head office too, but can only answer false.
    if (code == headOfficeCode)
        return refuseDeletingSystemRecord();

    // The usages and their column are handed over with the deletion itself, and the total is
    // counted again only if the row went.
    if (deleteActiveRow({officeUsages, "ocode", code, [code] { return deleteOffice(code); }, notDeletedText}))
        DispRecCount();
}
