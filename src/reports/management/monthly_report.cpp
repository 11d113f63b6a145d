#include "reports/management/monthly_report.h"

#include "common/choices.h"

namespace {

enum Column { Name = 2, Norm, Discount, Total, NetTotal, FirstMonth };

} // namespace

FrmRPT_sale_month::FrmRPT_sale_month() : ReportWindow("FrmRPT_sale_month", "월별 매출현황") {
    using enum ColumnKind;
    setColumns(*spList, {
                            {"코드", 7, Code, {}, Merged},
                            {"구분", 27.12, Text, {}, MergedWithin | Stretched},
                            {"규격", 9, Text, {}, Hidden},
                            {"할인", 10, Amount, {}, Summed | Hidden},
                            {"합계", 12, Amount, {}, Summed},
                            {"총합계", 12, Amount, {}, Summed | Hidden},
                        });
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

    const MonthlyChoices::Grouping grouping = choices().grouping;
    const bool showsNorm = grouping == MonthlyChoices::Product;
    if (showsNorm == spList->isColumnHidden(Norm)) {
        const double change = showsNorm ? -spList->columnWidth(Norm) : spList->columnWidth(Norm);
        spList->setColumnWidth(Name, std::max(spList->columnWidth(Name) + change, narrowestName));
        spList->setColumnHidden(Norm, !showsNorm);
    }
    spList->setCaption(Name, captions[grouping]);
    spList->setColumnHidden(Name, grouping == MonthlyChoices::Pos);
    m_paymentPanel->setVisible(grouping == MonthlyChoices::All);
}

void FrmRPT_sale_month::arrangeSumColumns() {
    constexpr double monthWidth = 11;

    const MonthlyChoices chosen = choices();
    const QStringList months = monthsOf(filter());
    const int formerCount = spList->columnCount();
    spList->setColumnCount(NetTotal + int(months.size()));
    for (int column = FirstMonth; column <= spList->columnCount(); ++column) {
        applyColumn(*spList, column,
                    {.caption = months[column - FirstMonth],
                     .width = column <= formerCount ? spList->columnWidth(column) : monthWidth,
                     .kind = chosen.measure == MonthlyChoices::Quantity ? ColumnKind::Quantity : ColumnKind::Amount,
                     .traits = Summed});
    }

    const bool showsDiscount = chosen.grouping == MonthlyChoices::All &&
                               (chosen.measure == MonthlyChoices::Amount || chosen.measure == MonthlyChoices::Cash);
    spList->setColumnHidden(Discount, !showsDiscount);
    spList->setColumnHidden(NetTotal, !showsDiscount);
}

void FrmRPT_sale_month::RefreshList() {
    arrangeSumColumns();
    fillRows([this] { return monthlyRows(filter(), busiMode(), choices()); });
    spList->setActiveCell(spList->activeRow(), Name);
    if (choices().grouping != MonthlyChoices::All)
        addTotals(Name);
}
