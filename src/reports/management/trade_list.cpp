/*
 * Lists sales or purchases, with a strip of sums under the list; one window class serves both
 * sides. SetFormMode() fixes the side and its texts and then runs the first query. Each refresh
 * sets up the columns anew before it fills the rows, because the groupings differ in their
 * columns. Widths that the user drags are stored at once and read back at each setup.
 */
#include "reports/management/trade_list.h"

#include "common/file_trouble.h"
#include "common/focus.h"
#include "core/session.h"
#include "grid/grid_menu.h"
#include "grid/totals.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "reports/management/trade_list_columns.h"

using namespace ui;

namespace {

struct SideTexts {
    QString title, byDocument;
};

SideTexts textsOf(TradeKind kind) {
    if (kind == TradeKind::Sale)
        return {"판매보고서", "매출별"};
    return {"매입보고서", "매입별"};
}

} // namespace

frmRPT_List::frmRPT_List() : ReportWindow("frmRPT_List", "매입보고서") {
    noResultNotice = "검색된 결과가 없습니다.";
    chkDate->setChecked(true);
    onKey(chkDate, EnterToTab);
    bindKey(Qt::Key_F3, [] {});
    spList->setColumnWidth(0, 6.5); // the strip has its label there

    setFilterRows({Row{"구분:", cmbBranch}.spacing(4), periodFilter(chkDate), timeFilter(), officeFilter()},
                  {Row{"포스번호:", sized(m_pos, 40)}.spacing(4), staffFilter(),
                   makeSearchButton(fbUser, "btnCharge_1"), productFilter(), makeSearchButton(fbProd, "btnCharge_2"),
                   customerFilter("고객:"), makeSearchButton(fbCust, "btnCharge_3")},
                  {}, Column{grow(spList), spSum}.spacing(2));
    fbProd->FilterVal = 1; // the name alone

    on(spList, &Sheet::columnResized, [this](int column) {
        rememberSetting(settings::own(), "Config", widthKey(column), text::numberText(spList->columnWidth(column)));
    });
}

void frmRPT_List::onLoad() {
    offerOffices(IsAdminUser());
    ReportWindow::onLoad();
}

void frmRPT_List::SetFormMode(TradeKind eMode) {
    // Named with its class because this window's own InitForm() calls SetFormMode(): an
    // unqualified call would recurse without end.
    ReportWindow::InitForm(eMode);
    const SideTexts texts = textsOf(eMode);
    setWindowTitle(texts.title);
    // The combo's index is the ListGrouping, so the enum's value finds the entry whose wording
    // depends on the side.
    cmbBranch->setItemText(int(ListGrouping::Document), texts.byDocument);
    addGridTools(*this, *spList, {.suffix = texts.title});
    query();
}

ReportFilter frmRPT_List::listFilter() const {
    ReportFilter chosen = filter();
    chosen.pos = m_pos->Text();
    // Without the tick the period isn't dropped but widened to the first and last dates that its
    // text form can hold, so the filter still has both bounds.
    if (!chkDate->isChecked()) {
        chosen.fromDate = "0000-01-01";
        chosen.toDate = "9999-12-31";
    }
    return chosen;
}

// Columns come and go with the grouping, so their widths are kept by caption.
QString frmRPT_List::widthKey(int column) const {
    // The side is part of the key, so sales and purchases keep their own widths. Groupings that
    // share a caption share its width: 고객명 is one setting, whether it is a document's customer or
    // the name of a customer's group.
    return QString("RPT_COLWIDTH_%1_%2").arg(int(busiMode())).arg(spList->caption(column));
}

void frmRPT_List::setUpColumns(ListGrouping grouping) {
    const TradeListColumns columns = tradeListColumns(grouping, busiMode());
    setColumns(*spList, columns.designs());
    for (const ListField field : {ListField::Count, ListField::Quantity})
        spList->formatColumn(columns.columnOf(field), {.decimals = 0});
    // A list by product has no Paid column, for which columnOf() gives 0. Count and Quantity above
    // need no such check, as each grouping has them.
    for (const ListField field : {ListField::Total, ListField::Paid}) {
        if (const int column = columns.columnOf(field))
            spList->formatColumn(column, {.fore = Qt::blue});
    }
    // Must follow setColumns(), since widthKey() reads the captions from the grid. A setting
    // without a positive number leaves the design's width.
    for (int column = 1; column <= spList->columnCount(); ++column) {
        if (const double width = text::leadingNumber(settings::own().read("Config", widthKey(column))); width > 0)
            spList->setColumnWidth(column, width);
    }
    spSum->setColumnCount(0);
    InitSumSpread(*spSum, *spList, 0);
}

void frmRPT_List::RefreshList() {
    // Read once, so that the columns and the rows are made for the same grouping.
    const auto grouping = ListGrouping(cmbBranch->ListIndex());
    setUpColumns(grouping);
    fillRows([&] { return tradeListRows(listFilter(), busiMode(), grouping); });
    spList->setActiveCell(1, 1);
    // With no rows found, the strip gets a row of empty cells, one for each of its columns, and so
    // shows no figures.
    if (spList->lastFilledRow() == 0)
        spSum->setRow(1, ReportRow(spSum->columnCount()));
}

GridReport frmRPT_List::printout() const {
    return {.title = windowTitle(),
            .headLeft = g_sOfficeName,
            .orientation = QPageLayout::Portrait,
            .margins = {0.3, 0.5, 0.2, 0.5},
            .pageLine = false};
}
