/*
 * Lists the cash-desk records of one office and deletes the active one on F4. The constructor ties
 * each column to a query field by name and gives the kind combo the inoutgu values as item data;
 * RefreshList turns that choice into the query's condition. The hidden code column carries each
 * record's key to deleteActiveRecord.
 */
#include "reports/money/cash_report.h"

#include "common/messages.h"
#include "common/phrases.h"
#include "platform/ui/input.h"
#include "reports/frame/report_columns.h"
#include "reports/money/cash_records.h"

FrmRPT_total_hm::FrmRPT_total_hm() : ReportWindow("FrmRPT_total_hm", "기간별 시재입출금 현황") {
    using enum ColumnKind;
    setColumns(*spList, {
                            {"code", 8, Code, "code", Hidden},
                            {"일자", 12, Code, "dealdate"},
                            {"시간", 8.62, Code, "dealtime"},
                            {"POS", 6.37, Code, "posno"},
                            {"scode", 8, Code, "scode", Hidden},
                            {"담당자", 12.62, Text, "name"},
                            {"시재구분", 10, Code, "kind"},
                            {"금액", 14.37, Amount, "inout10"},
                            {"비고", 40.25, Text, "bigo", Stretched},
                        });
    cmbHaveMoney->AddItem("전체");
    cmbHaveMoney->AddItem("시재입금", "1");
    cmbHaveMoney->AddItem("시재출금", "2");
    cmbHaveMoney->AddItem("마감(최초)", "0");
    cmbHaveMoney->AddItem("마감(최종)", "3");
    cmbHaveMoney->setListIndex(rememberedChoice("시재조회", cmbHaveMoney->count()));

    setFilterRows({periodFilter(), timeFilter(), ui::Stretch{}, ui::hint("[F4 시재내역 삭제]")},
                  {officeFilter(160), ui::Row{"시재구분:", cmbHaveMoney}.spacing(4), staffFilter(), ui::Stretch{}});
    ui::onKey(spList, Qt::Key_F4, [this] { deleteActiveRecord(); });
}

void FrmRPT_total_hm::onLoad() {
    FillComboFromTable(cmbOffice, everyOffice());
    // The query matches exactly one office, so one is chosen before the base class goes on
    // loading.
    cmbOffice->setListIndex(0);
    ReportWindow::onLoad();
}

void FrmRPT_total_hm::RefreshList() {
    // The index is tested, not the data, because 0 is itself a kind: index 3 carries "0" and asks
    // for CashEvent(0), while index 0 asks for all kinds.
    const bool oneKind = cmbHaveMoney->ListIndex() > 0;
    fillList(cashRecordsQuery(filter(), oneKind ? std::optional(CashEvent(cmbHaveMoney->ItemData())) : std::nullopt));
}

void FrmRPT_total_hm::deleteActiveRecord() {
    const ui::Message question{.text = phrase::reallyDelete, .buttons = ui::Buttons::YesNo};
    if (ui::showMessage(question) != ui::Answer::Yes)
        return;
    const int code = columnOfField(*spList, "code");
    // The row count is tested first, so an empty list warns without its active row being read.
    if (spList->rowCount() == 0 || !deleteCashRecord(spList->text(spList->activeRow(), code)))
        MsgWarn(notDeletedText);
    Refresh_Sheet();
}
