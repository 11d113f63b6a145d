/*
 * Shows a total for each group with a red bar scaled to the largest of them. RefreshList()
 * captions the total, has tradeGraphRows() make the rows and then keeps their largest total, which
 * paintBar() reads whenever the grid paints a bar cell. The choice of side goes through its radio
 * buttons, whose handler takeSide() passes it to the base window.
 */
#include "reports/graphs/trade_graph.h"

#include "common/choices.h"
#include "controls/form_style.h"
#include "core/options.h"
#include "grid/design.h"
#include "reports/graphs/graph_columns.h"
#include "reports/graphs/trade_graph_query.h"

#include <QPainter>

using namespace ui;

namespace {

int columnOf(GraphField field) {
    return graphColumns().columnOf(field);
}

} // namespace

FrmRPT_graph::FrmRPT_graph() : ReportWindow("FrmRPT_graph", "거래 분석 그래프") {
    setColumns(*spList, graphColumns().designs());
    spList->setCellPainter(columnOf(GraphField::Bar), std::bind_front(&FrmRPT_graph::paintBar, this));
    setList(Column{Row{periodFilter(), Stretch{}, makeQueryButton(), makeCloseButton()},
                   Row{customerFilter("거래처:"), staffFilter(), productFilter()},
                   Row{grow(Group("분석기준", choicePanel(optType))), Group("거래구분", choicePanel(optCustType)),
                       Group("데이터", choicePanel(optData))}});
    hmDate->ThisMonth();
    optCustType[int(TradeKind::Sale)]->setChecked(true);
    optData[int(GraphData::Amount)]->setChecked(true);

    on(fbCust, &ucFindBox::AfterFind, [this](bool found) {
        if (found)
            fbUser->setText({});
    });
}

// This window remembers no layout and has no grid menu.
void FrmRPT_graph::onLoad() {
    InitFormStyle(this);
    captionKeyColumns();
    hmDate->setFocus();
}

void FrmRPT_graph::InitForm(TradeKind busiMode) {
    optCustType[int(busiMode)]->setChecked(true);
}

// InitForm() here only checks a button, so the base's own InitForm() is reached from this handler.
void FrmRPT_graph::takeSide() {
    ReportWindow::InitForm(TradeKind(GetSelOptionIdx(optCustType)));
    fbCust->setText({});
}

void FrmRPT_graph::captionKeyColumns() {
    static const std::pair<const char*, const char*> captions[] = {
        {"년월", "일"}, {"년", "월"},       {"년도", " "},      {" ", "일"},
        {" ", "요일"},  {"코드", "업체명"}, {"코드", "상품명"}, {"코드", "담당자명"}};
    // Picked by position, so the captions must stay in the order of the optType buttons and of
    // GraphKey: position 1, by month, takes "년" and "월".
    const auto& [key, label] = captions[GetSelOptionIdx(optType)];
    spList->setCaption(columnOf(GraphField::Key), key);
    spList->setCaption(columnOf(GraphField::Label), label);
}

void FrmRPT_graph::SetDataCaption() {
    spList->setCaption(columnOf(GraphField::Total),
                       (busiMode() == TradeKind::Sale ? "판매" : "매입") + GetSelOptionCaption(optData));
}

void FrmRPT_graph::RefreshList() {
    const auto data = GraphData(GetSelOptionIdx(optData));
    SetDataCaption();
    SetColNumber(*spList, columnOf(GraphField::Total), data == GraphData::Quantity ? g_nQtyDec : g_nAmtDec);
    fillRows([&] { return tradeGraphRows(filter(), busiMode(), GraphKey(GetSelOptionIdx(optType)), data); });

    const int total = columnOf(GraphField::Total);
    // Starts at 0, so totals that are all negative leave it there and no bar is drawn.
    m_largestTotal = 0;
    for (int row = 1; row <= spList->rowCount(); ++row)
        m_largestTotal = std::max(m_largestTotal, spList->number(row, total));
}

// A total of 50 where the largest is 200 fills a quarter of the cell: 100 of 400 pixels. In a cell
// 20 high the margin is 2, which leaves a bar of 16. Zero and negative totals get no bar.
void FrmRPT_graph::paintBar(QPainter& painter, const QRect& cell, int row) const {
    const double total = spList->number(row, columnOf(GraphField::Total));
    if (total <= 0 || m_largestTotal <= 0)
        return;
    const int margin = qRound(cell.height() / 10.0);
    painter.fillRect(cell.x(), cell.y() + margin, qRound(total / m_largestTotal * cell.width()),
                     cell.height() - 2 * margin, Qt::red);
}
