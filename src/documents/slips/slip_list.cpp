/*
 * Lists the purchase or sales slips that match the controls above the grid, and adds, edits and
 * deletes them. SetFormMode must choose the side first; it sets the captions and runs the first
 * query through Refresh_Sheet, which gets its conditions from filter(). Editing happens in
 * frmTrade_Detail, which calls back into SyncUpdateTrade as it stores, so that one row is brought
 * up to date without reading the whole list again.
 */
#include "documents/slips/slip_list.h"

#include "common/choices.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/windows.h"
#include "controls/form_style.h"
#include "core/connection.h"
#include "core/options.h"
#include "core/session.h"
#include "core/trades.h"
#include "documents/imports/purchase_import_window.h"
#include "documents/slips/slip_editor.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "grid/totals.h"

using namespace ui;

namespace {

// Column positions counted from 1 in the order given to setColumns: Count is 6 and Unpaid is 11.
// Moving or inserting a column there means changing these as well.
enum { Code = 1, CustomerName = 5, Count, Paid = 10, Unpaid };

GridReport report() {
    return {.headLeft = g_sOfficeName, .margins = {.left = 0.3, .right = 0.2}, .pageLine = false};
}

} // namespace

frmTrade_Mst::frmTrade_Mst() : ListWindow("frmTrade_Mst", "매입등록관리", {1010, 610}) {
    // The field names serve twice: SyncUpdateTrade also looks up a single slip's values by them,
    // so slipRowQuery has to deliver the same names, hidden columns included.
    setColumns(*spList, {
                            {"코드", 13, ColumnKind::Code, "code"},
                            {"일자", 11, ColumnKind::Code, "dealdate"},
                            {"시간", 8.5, ColumnKind::Code, "dealtime"},
                            {"포스No", 7, ColumnKind::Code, "posno"},
                            {"거래처명", 14.5, ColumnKind::Text, "tname", Stretched},
                            {"건수", 7, ColumnKind::Quantity, "cnt", Summed},
                            {"공급가", 10, ColumnKind::Amount, "supply"},
                            {"부가세", 9, ColumnKind::Amount, "vat"},
                            {"총액", 12, ColumnKind::Amount, "total", Summed},
                            {"지불금", 12, ColumnKind::Amount, "collect", Summed},
                            {"미불금", 11, ColumnKind::Amount, "unpaid", Summed},
                            {"비고", 14.83, ColumnKind::Text, "bigo", Hidden},
                            {"거래처c", 8, ColumnKind::Code, "ccode", Hidden},
                        });
    SetColNumber(*spList, Count, 0);
    InitSumSpread(*m_totals, *spList, CustomerName);
    SetColNumber(*spList, Paid, 0);
    SetColNumber(*spList, Unpaid, 0);

    m_customer->bAddNew = true;
    m_office->AutoShowItem = m_searchIn->AutoShowItem = false;
    m_office->setMinimumWidth(90);
    m_office->setMaximumWidth(200);
    m_word->setMinimumWidth(90);
    setList(
        Column{
            Row{"기  간 :", m_period, "거래처 :", sized(m_customer, 200), Stretch{}, m_import, makePrintButton(report),
                makeExcelButton(), makeCloseButton()},
            Row{"사업장 :", grow(m_office), "검색(F3) :", m_searchIn, grow(m_word), m_walkInOnly, m_withReturned,
                makeQueryButton(), makeAddButton([this] { openEditor(EditMode::Add); }),
                makeEditButton([this] { openEditor(EditMode::Edit); }),
                makeDeleteButton([this] { DeleteSelectedTrade(); })},
        },
        Column{grow(spList), m_totals}.spacing(2));

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(m_period); });
    // The clicked signal comes from the user's click and not from setChecked, so code can set the
    // box without starting a query.
    on(m_withReturned, &QCheckBox::clicked, [this] { Refresh_Sheet(); });
}

void frmTrade_Mst::onLoad() {
    InitFormStyle(this);
    LimitFormMinSize(*this);
    // An administrator chooses among the offices or takes them all together; other users get just
    // their own.
    FillComboFromTable(m_office, IsAdminUser() ? everyOffice(AllEntry::With) : ownOffice());
    m_office->setListIndex(0);
    m_searchIn->setListIndex(0);
}

void frmTrade_Mst::onActivate() {
    // An empty list has no row to work on, so the focus is left where it is.
    if (spList->rowCount() > 0)
        SafeSetFocus(spList);
}

