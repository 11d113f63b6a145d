/*
 * Builds what report windows have in common: the filter fields, the remembered choices, the
 * filling of the list, its totals and the print heading. A window makes just the filters it needs,
 * so a null field means that the filter is absent, and the code that reads the fields allows for
 * that. A changed choice arranges the columns, is stored and then refreshes the list, while
 * onLoad() runs the same arrangements once for the choices as they start.
 */
#include "reports/frame/report_window.h"

#include "common/choices.h"
#include "common/file_trouble.h"
#include "common/focus.h"
#include "common/messages.h"
#include "core/connection.h"
#include "grid/totals.h"
#include "platform/settings/store.h"
#include "platform/system/memory.h"
#include "platform/system/program.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"

#include <QButtonGroup>

using namespace ui;

namespace {

QString codeIn(const ucFindBox* finder) {
    return finder ? finder->code() : QString();
}

} // namespace

ReportWindow::ReportWindow(const QString& name, const QString& title, QSize size) : ListWindow(name, title, size) {
    connect(spList, &QObject::destroyed, [] { sys::giveFreedMemoryBack(); }); // a year's rows, freed on report threads
    // The target is looked up at the key press, because the filters do not exist yet while this
    // constructor runs. Without a period, the finder that was made first takes the focus.
    bindKey(Qt::Key_F3, [this] {
        if (QWidget* first = hmDate ? hmDate : m_firstFilter)
            SafeSetFocus(first);
    });
}

// May be called before or after customerFilter(): a finder that exists is set here, and one made
// later takes the mode from m_busiMode.
void ReportWindow::InitForm(TradeKind busiMode) {
    m_busiMode = busiMode;
    if (fbCust)
        fbCust->FilterVal = int(busiMode);
}

void ReportWindow::onLoad() {
    // A list that already has entries, as offerOffices() leaves it, is not filled again.
    if (cmbOffice && cmbOffice->count() == 0) {
        FillComboFromTable(cmbOffice, {"office", "tname"});
        cmbOffice->setPlaceholderText("전체"); // which is what no choice means
    }
    for (const auto& arrange : m_arrangements) // first, so that the widths the user saved win
        arrange();
    ListWindow::onLoad();
    if (hmDate)
        hmDate->setFocus();
}

// Making hmDate is what gives the window a period: filter() then reads its dates, printHeader()
// prints them, and it gets the focus on loading and on F3.
Item ReportWindow::periodFilter(const Item& caption) {
    hmDate = make<HCTerm>("hmDate");
    return Row{caption, hmDate}.spacing(4);
}

Item ReportWindow::timeFilter() {
    // The fields start with the defaults of ReportFilter, so untouched ones cover whole days:
    // 00:00 adds no condition, and 23:59 is taken up to 23:59:59.
    const ReportFilter wholeDay;
    m_times = {makeTimeField("txtTime_0", wholeDay.fromTime), makeTimeField("txtTime_1", wholeDay.toTime)};
    return Row{"시간:", m_times[0], "-", m_times[1]}.spacing(3);
}

HCText* ReportWindow::makeTimeField(const QString& name, const QString& time) {
    auto* entry = sized(make<HCText>(name, field::time()), 48); // an empty box bounds nothing at its end
    entry->setAlignment(Qt::AlignCenter);
    entry->setText(time);
    return entry;
}

Item ReportWindow::officeFilter() {
    cmbOffice = make<HCCombo>("cmbOffice");
    cmbOffice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbOffice->setMinimumContentsLength(5);
    cmbOffice->setMaximumWidth(240);
    return grow(Row{"사업장:", grow(cmbOffice, 100), Stretch{}}.spacing(4), 2);
}

Item ReportWindow::officeFilter(int width) {
    const Item filter = officeFilter();
    cmbOffice->setFixedWidth(width);
    // A fixed width must not share in the spare room, so the growth set by the other overload is
    // taken back.
    return filter.grow(0);
}

// Needs officeFilter() to have made the list. Called before onLoad(), it also decides what the
// list offers, since onLoad() fills only an empty one.
void ReportWindow::offerOffices(bool all) {
    FillComboFromTable(cmbOffice, all ? everyOffice(AllEntry::With) : ownOffice());
    cmbOffice->setListIndex(0);
}

// The order of these calls matters: the first finder made is where F3 goes in a window without a
// period.
ucFindBox* ReportWindow::makeFinder(const QString& name, FindKind kind) {
    auto* finder = make<ucFindBox>(name, kind);
    if (!m_firstFilter)
        m_firstFilter = finder;
    return finder;
}

