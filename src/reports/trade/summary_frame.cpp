/*
 * Runs a summary whose modes share one sheet, with the columns, modes and titles taken from a
 * design. The index of the mode list picks the mode, arrangeColumns shows that mode's columns, and
 * RefreshList fills the sheet by its keys and then adds the totals. Columns are named by field and
 * turned into sheet numbers through columnOf, so the layout code holds no positions.
 */
#include "reports/trade/summary_frame.h"

#include "reports/frame/report_columns.h"
#include "reports/trade/trade_lines.h"
#include "reports/trade/trade_summary.h"

using namespace ui;

// The base is built before m_design, so salesTitle is read before the design is moved from.
SummaryReport::SummaryReport(const QString& name, SummaryDesign design)
    : ReportWindow(name, design.salesTitle), m_design(std::move(design)) {
    QStringList captions;
    // The captions keep the order of the modes because mode() uses the list's index on the same
    // vector.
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
    return m_design.modes.at(m_modes->ListIndex());
}

void SummaryReport::arrangeColumns() {
    // The columns of every mode are hidden first, so that none is left from the mode shown before
    // and widthToShare subtracts just the columns that the modes don't switch.
    for (const ReportMode& other : m_design.modes) {
        for (const ReportMode::Column& column : other.columns)
            spList->setColumnHidden(columnOf(column.field), true);
    }
    const double width = widthToShare();
    for (const auto& [field, share] : mode().columns) {
        const int column = columnOf(field);
        spList->setColumnHidden(column, false);
        // A share of 0.2 of a width of 40 gives 8. Sheet columns count from 1 and the design's
        // vector from 0, hence the - 1.
        spList->setColumnWidth(column, share > 0 ? share * width : m_design.columns[size_t(column - 1)].width);
    }
    stretchWidestKey();
}

void SummaryReport::stretchWidestKey() {
    std::vector<int> keys = spList->shownColumns();
    std::erase_if(keys, [this](int column) { return spList->columnFormat(column).type == CellType::Number; });
    // max needs a range that isn't empty, so each mode must leave at least one column showing that
    // is not a number.
    spList->setStretchColumn(std::ranges::max(keys, {}, [this](int column) { return spList->columnWidth(column); }));
}

// What the design gives the mode columns, but not so much that the sums are pushed out of the window.
double SummaryReport::widthToShare() const {
    constexpr double least = 14;
    constexpr double most = 48; // the rest is kept for sums that outgrow their columns
    constexpr double edges = 9; // the row numbers, the margins and the scroll bar

    double designed = 0;
    for (const QString& field : m_design.sharedWidth)
        designed += m_design.columns[size_t(columnOf(field) - 1)].width;
    double room = double(width()) / Sheet::pixelsPerCharacter - edges;
    for (const int column : spList->shownColumns())
        room -= spList->columnWidth(column);
    // A designed width of 90 with room for 30 gives 30, with room for 5 gives 14 and with room for
    // 60 gives 48. A designed width of 10 stays 10, below the least.
    return std::min(designed, std::clamp(room, least, most));
}

void SummaryReport::RefreshList() {
    const std::vector<TradeKey>& keys = mode().keys;
    fillRows([&] {
        return keys.empty() ? tradeLineRows(filter(), busiMode(), columnFields(*spList), LineOrder::ByCustomer)
                            : tradeSummaryRows(filter(), busiMode(), keys, columnFields(*spList));
    });
    spList->setActiveCell(spList->activeRow(), columnOf(m_design.cursor));
    std::optional<Subtotals> subtotals;
    // The mode names its subtotal columns by field, but Subtotals takes sheet numbers.
    if (const std::optional<ReportMode::SubtotalFields>& fields = mode().subtotals)
        subtotals = Subtotals{.keyColumn = columnOf(fields->key), .labelColumn = columnOf(fields->label)};
    addTotals(columnOf(m_design.totalLabel), subtotals);
}

int SummaryReport::columnOf(const QString& field) const {
    return columnOfField(*spList, field);
}

void captionPriceColumns(Sheet& sheet, TradeKind kind) {
    const QString own = kind == TradeKind::Sale ? "매출" : "매입";
    const QString other = kind == TradeKind::Sale ? "매입" : "매출";
    // For sales, cost is headed 매입단가 and mprice 매출단가; for purchases the two sides swap.
    const std::pair<const char*, QString> captions[] = {
        {"cost", other + "단가"}, {"costamount", other + "가액"}, {"mprice", own + "단가"}, {"stprice", own + "가액"}};
    for (const auto& [field, caption] : captions)
        sheet.setCaption(columnOfField(sheet, field), caption);
}
