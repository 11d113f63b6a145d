/*
 * Runs the monthly report's window, where the number of columns depends on the period.
 * RefreshList() first fits the month columns to the filter and then fills the rows, both from
 * monthsOf() of the same filter, so that cells and columns match. choices() reads the radio
 * buttons afresh each time; a change of grouping, or between amount and quantity, rearranges the
 * columns through its handler.
 */
#include "reports/management/monthly_report.h"

#include "common/choices.h"
#include "reports/management/monthly_columns.h"

namespace {

int columnOf(MonthlyField field) {
    return monthlyColumns().columnOf(field);
}

} // namespace

FrmRPT_sale_month::FrmRPT_sale_month() : ReportWindow("FrmRPT_sale_month", "월별 매출현황") {
    setColumns(*spList, monthlyColumns().designs());
    spList->setShowsRowHeaders(false);
    setFilterRows({periodFilter(), timeFilter(), ui::Stretch{}}, {customerFilter(), staffFilter(), productFilter()},
                  ui::Row{ui::card(choicePanel(optSUMType)), ui::card(choicePanel(optSort)),
                          ui::card(choicePanel(optAmtType)), m_paymentPanel, ui::Stretch{}});
    hmDate->ThisYear();
    namedInPrint = {.customer = true, .staff = true, .product = true};
}

void FrmRPT_sale_month::InitForm(TradeKind busiMode) {
    ReportWindow::InitForm(busiMode);
    setWindowTitle(busiMode == TradeKind::Sale ? "월별 판매현황" : "월별 매입현황");
}

// Button positions are cast to the enums, so both must keep one order. Quantity goes before the
// kind of payment, which counts only for the grouping All; elsewhere the measure stays Amount.
MonthlyChoices FrmRPT_sale_month::choices() const {
    MonthlyChoices chosen{.grouping = MonthlyChoices::Grouping(GetSelOptionIdx(optSUMType)),
                          .byCode = optSort.last()->isChecked()};
    if (optAmtType.last()->isChecked())
        chosen.measure = MonthlyChoices::Quantity;
    else if (chosen.grouping == MonthlyChoices::All)
        chosen.measure = MonthlyChoices::Measure(GetSelOptionIdx(optOutType));
    return chosen;
}

void FrmRPT_sale_month::arrangeGroupColumns() {
    static const QStringList captions{"구분", "담당자", "거래처", "상품명", "Pos명"};
    constexpr double narrowestName = 8;

    const int name = columnOf(MonthlyField::Name);
    const int norm = columnOf(MonthlyField::Norm);
    const MonthlyChoices::Grouping grouping = choices().grouping;
    const bool showsNorm = grouping == MonthlyChoices::Product;
    // True only when the norm column has to change, so a repeated call doesn't move the width
    // again. With a name 27.12 wide and a norm of 9, showing the norm leaves the name 18.12 and
    // hiding it gives the 9 back.
    if (showsNorm == spList->isColumnHidden(norm)) {
        const double change = showsNorm ? -spList->columnWidth(norm) : spList->columnWidth(norm);
        spList->setColumnWidth(name, std::max(spList->columnWidth(name) + change, narrowestName));
        spList->setColumnHidden(norm, !showsNorm);
    }
    spList->setCaption(name, captions[grouping]);
    spList->setColumnHidden(name, grouping == MonthlyChoices::Pos);
    m_paymentPanel->setVisible(grouping == MonthlyChoices::All);
}

void FrmRPT_sale_month::arrangeSumColumns() {
    constexpr double monthWidth = 11;

    const MonthlyChoices chosen = choices();
    const QStringList months = monthsOf(filter());
    // Read before the count changes: going from 3 months to 5, columns 7 to 9 keep their widths
    // and 10 and 11 get monthWidth.
    const int formerCount = spList->columnCount();
    const int firstMonth = int(monthlyColumns().columns().size()) + 1;
    spList->setColumnCount(firstMonth - 1 + int(months.size()));
    for (int column = firstMonth; column <= spList->columnCount(); ++column) {
        applyColumn(*spList, column,
                    {.caption = months[column - firstMonth],
                     .width = column <= formerCount ? spList->columnWidth(column) : monthWidth,
                     .kind = chosen.measure == MonthlyChoices::Quantity ? ColumnKind::Quantity : ColumnKind::Amount,
                     .traits = Summed});
    }

    const bool showsDiscount = chosen.grouping == MonthlyChoices::All &&
                               (chosen.measure == MonthlyChoices::Amount || chosen.measure == MonthlyChoices::Cash);
    spList->setColumnHidden(columnOf(MonthlyField::Discount), !showsDiscount);
    spList->setColumnHidden(columnOf(MonthlyField::NetTotal), !showsDiscount);
}

void FrmRPT_sale_month::RefreshList() {
    arrangeSumColumns();
    fillRows([this] { return monthlyRows(filter(), busiMode(), choices()); });
    spList->setActiveCell(spList->activeRow(), columnOf(MonthlyField::Name));
    // All makes a single row, which a total would only repeat.
    if (choices().grouping != MonthlyChoices::All)
        addTotals(columnOf(MonthlyField::Name));
}