Item ReportWindow::customerFilter(const QString& caption) {
    fbCust = makeFinder("fbCust", FindKind::Customer);
    fbCust->FilterVal = int(m_busiMode);
    return Row{caption, grow(fbCust)}.spacing(4).grow(3);
}

Item ReportWindow::staffFilter() {
    fbUser = makeFinder("fbUser", FindKind::Staff);
    fbUser->setCodeShow(false);
    return Row{"담당자:", grow(fbUser)}.spacing(4).grow(2);
}

Item ReportWindow::productFilter() {
    fbProd = makeFinder("fbProd", FindKind::Product);
    return Row{"상품:", grow(fbProd)}.spacing(4).grow(3);
}

void ReportWindow::setFilterRows(Row first, Row second, const Item& third, const Item& content) {
    // A `content` without a layout stands for the plain list.
    setList(Column{first.add(makeQueryButton()).add(makeCloseButton()),
                   second.add(makePrintButton([this] { return printout(); })).add(makeExcelButton()), third},
            content.layout() ? content : spList);
}

// An empty key marks a choice that is not remembered: it starts at `atFirst`, and choiceHandler()
// stores nothing for it.
int ReportWindow::rememberedChoice(const QString& settingKey, qsizetype choices, int atFirst) {
    return settingKey.isEmpty() ? atFirst : settings::own().readPosition("Config", settingKey, choices, atFirst);
}

// Does two things with `arrange`: keeps it for onLoad(), which runs it for the starting choice,
// and runs it again on each change before the list is read anew.
std::function<void(int)> ReportWindow::choiceHandler(const QString& settingKey, std::function<void()> arrange) {
    if (arrange)
        m_arrangements.push_back(arrange);
    return [this, settingKey, arrange](int index) {
        if (arrange)
            arrange();
        // While the window is hidden, a change only arranges the columns; it is neither stored nor
        // queried.
        if (!isVisible())
            return;
        // Stored before the input is validated, so the choice is remembered even when the other
        // fields keep the list from being read.
        if (!settingKey.isEmpty())
            rememberSetting(settings::own(), "Config", settingKey, index);
        if (validateInput())
            Refresh_Sheet(); // the focus stays, so that the arrow keys can go on to the next choice
    };
}

HCCombo* ReportWindow::makeChoiceList(const QString& name, const QStringList& captions, const QString& settingKey,
                                      std::function<void()> arrange, int atFirst) {
    auto* list = make<HCCombo>(name, captions);
    // Set before the handler is connected, so that restoring the choice does not count as a
    // change. onLoad() arranges the columns for it.
    list->setListIndex(rememberedChoice(settingKey, captions.size(), atFirst));
    on(list, &HCCombo::Click, [list, changed = choiceHandler(settingKey, arrange)] { changed(list->ListIndex()); });
    return list;
}

QList<QRadioButton*> ReportWindow::makeChoiceButtons(const QString& name, const QStringList& captions,
                                                     const QString& settingKey, std::function<void()> arrange) {
    const auto changed = choiceHandler(settingKey, std::move(arrange));
    const QList<QRadioButton*> buttons = makeOptionButtons(this, name, captions);
    // The position is used as an index, so there must be at least one caption. As with the list,
    // the button is checked before the handler is connected.
    buttons[rememberedChoice(settingKey, captions.size())]->setChecked(true);
    for (QRadioButton* button : buttons)
        onKey(button, Qt::Key_Return, focusNext);
    // Moving from one button to another toggles both: from 0 to 2, the group reports 0 as
    // unchecked and 2 as checked. Only the second report is passed on, so the list is read once.
    on(buttons.first()->group(), &QButtonGroup::idToggled, [changed](int index, bool checked) {
        if (checked)
            changed(index);
    });
    return buttons;
}

Item ReportWindow::choicePanel(const QList<QRadioButton*>& buttons) {
    Row row{};
    for (QRadioButton* button : buttons)
        row.add(button);
    return row.margin(4);
}

