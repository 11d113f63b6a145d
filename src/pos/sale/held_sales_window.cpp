/*
 * Shows each held sale as one row, its items shortened to the first name and a count.
 */
#include "pos/sale/held_sales_window.h"

namespace {

// Counted from 1 in the order laid out below: 주문번호 is column 1 and 고객명 column 3, so moving a
// column means changing these.
enum Column { Code = 1, Customer = 3 };

} // namespace

HeldSalesWindow::HeldSalesWindow() : PosPickWindow("HeldSalesWindow", "보류 내역", Code, Customer) {
    layOut({
        {"주문번호", 17, ColumnKind::Code},
        {"일시", 20, ColumnKind::Code},
        {"고객명", 14},
        {"상품명", 20, ColumnKind::Text, {}, Stretched},
        {"금액", 12, ColumnKind::Amount},
    });
}

void HeldSalesWindow::list(const QList<HeldSale>& sales) {
    spList->clearRows();
    for (const HeldSale& sale : sales) {
        const QString items = itemSummary(sale.firstItem, sale.lineCount);
        spList->appendRow({sale.code, sale.moment, sale.customerName, items, sale.total});
    }
}
