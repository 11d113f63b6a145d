/*
 * Shows a design's columns in one of several modes and sums the trade lines by that mode's keys.
 * The constructor builds the sheet and the mode list, arrangeColumns lays out the chosen mode, and
 * RefreshList fills the rows before it adds the totals. Modes name their columns by sheet number,
 * counted from 1, so moving a column in a design means renumbering whatever refers to it.
 */
#include "reports/trade/summary_report.h"

#include "reports/trade/trade_lines.h"
#include "reports/trade/trade_summary.h"

using namespace ui;

SummaryReport::SummaryReport(const QString& name, SummaryDesign design)
    : ReportWindow(name, design.salesTitle), m_design(std::move(design)) {
    QStringList captions;
    for (const ReportMode& mode : m_design.modes)
        captions << mode.caption;
    m_modes = makeChoiceList("cmbSumType", captions, m_design.settingKey, [this] { arrangeColumns(); });

    setColumns(*spList, m_design.columns);
    setFilterRows({periodFilter(), timeFilter(), officeFilter(), Row{"집  계:", m_modes}.spacing(4)},
                  {customerFilter(m_design.customerCaption), staffFilter(), productFilter()});
    namedInPrint = {.customer = true, .staff = true, .product = true};
}

void SummaryReport::InitForm(TradeKind busiMode) {
    ReportWindow::InitForm(busiMode);
    setWindowTitle(busiMode == TradeKind::Sale ? m_design.salesTitle : m_design.purchaseTitle);
}

const ReportMode& SummaryReport::mode() const {
    // The list was filled in the order of the modes, so its index fits this vector; at() throws on
    // an index outside it.
    return m_design.modes.at(m_modes->ListIndex());
}

void SummaryReport::arrangeColumns() {
    for (const ReportMode& other : m_design.modes) {
        for (const ReportMode::Column& column : other.columns)
            spList->setColumnHidden(column.number, true);
    }
    // This has to come after the hiding above and before the showing below: the mode's own columns
    // would otherwise be subtracted from the room they are to share.
    const double width = widthToShare();
    for (const auto& [number, share] : mode().columns) {
        spList->setColumnHidden(number, false);
        // With 40 to share, a share of 0.48 gives 19.2, and the default share of 1 gives all 40.
        spList->setColumnWidth(number, share > 0 ? share * width : m_design.columns[number - 1].width);
    }
    stretchWidestKey();
}

void SummaryReport::stretchWidestKey() {
    std::vector<int> keys = spList->shownColumns();
    std::erase_if(keys, [this](int column) { return spList->columnFormat(column).type == CellType::Number; });
    spList->setStretchColumn(std::ranges::max(keys, {}, [this](int column) { return spList->columnWidth(column); }));
}

// What the design gives the mode columns, but not so much that the sums are pushed out of the window.
double SummaryReport::widthToShare() const {
    constexpr double least = 14;
    constexpr double most = 48; // the rest is kept for sums that outgrow their columns
    constexpr double edges = 9; // the row numbers, the margins and the scroll bar

    double designed = 0;
    for (const int column : m_design.sharedWidth)
        designed += m_design.columns[column - 1].width;
    double room = double(width()) / Sheet::pixelsPerCharacter - edges;
    // The room can fall below zero in a narrow window; the clamp then raises it to the least
    // width.
    for (const int column : spList->shownColumns())
        room -= spList->columnWidth(column);
    return std::min(designed, std::clamp(room, least, most));
}

void SummaryReport::RefreshList() {
    const std::vector<TradeKey>& keys = mode().keys;
    fillRows([&] {
        return keys.empty() ? tradeLineRows(filter(), busiMode(), columnFields(*spList), LineOrder::ByCustomer)
                            : tradeSummaryRows(filter(), busiMode(), keys, columnFields(*spList));
    });
    spList->setActiveCell(spList->activeRow(), m_design.cursorColumn);
    addTotals(m_design.totalLabelColumn, mode().subtotals);
}

void captionPriceColumns(Sheet& sheet, int firstColumn, TradeKind kind) {
    const QString own = kind == TradeKind::Sale ? "매출" : "매입";
    const QString other = kind == TradeKind::Sale ? "매입" : "매출";
    // The captions go to consecutive columns. From column 14 for sales, 14 and 15 become 매입단가 and
    // 매입가액, and 16 and 17 become 매출단가 and 매출가액.
    for (const QString& caption : {other + "단가", other + "가액", own + "단가", own + "가액"})
        sheet.setCaption(firstColumn++, caption);
}
