// The frame of the reports: rows of filters above a grid with totals, queried on F5, printed on F7 and exported on F8.
// A report lays out the filters it has; filter() and the print header then follow from those.
#pragma once

#include "common/phrases.h"
#include "controls/combo_box.h"
#include "controls/dates/period_box.h"
#include "controls/find_box.h"
#include "grid/frames/list_window.h"
#include "grid/subtotals.h"
#include "reports/frame/report_filter.h"
#include "reports/frame/report_rows.h"

#include <QRadioButton>

#include <array>
#include <optional>

class ReportWindow : public ListWindow {
public:
    // RefreshList(), and a notice when it finds nothing.
    void Refresh_Sheet() final;

    // For the reports that have two sides; the menu calls it between loading and showing.
    virtual void InitForm(TradeKind busiMode);

    // Title, header and margins of the printout.
    virtual GridReport printout() const;

protected:
    ReportWindow(const QString& name, const QString& title, QSize size = {1010, 580});

    // Runs the query and fills the grid.
    virtual void RefreshList() = 0;

    // Each makes a filter with its caption. F3 goes to the period, or else to the first finder.
    ui::Item periodFilter(const ui::Item& caption = "기간:");
    ui::Item timeFilter();
    ui::Item officeFilter();
    ui::Item officeFilter(int width); // for a row that has room to spare
    ui::Item customerFilter(const QString& caption = "고  객:");
    ui::Item staffFilter();
    ui::Item productFilter();

    // Fills the office filter with "전체" and every office, or else with the user's own alone.
    void offerOffices(bool all);

    // The query and close buttons end the first row, print and Excel the second. `content` holds the grid, where that
    // does not stand alone.
    void setFilterRows(ui::Row first, ui::Row second, const ui::Item& third = {}, const ui::Item& content = {});

    // A choice that this PC remembers under `settingKey`, if that is not empty. `arrange` runs at loading and after
    // each change; a change made by the user also runs the query.
    HCCombo* makeChoiceList(const QString& name, const QStringList& captions, const QString& settingKey,
                            std::function<void()> arrange = {}, int atFirst = 0);
    QList<QRadioButton*> makeChoiceButtons(const QString& name, const QStringList& captions, const QString& settingKey,
                                           std::function<void()> arrange = {});
    static ui::Item choicePanel(const QList<QRadioButton*>& buttons);
    // The stored position, or `atFirst` when there is none or the list has no such entry.
    static int rememberedChoice(const QString& settingKey, qsizetype choices, int atFirst = 0);

    void onLoad() override;

    TradeKind busiMode() const { return m_busiMode; }
    ReportFilter filter() const;

    // Which of the filters that are set the print header names after the period. The staff member is named only
    // when the customer is not.
    struct NamedFilters {
        bool customer = false;
        bool staff = false;
        bool product = false;
    };
    NamedFilters namedInPrint;

    QString noResultNotice = phrase::nothingFound;

    // As fillList(), for rows that are put together outside the database.
    void fillRows(const std::function<ReportRows()>& read);
    // As fillList(), with the statement read a few days at a time (queryByDays), so it must be ordered by date first.
    void fillByDays(const std::function<db::Sql(const ReportFilter& days)>& statement);

    // Appends "[합 계]" and inserts the subtotals. A label whose column is hidden goes into the nearest shown one.
    void addTotals(int labelColumn, std::optional<Subtotals> subtotals = {});

    // Null while the report has no such filter.
    HCTerm* hmDate = nullptr;
    HCCombo* cmbOffice = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbUser = nullptr;
    ucFindBox* fbProd = nullptr;

private:
    ucFindBox* makeFinder(const QString& name, FindKind kind);
    HCText* makeTimeField(const QString& name, const QString& time);
    std::function<void(int index)> choiceHandler(const QString& settingKey, std::function<void()> arrange);
    int shownLabelColumn(int wanted) const;
    QString printHeader() const;

    TradeKind m_busiMode = TradeKind::Sale;
    std::array<HCText*, 2> m_times{};
    QWidget* m_firstFilter = nullptr;
    std::vector<std::function<void()>> m_arrangements;
};
