#include "reports/management/trade_list.h"

#include "common/focus.h"
#include "core/session.h"
#include "grid/grid_menu.h"
#include "grid/totals.h"
#include "platform/settings/store.h"
#include "platform/text/date.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

struct SideTexts {
    QString title, byDocument, code, total, paid, open;
};

SideTexts textsOf(TradeKind kind) {
    if (kind == TradeKind::Sale)
        return {"판매보고서", "매출별", "매출코드", "판매합계", "수금합계", "미수합계"};
    return {"매입보고서", "매입별", "매입코드", "매입합계", "입금합계", "미불합계"};
}

std::vector<GridColumn> groupColumns(ListGrouping grouping, const SideTexts& texts) {
    using enum ColumnKind;
    const auto named = [](const QString& caption) {
        return std::vector<GridColumn>{{caption, 10, Text, {}, Stretched}};
    };
    switch (grouping) {
    case ListGrouping::All:
        break;
    case ListGrouping::Document:
        return {{texts.code, 12.25}, {"일자", 10},    {"시간", 7.75},  {"사업장", 8.75},
                {"담당자", 6},       {"포스번호", 7}, {"고객명", 7.5}, {"상품명", 12, Text, {}, Stretched}};
    case ListGrouping::Product:
        return named("상품명");
    case ListGrouping::Customer:
        return named("고객명");
    case ListGrouping::Pos:
        return named("포스번호");
    case ListGrouping::Staff:
        return named("담당자");
    case ListGrouping::Office:
        return named("사업장");
    }
    return {};
}

std::vector<GridColumn> columnsOf(ListGrouping grouping, const SideTexts& texts) {
    std::vector<GridColumn> columns = groupColumns(grouping, texts);
    const auto addSums = [&columns](std::initializer_list<std::pair<QString, double>> sums) {
        for (const auto& [caption, width] : sums)
            columns.push_back({caption, width, ColumnKind::Amount, {}, Summed});
    };
    addSums({{"건수", 6.25}, {"수량", 7.5}, {"공급가액", 11}, {"부가세", 9.5}, {texts.total, 11}});
    if (grouping != ListGrouping::Product)
        addSums(
            {{"현금", 10.5}, {"카드금액", 10.5}, {"할인", 7}, {"사용포인트", 9}, {texts.paid, 11}, {texts.open, 9.5}});
    if (grouping == ListGrouping::All) // no name to take the spare width
        columns.back().traits |= Stretched;
    return columns;
}

// A time of day as the database writes it; any other text as it was typed.
QString storedTime(const QString& typed) {
    for (const char* form : {"H:m:s", "H:m"}) {
        if (const QTime time = QTime::fromString(typed.trimmed(), form); time.isValid())
            return text::timeText(time);
    }
    return typed;
}

} // namespace

frmRPT_List::frmRPT_List() : ReportWindow("frmRPT_List", "매입보고서") {
    noResultNotice = "검색된 결과가 없습니다.";
    chkDate->setChecked(true);
    onKey(chkDate, EnterToTab);
    bindKey(Qt::Key_F3, [] {});
    spList->setColumnWidth(0, 6.5); // the strip has its label there

    setFilterRows(
        {Row{"구분:", cmbBranch}.spacing(4), periodFilter(chkDate), timeFilter(TimeCheck::None), officeFilter()},
        {Row{"포스번호:", sized(m_pos, 40)}.spacing(4), staffFilter(), makeSearchButton(fbUser, "btnCharge_1"),
         productFilter(), makeSearchButton(fbProd, "btnCharge_2"), customerFilter("고객:"),
         makeSearchButton(fbCust, "btnCharge_3")},
        {}, Column{grow(spList), spSum}.spacing(2));
    fbProd->FilterVal = 1; // the name alone

    on(spList, &Sheet::columnResized, [this](int column) {
        settings::own().write("Config", widthKey(column), text::numberText(spList->columnWidth(column)));
    });
}

void frmRPT_List::onLoad() {
    offerOffices(IsAdminUser());
    ReportWindow::onLoad();
}

void frmRPT_List::SetFormMode(TradeKind eMode) {
    ReportWindow::InitForm(eMode);
    const SideTexts texts = textsOf(eMode);
    setWindowTitle(texts.title);
    cmbBranch->setItemText(int(ListGrouping::Document), texts.byDocument);
    addGridTools(*this, *spList, {.suffix = texts.title});
    query();
}

ReportFilter frmRPT_List::listFilter() const {
    ReportFilter chosen = filter();
    // The bounds are exact, to the second: 23:59 leaves 23:59:30 out.
    chosen.fromTime = storedTime(chosen.fromTime);
    chosen.toTime = storedTime(chosen.toTime);
    chosen.wholeEndMinute = false;
    chosen.pos = m_pos->Text();
    if (!chkDate->isChecked()) {
        chosen.fromDate = "0000-01-01";
        chosen.toDate = "9999-12-31";
    }
    return chosen;
}

// Columns come and go with the grouping, so their widths are kept by caption.
QString frmRPT_List::widthKey(int column) const {
    return QString("RPT_COLWIDTH_%1_%2").arg(int(busiMode())).arg(spList->caption(column));
}

void frmRPT_List::setUpColumns(ListGrouping grouping) {
    const SideTexts texts = textsOf(busiMode());
    setColumns(*spList, columnsOf(grouping, texts));
    for (int column = 1; column <= spList->columnCount(); ++column) {
        const QString caption = spList->caption(column);
        if (caption == "건수" || caption == "수량")
            spList->formatColumn(column, {.decimals = 0});
        if (caption == texts.total || caption == texts.paid)
            spList->formatColumn(column, {.fore = Qt::blue});
        if (const double width = text::leadingNumber(settings::own().read("Config", widthKey(column))); width > 0)
            spList->setColumnWidth(column, width);
    }
    spSum->setColumnCount(0);
    InitSumSpread(*spSum, *spList, 0);
}

void frmRPT_List::RefreshList() {
    const auto grouping = ListGrouping(cmbBranch->ListIndex());
    setUpColumns(grouping);
    fillRows([&] { return tradeListRows(listFilter(), busiMode(), grouping); });
    spList->setActiveCell(1, 1);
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