ReportFilter ReportWindow::filter() const {
    // What the window has no field for keeps the defaults of ReportFilter, which narrow nothing
    // for a code or the office. Without hmDate both dates stay empty.
    ReportFilter filter{.customer = codeIn(fbCust), .staff = codeIn(fbUser), .product = codeIn(fbProd)};
    if (hmDate) {
        filter.fromDate = hmDate->Text1();
        filter.toDate = hmDate->Text2();
    }
    // timeFilter() makes both time fields together, so testing the first is enough.
    if (m_times[0]) {
        filter.fromTime = m_times[0]->Text();
        filter.toTime = m_times[1]->Text();
    }
    if (cmbOffice)
        filter.office = GetComboData(cmbOffice);
    return filter;
}

void ReportWindow::Refresh_Sheet() {
    RefreshList();
    if (spList->rowCount() == 0 && isVisible())
        ShowFloatingNotice(noResultNotice);
}

void ReportWindow::fillRows(const std::function<ReportRows()>& read) {
    try {
        const WaitCursor hourglass;
        // Taken before the rows are cleared, so that a refresh leaves the user at the same place.
        const CellAddress cursor = spList->activeCell();
        spList->clearRows(); // first, so that two long lists are never held at once
        ReportRows rows = read();
        const Sheet::Batch batch(*spList);
        for (ReportRow& row : rows)
            spList->appendRow(std::move(row));
        // A cursor on row 40 stays there if the new list has at least 40 rows, and goes to row 1
        // if it has 25. The column is kept either way.
        spList->setActiveCell(cursor.row <= spList->rowCount() ? cursor.row : 1, cursor.column);
    } catch (const Error& error) {
        // Drops the rows added before the failure, so that a partial list is not taken for a whole
        // one.
        spList->clearRows();
        showQueryFailure(error, {});
    }
}

void ReportWindow::fillByDays(const std::function<db::Sql(const ReportFilter& days)>& statement) {
    // Read once, so that the slices and the statement shown after a failure are about the same
    // period.
    const ReportFilter period = filter();
    try {
        const WaitCursor hourglass;
        spList->clearRows(); // first, so that two long lists are never held at once
        fillSheet(*spList, queryByDays(period, statement));
    } catch (const Error& error) {
        spList->clearRows();
        // Shows the statement over the whole period, not the slice that failed.
        showQueryFailure(error, statement(period));
    }
}

// Keeps `wanted` if it is shown or no other column qualifies; otherwise takes the nearest shown
// column that is not numeric. With 4 hidden and text columns 2 and 5 shown, the distances are 2
// and 1, so the label goes to 5. Numeric columns are told by the style of row 1, so the list
// should have a row by then, as addTotals() makes sure.
int ReportWindow::shownLabelColumn(int wanted) const {
    std::vector<int> candidates = spList->shownColumns();
    std::erase_if(candidates, [this](int column) { return spList->cellStyle(1, column).isNumeric(); });
    const auto nearest =
        std::ranges::min_element(candidates, {}, [wanted](int column) { return std::abs(column - wanted); });
    return nearest == candidates.end() || spList->isColumnShown(wanted) ? wanted : *nearest;
}

void ReportWindow::addTotals(int labelColumn, std::optional<Subtotals> subtotals) {
    if (spList->rowCount() == 0)
        return;
    const Sheet::Batch batch(*spList);
    appendTotals(*spList, shownLabelColumn(labelColumn));
    if (subtotals) {
        // The subtotals name their own label column, which may be hidden as well, so it is moved
        // by the same rule.
        subtotals->labelColumn = shownLabelColumn(subtotals->labelColumn);
        InsertSubTotal(*spList, *subtotals);
    }
}

QString ReportWindow::printHeader() const {
    if (!hmDate)
        return {};
    QString header = "( 검색기간: " + hmDate->Text1() + " ~ " + hmDate->Text2();
    // Names the customer or the staff member, not both: with both chosen and allowed, only the
    // customer is printed. The product is added independently of them. A finder's text is read
    // only after codeIn() has returned a code, which also rules out a finder that was not made.
    if (namedInPrint.customer && !codeIn(fbCust).isEmpty())
        header += ", 거래처: " + fbCust->Text();
    else if (namedInPrint.staff && !codeIn(fbUser).isEmpty())
        header += ", 담당자: " + fbUser->Text();
    if (namedInPrint.product && !codeIn(fbProd).isEmpty())
        header += ", 상품: " + fbProd->Text();
    return header + " )";
}

GridReport ReportWindow::printout() const {
    return {
        .title = windowTitle(), .headLeft = g_sAppName, .headCenter = printHeader(), .margins = {0.4, 0.5, 0.3, 0.5}};
}
