/*
 * Shows the money slips of one direction with subtotals for each customer, and deletes the active
 * slip on F4. InitForm sets the direction, which both the query and the deletion read through
 * busiMode(). RefreshList fills the list in the chosen order and then adds the sum rows. The
 * hidden code column and the visible date together identify a slip to removeMoneySlip.
 */
#include "reports/money/money_report.h"

#include "common/messages.h"
#include "common/phrases.h"
#include "core/connection.h"
#include "core/session.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "platform/ui/input.h"
#include "reports/frame/report_columns.h"
#include "reports/money/money_slips.h"

namespace {

const QString failureText = "삭제도중 오류가 발생했습니다.";

} // namespace

FrmRPT_recv_cust::FrmRPT_recv_cust() : ReportWindow("FrmRPT_recv_cust", "업체별 입금현황") {
    using enum ColumnKind;
    setColumns(*spList, {
                            {"코드", 8, Code, "ccode", Merged},
                            {"거래처", 19.5, Text, "tname", MergedWithin},
                            {"일자", 11, Code, "dealdate", MergedWithin},
                            {"금 액", 13, Amount, "tprice", Summed},
                            {"할  인", 12, Amount, "sale", Summed},
                            {"합계액", 13, Amount, "amount", Summed},
                            {"결제정보", 27, Text, "bigo", Stretched},
                            {"구분", 8, Code, "gu", Hidden},
                            {"코드", 8, Code, "code", Hidden},
                        });
    // Merged cells and subtotals need each customer's rows to stand together, as the query orders
    // them; sorting by another column would scatter them.
    spList->setSortable(false);
    setFilterRows({periodFilter(), officeFilter(160), choicePanel(optSort), ui::Stretch{}},
                  {customerFilter("거래처:"), staffFilter(), ui::Stretch{}});
    namedInPrint = {.customer = true, .staff = true};
    ui::onKey(spList, Qt::Key_F4, thenFocusGrid([this] { deleteActiveSlip(); }));
}

void FrmRPT_recv_cust::onLoad() {
    offerOffices(IsHeadOffice());
    ReportWindow::onLoad();
}

void FrmRPT_recv_cust::InitForm(TradeKind busiMode) {
    ReportWindow::InitForm(busiMode);
    // Replaces the title given in the constructor, once the direction is known.
    setWindowTitle(busiMode == TradeKind::Sale ? "고객별 입금현황" : "업체별 출금현황");
}

void FrmRPT_recv_cust::RefreshList() {
    fillList(moneySlipsQuery(filter(), busiMode(), optSort.first()->isChecked()));
    const int name = columnOfField(*spList, "tname");
    spList->setActiveCell(spList->activeRow(), name);
    // Keyed by the code and only labelled in the name column, so two customers with the same trade
    // name keep separate subtotals.
    addTotals(name, Subtotals{.keyColumn = columnOfField(*spList, "ccode"), .labelColumn = name});
}

void FrmRPT_recv_cust::deleteActiveSlip() {
    if (!askAboutActiveRow(*spList, "선택된 내역을 삭제하시겠습니까?", "견적내역 삭제", ui::DefaultButton::Second))
        return;
    // A sum row names no slip.
    const QString code = spList->rowCount() > 0 ? GetSpreadText(*spList, columnOfField(*spList, "code")) : QString();
    if (code.isEmpty())
        return MsgWarn(failureText);

    // Stays NotFound if the removal throws, so the error shown in the handler is followed by the
    // general warning and the list is not queried again.
    Removal removal = Removal::NotFound;
    try {
        removal = removeMoneySlip(code.toInt(), GetSpreadText(*spList, columnOfField(*spList, "dealdate")), busiMode());
    } catch (const Error& error) {
        showExecFailure(error);
    }
    // A slip whose customer is gone stays deleted, and the list stays as it was until the next query.
    if (removal != Removal::Done)
        return MsgWarn(failureText);
    ShowFloatingNotice(phrase::deleted);
    Refresh_Sheet();
}