void frmTrade_Mst::SetFormMode(TradeKind eMode) {
    m_kind = eMode;
    const bool isSale = eMode == TradeKind::Sale;
    setWindowTitle(isSale ? "매출등록관리" : "매입등록관리");
    spList->setCaption(Paid, isSale ? "입금" : "출금");
    spList->setCaption(Unpaid, isSale ? "미수금" : "미불금");
    m_customer->FindName({});
    m_customer->FilterVal = static_cast<int>(eMode);
    m_walkInOnly->setVisible(isSale);
    m_withReturned->setVisible(isSale);
    // The import is offered for purchases alone, and only where the shared option is switched on.
    m_import->setVisible(!isSale && GetOption("pellacor", {}, OptionScope::Common) == "YES");
    // Comes last, because the query depends on the side and on the customer box, which was emptied
    // above.
    Refresh_Sheet();
}

SlipFilter frmTrade_Mst::filter() const {
    const int office = CmbGetItemData(m_office, -1);
    // Office 0 stands for all offices, but only an administrator gets no limit from it. An
    // administrator who picks office 3 is limited to 3, and for other users the chosen number
    // always goes into the filter.
    const bool unlimited = IsAdminUser() && office == 0;
    return {.period = m_period->period(),
            .office = unlimited ? std::nullopt : std::optional(office),
            .customer = m_customer->code(),
            .walkInOnly = m_walkInOnly->isChecked(),
            .withReturned = m_withReturned->isChecked(),
            .searchIn = static_cast<SlipSearch>(m_searchIn->ListIndex()),
            .word = m_word->Text()};
}

void frmTrade_Mst::Refresh_Sheet() {
    fillList([this] { return readSlipList(m_kind, filter()); },
             [this](int row, const db::Row& slip) {
                 // Slips with returned goods are shown in red; the mark comes with the query and
                 // has no column of its own.
                 if (slip["returned"].integer())
                     spList->formatRow(row, {.fore = Qt::red});
             });
    // Starts on the first row, since editing and deleting take the slip of the active one.
    spList->setActiveCell(1, Code);
    noticeIfEmpty();
}

void frmTrade_Mst::SyncUpdateTrade(EditMode eUpdateMode, const QString& SCODE) {
    const std::optional<db::Recordset> found = OpenRecordset(slipRowQuery(m_kind, SCODE));
    // A new slip gets its row even so: the edits that follow rewrite the active one.
    if (eUpdateMode == EditMode::Add)
        syncRow(eUpdateMode, {SCODE});
    // The slip cannot be read, so the row stays as it is; one just added keeps its code alone.
    if (!found || found->isEmpty())
        return;

    std::vector<CellValue> values;
    // Collects the values in column order, because syncRow receives them without names.
    for (int column = 1; column <= spList->columnCount(); ++column) {
        const db::Value value = (*found)[0][spList->columnRole(column).field];
        values.push_back(value.isNull() ? CellValue(0) : CellValue(value)); // the sums of no lines
    }
    syncRow(EditMode::Edit, std::move(values));
}

void frmTrade_Mst::openEditor(EditMode mode) {
    // Without rows there is no code to open; adding needs none and goes on.
    if (mode == EditMode::Edit && spList->rowCount() == 0)
        return;
    auto& editor = ui::window<frmTrade_Detail>();
    // The active row's code is passed for a new slip too, but SetFormMode uses it in edit mode
    // only. The callback holds a plain pointer to this list, which must therefore exist for as
    // long as the editor can report.
    editor.SetFormMode(mode, m_kind, GetSpreadText(*spList, Code),
                       std::bind_front(&frmTrade_Mst::SyncUpdateTrade, this));
    ShowModal(editor, this);
}

void frmTrade_Mst::DeleteSelectedTrade() {
    const std::optional<QString> code = codeToDelete();
    const QString side = m_kind == TradeKind::Sale ? "매출" : "매입";
    // Asks only when there is a code, and the second button is the default, so that a hasty Enter
    // does not delete the slip with all its lines.
    if (!code || !MsgYesNo("삭제시 모든 내역이 한꺼번에 삭제 됩니다.\r\n현재 " + side + "자료를 삭제하시겠습니까?     ",
                           side + " 삭제", DefaultButton::Second))
        return;
    // The row leaves the grid only after the slip has been deleted from the database; after a
    // failure it stays.
    if (DeleteTradeAndRestock(m_kind, *code))
        DeleteSpreadRow(*spList);
    else
        MsgInfo("삭제도중 오류가 발생하였습니다.");
}

void frmTrade_Mst::openImport() {
    auto& importer = reloaded<FrmTool_BatchSale>();
    // The form is set up before it is brought to the front, so that it does not appear unprepared.
    importer.InitForm();
    FormFocus(importer);
}
