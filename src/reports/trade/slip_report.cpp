/*
 * Lists sales or purchases either line by line or by slip, in one grid whose columns are shown or
 * hidden to suit. InitForm sets the kind of trade, the captions and the columns. RefreshList then
 * picks the source by the chosen view, finds the columns by field name and adds the subtotals that
 * fit the view.
 */
#include "reports/trade/slip_report.h"

#include "reports/frame/report_columns.h"
#include "reports/trade/summary_frame.h"
#include "reports/trade/trade_lines.h"

FrmRPT_sale_ea::FrmRPT_sale_ea() : ReportWindow("FrmRPT_sale_ea", "건별 매출현황") {
    using enum ColumnKind;
    // The field names tie the columns to the rows of both views and let the other methods find
    // them. The two columns without a caption are left for captionPriceColumns, which InitForm
    // calls with the kind of trade.
    setColumns(*spList, {
                            {"일자", 10.5, Code, "sdate"},
                            {"GCODE", 13, Code, "gcode", Hidden},
                            {"CODE", 6, Code, "code", Hidden},
                            {"고객코드", 8, Code, "ccode", MergedWithin | Hidden},
                            {"고객명", 9, Text, "tname", MergedWithin},
                            {"대분류", 7.5, Text, "gname"},
                            {"상품명", 15, Text, "pname", MergedWithin | Stretched},
                            {"규  격", 6, Text, "pnorm"},
                            {"단위", 4.12, Code, "pdany"},
                            {"수량", 6, Quantity, "sqty", Summed},
                            {{}, 7.5, Price, "cost"},
                            {{}, 11, Amount, "costamount", Summed},
                            {"단  가", 7.5, Price, "mprice"},
                            {"현    금", 11, Amount, "stprice", Summed},
                            {"카    드", 8, Amount, "paid"},
                            {"부가세", 9.5, Amount, "stax", Summed},
                            {"할  인", 7.5, Amount, "ssale", Summed},
                            {"합계액", 11, Amount, "stotal", Summed},
                            {"수익가액", 11, Amount, "profit", Summed | Hidden},
                        });
    setFilterRows({periodFilter(), timeFilter(), choicePanel(m_views), ui::Stretch{}},
                  {customerFilter(), staffFilter(), productFilter()});
}

void FrmRPT_sale_ea::InitForm(TradeKind busiMode) {
    // Goes first, because arrangeColumns reads the mode back through busiMode().
    ReportWindow::InitForm(busiMode);
    setWindowTitle(busiMode == TradeKind::Sale ? "건별 판매현황" : "건별 매입현황");
    captionPriceColumns(*spList, busiMode);
    arrangeColumns();
}

// The first button of m_views stands for the line view, so the order of the buttons matters.
bool FrmRPT_sale_ea::showsLines() const {
    return m_views.first()->isChecked();
}

// Lines show the class and hide the "paid" and "ssale" columns. Slips do the reverse, except that
// a purchase hides "paid" as well.
void FrmRPT_sale_ea::arrangeColumns() {
    spList->setColumnHidden(columnOfField(*spList, "gname"), !showsLines());
    spList->setColumnHidden(columnOfField(*spList, "paid"), showsLines() || busiMode() == TradeKind::Purchase);
    spList->setColumnHidden(columnOfField(*spList, "ssale"), showsLines());
}

void FrmRPT_sale_ea::RefreshList() {
    if (showsLines())
        fillRows([this] { return tradeLineRows(filter(), busiMode(), columnFields(*spList), LineOrder::BySlip); });
    else
        fillByDays([this](const ReportFilter& days) { return slipsQuery(days, busiMode()); });
    const auto columnOf = [this](const QString& field) { return columnOfField(*spList, field); };
    const int product = columnOf("pname");
    spList->setActiveCell(spList->activeRow(), product);
    // Lines are subtotalled by customer, through the hidden code so that customers of the same
    // name stay apart, and slips by date.
    addTotals(columnOf("sdate"), showsLines()
                                     ? Subtotals{.keyColumn = columnOf("ccode"), .labelColumn = product}
                                     : Subtotals{.keyColumn = columnOf("sdate"), .labelColumn = columnOf("tname")});
}
