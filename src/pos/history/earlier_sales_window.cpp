#include "pos/history/earlier_sales_window.h"

#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "pos/history/earlier_sales.h"
#include "pos/history/sale_lines_window.h"
#include "pos/payment/payment_window.h"
#include "pos/receipt/receipt.h"
#include "pos/sale/refusal.h"

using namespace ui;

namespace {

constexpr int codeColumn = 1;

std::vector<CellValue> cellsOf(const db::Row& sale) {
    return {sale["code"],
            sale["dealdate"],
            sale["dealtime"],
            sale["tname"],
            itemSummary(sale["mname"].text(), sale["cnt"].integer()),
            sale["total"]};
}

} // namespace

fPMBefore::fPMBefore() : ReturnListWindow("fPMBefore", "이 전 자 료", codeColumn) {
    QPushButton* btnInMoney = makeCommand("btnInMoney", "입금 F6", [this] { settleAgain(); });
    QPushButton* btnPrint = makeCommand("btnPrint", "영수증 F7", [this] { reprint(); });
    bindKey(Qt::Key_F6, btnInMoney);
    bindKey(Qt::Key_F7, btnPrint);
    on(spList, &Sheet::rowActivated, [this] { openLines(); });
    layOut(
        {
            {"주문번호", 17, ColumnKind::Code},
            {"일자", 14, ColumnKind::Code},
            {"시간", 11, ColumnKind::Code},
            {"고객명", 16},
            {"상품명", 24, ColumnKind::Text, {}, Stretched},
            {"금액", 14, ColumnKind::Price},
        },
        makeFilters(), Row{btnInMoney, btnPrint, makeCommand("btnOK", "확인(&O)", [this] { openLines(); })});
}

Item fPMBefore::makeFilters() {
    for (HCText* field : {htField, m_fromHour, m_toHour})
        offerKeyPad(field);
    // The barcode at the foot of a receipt ends with Enter.
    htField->AutoTab = false;
    const auto search = [this] {
        Refresh_Sheet();
        spList->setFocus();
    };
    on(htField, &HCText::returnPressed, search);
    return Row{caption("코드:"),      grow(htField), sized(hdField, 190), caption("시간:"),
               sized(m_fromHour, 54), "~",           sized(m_toHour, 54), makeCommand("btnQuery", "조회 F5", search)};
}

void fPMBefore::onLoad() {
    hdField->ToDay();
    m_fromHour->setText("00");
    m_toHour->setText("24");
    Refresh_Sheet();
}

void fPMBefore::Refresh_Sheet() {
    const db::Recordset sales = completedSales(
        {htField->Text().trimmed(), hdField->date(), qRound(m_fromHour->value()), qRound(m_toHour->value())});
    {
        const Sheet::Batch batch(*spList);
        spList->clearRows();
        for (const db::Row& sale : sales)
            spList->appendRow(cellsOf(sale));
    }
    spList->setActiveRow(1);
}

void fPMBefore::refreshActiveRow() {
    if (spList->rowCount() == 0)
        return;
    if (const std::optional<db::Row> sale = completedSales({activeCode()}).first())
        spList->setRow(spList->activeRow(), cellsOf(*sale));
    else
        spList->removeRows(spList->activeRow());
}

std::optional<Refund> fPMBefore::storeReturn(const QString& code) {
    return returnSale(code);
}

void fPMBefore::showReturned(int row) {
    spList->removeRows(row);
}

void fPMBefore::openLines() {
    auto& lines = ui::window<fPBefore>();
    lines.Refresh_Sheet(activeCode());
    lines.showModal(this);
    refreshActiveRow();
}

void fPMBefore::settleAgain() {
    if (const QString code = activeCode(); !code.isEmpty()) {
        attempt([&] {
            if (const std::optional<Payment> payment = takePayment(code, this))
                tellCashToHandBack(payment->change);
        });
    }
}

void fPMBefore::reprint() {
    const QString code = activeCode();
    if (code.isEmpty())
        return PosMsgInfo("먼저 그리드에서 영수증을 출력할 자료를 선택하세요.");
    reprintSale(code);
}
