#include "pos/history/sale_lines_window.h"

#include "core/money.h"
#include "pos/figure_label.h"
#include "pos/history/earlier_sales.h"
#include "pos/sale/sale_record.h"

using namespace ui;

namespace {

constexpr int numberColumn = 1;
constexpr int lineCodeColumn = 15;
constexpr int valueWidth = 202;

} // namespace

fPBefore::fPBefore() : ReturnListWindow("fPBefore", "판 매 내 역", lineCodeColumn) {
    const auto words = [](QLabel* label) { return boxed(label, valueWidth, Qt::AlignLeft); };
    const auto money = [](QLabel* label) { return boxed(label, valueWidth); };
    using enum ColumnKind;
    layOut(
        {
            {"NO", 6, Code},
            {"코드", 8, Code, "pcode", Hidden},
            {"바코드1", 16, Text, "bcode1", Hidden},
            {"바코드2", 16, Text, "bcode2", Hidden},
            {"품목", 24, Text, "pname", Stretched},
            {"규격", 14, Text, "pnorm"},
            {"단위", 6, Code, "pdany", Hidden},
            {"수량", 9, Quantity, "qty"},
            {"단가", 13, Price, "price"},
            {"공급금액", 13, Amount, "tprice", Hidden},
            {"부가세", 11, Amount, "tax", Hidden},
            {"할인금액", 11, Amount, "sale", Hidden},
            {"금액", 14, Amount, "total"},
            {"마일리지포인트", 14, Integer, "mpoint", Hidden},
            {"SEQ", 8, Code, "code"},
        },
        Form{{"거래일자:", words(lblDate), "담 당 자:", words(lblStaff), "회 원 명:", words(lblCustname)},
             {"받은현금:", money(lblCash), "신용카드:", money(lblCard), "결제금액:", money(lblEx)}});
    spList->setShowsRowHeaders(false);
}

void fPBefore::Refresh_Sheet(const QString& SaleCode) {
    m_sSaleCode = SaleCode;
    fillSheet(*spList, linesOfSale(SaleCode), [this](int row, const db::Row& line) {
        spList->setValue(row, numberColumn, QString::number(row));
        if (SaleState(line["now_state"].integer()) == SaleState::Returned)
            showReturned(row);
    });
    if (const std::optional<db::Row> sale = headerOfSale(SaleCode).first())
        showHeader(*sale);
}

void fPBefore::showHeader(const db::Row& sale) {
    lblDate->setText(sale["dealdate"].text() + ' ' + sale["dealtime"].text());
    lblStaff->setText(sale["name"].text());
    lblCustname->setText(sale["tname"].text());
    lblCash->setText(moneyText(sale["cash_price"].number()));
    lblCard->setText(moneyText(sale["card_price"].number()));
    lblEx->setText(moneyText(sale["sum1"].number()));
}

std::optional<Refund> fPBefore::storeReturn(const QString& code) {
    return returnLine(m_sSaleCode, code);
}

void fPBefore::showReturned(int row) {
    spList->formatRow(row, {.fore = QColor(Qt::red)});
}
