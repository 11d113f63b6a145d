/*
 * Lists reservations of one kind by period and customer and keeps the code and date of the one
 * chosen. The caller sets the kind through DoReport, shows the window and reads the result after
 * it closes. The tick for converted reservations is a stored setting, read in DoReport and written
 * on a click.
 */
#include "documents/reservations/reservation_search.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "controls/form_style.h"
#include "core/options.h"
#include "documents/reservations/reservation_store.h"
#include "grid/design.h"
#include "grid/totals.h"

using namespace ui;

namespace {

// Column numbers count from 1 in the order given to setColumns, with the memo as the unnamed 9. A
// column added or moved there shifts these too.
enum { Date = 1, Vat = 6, Total, Count, Code = 10 };

} // namespace

FrmEsti_sel::FrmEsti_sel() : ListWindow("FrmEsti_sel", "매입내역 검색", {880, 460}, Kind::Sizable) {
    setColumns(*spList, {
                            {"일자", 11, ColumnKind::Code, "orddate"},
                            {"시간", 8.5, ColumnKind::Code, "ordtime"},
                            {"포스No", 7},
                            {"거래처명", 17.62, ColumnKind::Text, "cname"},
                            {"공급가", 12, ColumnKind::Price, "tprice"},
                            {"부가세", 10, ColumnKind::Price, "tax"},
                            {"총액", 12, ColumnKind::Price, "total", Summed},
                            {"건수", 5.37, ColumnKind::Quantity, "cnt", Summed},
                            {"비고", 16, ColumnKind::Text, "bigo", Stretched},
                            {"code", 13, ColumnKind::Code, "code", Hidden},
                        });
    SetColNumber(*spList, Count, 0);
    InitSumSpread(*m_totals, *spList, Vat);
    SetColNumber(*m_totals, Total, g_nAmtDec);

    setList(Column{Row{"검색기간:", m_period, Space(8), "거래처:", sized(m_customer, 240), Stretch{}},
                   Row{m_withConverted, Stretch{}, makeKeyedButton("btnFind", "검색", Qt::Key_F5, [this] { query(); }),
                       makeButton("btnSel", "선택 &S", [this] { choose(); }), makeCloseButton()}},
            Column{grow(spList), m_totals}.spacing(2));

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(m_period); });
    on(spList, &Sheet::rowActivated, [this](int row) {
        if (row > 0)
            choose();
    });
    // Qt emits clicked for the user's action but not for setChecked, so DoReport can set the box
    // without writing the setting back or querying twice.
    on(m_withConverted, &QCheckBox::clicked, [this](bool checked) {
        showsConverted.write(checked);
        Refresh_Sheet();
    });
}

void FrmEsti_sel::onLoad() {
    InitFormStyle(this);
    m_period->ThisMonth();
}

void FrmEsti_sel::onActivate() {
    if (spList->rowCount() > 0)
        SafeSetFocus(spList);
}

// The kind, customer filter and tick must be set before the query, which reads them. With the box
// clear, this method starts no query and leaves that to the search button or F5.
void FrmEsti_sel::DoReport(TradeKind kind) {
    m_kind = kind;
    setWindowTitle(kind == TradeKind::Sale ? "수주검색" : "발주검색");
    m_customer->FilterVal = static_cast<int>(kind);
    m_withConverted->setChecked(showsConverted.read());
    if (m_withConverted->isChecked())
        Refresh_Sheet();
}

void FrmEsti_sel::Refresh_Sheet() {
    fillList([this] {
        return readReservationList({m_kind, m_period->period(), m_customer->code(), m_withConverted->isChecked()});
    });
    spList->setActiveRow(1);
    noticeIfEmpty();
}

// The code comes from the hidden last column of the active row. Both values are taken before
// close(), since the caller reads them once the modal window returns.
void FrmEsti_sel::choose() {
    if (spList->activeRow() < 1)
        return MsgInfo(phrase::chooseFromList);
    m_result = GetSpreadText(*spList, Code);
    m_date = GetSpreadText(*spList, Date);
    close();
}
