/*
 * Shows the desk's status and the best sellers, and prints the status. The constructor only
 * arranges labels; the figures come when onLoad() calls ShowStatus(), and again when a ranking
 * button is pressed. ShowStatus() keeps the result in m_status, fills the labels from it and
 * passes the sellers to showRanking(). Print_Receipt() prints that same m_status, so it relies on
 * ShowStatus() having run before.
 */
#include "pos/desk/status_window.h"

#include "common/number_format.h"
#include "core/money.h"
#include "core/options.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/ui/theme.h"
#include "pos/desk/status_sheet.h"
#include "pos/figure_label.h"
#include "pos/sale/refusal.h"

#include <QGridLayout>
#include <QKeyEvent>

using namespace ui;

namespace {

// Positions in lblSaleMoney. ShowStatus() lists its amounts in this same order, so a new value
// needs a change there and in the number of labels made.
enum SaleMoney { Cash, Card, Credit, Discount, Coupon, Points, Total };

constexpr QColor headColor{255, 250, 214};
constexpr QColor nameColor{222, 240, 255};
constexpr QColor amountColor{253, 230, 250};
constexpr QColor quantityColor{226, 228, 232};
constexpr int rankHeight = 26;

void showMoney(const QList<QLabel*>& labels, const QList<double>& amounts) {
    // Runs over the labels, so `amounts` must be at least as long.
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(moneyText(amounts[i]));
}

QLabel* rankCell(QLabel* label, const QColor& color) {
    setColors(label, color);
    label->setMinimumHeight(rankHeight);
    return label;
}

QLabel* rankHead(const QString& text) {
    auto* label = rankCell(new QLabel(text), headColor);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

fPSaleStatus::fPSaleStatus() : PosWindow("fPSaleStatus", "♣일일 판매현황♣") {
    for (QLabel* label : {lblTime, lblPosno, lblName}) {
        label->setFont(fixedFont(12, true));
        setTextColor(label, Qt::blue);
    }
    QPushButton* print = makeButton("btnPrint", "인쇄 F7", [this] { Print_Receipt(); });
    setBody(Column{
        Row{Stretch{}, lblTime, lblPosno, lblName}.spacing(18),
        Row{makeMoneyBlocks(), Column{makeCustomerBlock(), makeRanking()}}.spacing(12),
        ButtonRow{sized(print, 130), sized(makeCloseButton(), 130)},
    });
}

fPSaleStatus::Labels fPSaleStatus::makeFigures(const QString& name, int count, int width, Qt::Alignment side) {
    Labels labels;
    for (int i = 0; i < count; ++i)
        labels << boxed(makeLabel(name + QString::number(i)), width, side);
    return labels;
}

Item fPSaleStatus::makeMoneyBlocks() {
    // The coupon label has no row in the form below, but it stays in the list so that the enum's
    // positions hold. Its amount still appears on the printed sheet.
    lblSaleMoney[Coupon]->hide();
    for (QLabel* sum : {lblHaveMoney.last(), lblSaleMoney[Total]})
        sum->setFont(fixedFont(14, true));
    const Form drawer{{"전 잔 액:", lblHaveMoney[0]},
                      {"시재입금:", lblHaveMoney[1]},
                      {"시재출금:", lblHaveMoney[2]},
                      {"받은현금:", lblHaveMoney[3]},
                      {"현 잔 액:", lblHaveMoney[4]}};
    const Form tenders{{"현    금:", lblSaleMoney[Cash]},   {"신용카드:", lblSaleMoney[Card]},
                       {"외    상:", lblSaleMoney[Credit]}, {"할    인:", lblSaleMoney[Discount]},
                       {"마일리지:", lblSaleMoney[Points]}, {"매출총합:", lblSaleMoney[Total]}};
    return Column{Group("시재금액관련", drawer), Group("매출금액관련", tenders)};
}

Item fPSaleStatus::makeCustomerBlock() {
    auto* table = new QGridLayout;
    table->addWidget(rankHead("판매건수"), 0, 1);
    // Column 3, because each row below has five cells: caption, count, unit, amount and unit, in
    // columns 0 to 4.
    table->addWidget(rankHead("판매금액"), 0, 3);
    const QStringList captions{"일반:", "회원:", "전체:"};
    for (int i = 0; i < captions.size(); ++i) {
        int column = 0;
        for (const Item& cell : Items{caption(captions[i]), lblTotalcnt[i], "건", lblTotalSale[i], "원"})
            cell.addTo(*table, i + 1, column++);
    }
    table->setColumnStretch(0, 1);
    table->setVerticalSpacing(3);
    return Group("매출집계관련", table);
}

Item fPSaleStatus::makeRanking() {
    auto* table = new QGridLayout;
    table->setSpacing(2);
    table->setColumnMinimumWidth(0, 40);
    // Spans two columns, the place number and the name.
    table->addWidget(rankHead("상   품   명"), 0, 0, 1, 2);
    // Builds a handler for each button. The ranking is captured by value because the handler runs
    // long after this call has returned.
    const auto rankBy = [this](Ranking ranking) { return [this, ranking] { ShowStatus(ranking); }; };
    table->addWidget(makeButton("cmdPrice", "금액", rankBy(Ranking::ByAmount), PosButton::Blue), 0, 2);
    table->addWidget(makeButton("cmdQty", "수량", rankBy(Ranking::ByQuantity), PosButton::Blue), 0, 3);
    // The place labels were made with the same rankingPlaces, so every index here has its label.
    for (int i = 0; i < rankingPlaces; ++i) {
        table->addWidget(rankHead(QString("%1.").arg(i + 1)), i + 1, 0);
        table->addWidget(rankCell(lblPName[i], nameColor), i + 1, 1);
        table->addWidget(rankCell(lblPPrice[i], amountColor), i + 1, 2);
        table->addWidget(rankCell(lblPQty[i], quantityColor), i + 1, 3);
    }
    return Group("상품매출순위관련", table);
}

void fPSaleStatus::onLoad() {
    lblTime->setText(sys::now().toString("yyyy년 MM월 dd일 HH:mm"));
    lblPosno->setText("POS NO:" + g_sPosNo);
    lblName->setText("담당자:" + g_sStaffName);
    ShowStatus(Ranking::ByAmount);
}

bool fPSaleStatus::previewKey(QKeyEvent& key) {
    // The key is tested apart from the call so that the result tells whether it was F7, not
    // whether printing worked.
    const bool prints = key.key() == Qt::Key_F7; // with any modifier
    if (prints)
        Print_Receipt();
    return prints;
}

void fPSaleStatus::ShowStatus(Ranking ranking) {
    // Cleared first, so that a failed reading leaves zeros instead of the earlier figures. If only
    // bestSellers() fails, the status is shown with an empty ranking.
    m_status = {};
    QList<BestSeller> sellers;
    attempt([&] {
        m_status = deskStatus();
        sellers = bestSellers(ranking);
    });

    const Tenders& paid = m_status.tenders;
    showMoney(lblHaveMoney, {m_status.openingFloat, m_status.paidIn, m_status.paidOut, paid.cash, m_status.balance()});
    showMoney(lblSaleMoney, {paid.cash, paid.card, m_status.credit(), paid.discount, paid.coupon, paid.points,
                             m_status.all().amount});
    // The order matches the captions in makeCustomerBlock(): walk-in, members, all.
    const QList<SalesCount> counts{m_status.walkIn, m_status.members, m_status.all()};
    for (int i = 0; i < counts.size(); ++i) {
        lblTotalcnt[i]->setNum(counts[i].sales);
        lblTotalSale[i]->setText(moneyText(counts[i].amount));
    }
    showRanking(sellers);
}

void fPSaleStatus::showRanking(const QList<BestSeller>& sellers) {
    for (int i = 0; i < rankingPlaces; ++i) {
        // Places without a seller are blanked, which also removes text from an earlier ranking.
        // With 7 sellers, the last three of ten rows are empty.
        const bool taken = i < sellers.size();
        lblPName[i]->setText(taken ? sellers[i].name : "");
        lblPPrice[i]->setText(taken ? moneyText(sellers[i].amount) : "");
        lblPQty[i]->setText(taken ? FormatAmount(sellers[i].quantity, g_nQtyDec) : "");
    }
}

void fPSaleStatus::Print_Receipt() {
    // Uses the stored status and the label texts without a new query, so the paper agrees with the
    // screen even if sales were made since.
    printStatusSheet(m_status, lblTime->text(), lblPosno->text() + ' ' + lblName->text());
}
