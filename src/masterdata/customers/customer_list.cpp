/*
 * Fills the grid in two steps: one query brings the partners of the chosen tab, office and search,
 * and then balances and points are looked up per row in a table summed once. Changing the office
 * or the tab runs Refresh_Sheet again, whereas a saved partner changes only its own row, through
 * cellsOf. Deleting is checked here for the sake of the messages and once more in the store.
 */
#include "masterdata/customers/customer_list.h"

#include "common/choices.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/stored_tick.h"
#include "core/balances.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "platform/system/program.h"

using namespace ui;

namespace {

// Grid columns count from 1, so these are the places of "현잔액" and "포인트" in setColumns below and
// must move with them. Both columns are declared without a query column and are filled by
// Refresh_Sheet.
enum { Balance = 9, Points = 12 };

const StoredTick skipsAccounts{"NONE_COUNT_POINT"};

} // namespace

FrmCust_admin::FrmCust_admin() : CustomerGridWindow("FrmCust_admin", "고객 관리", {1010, 580}) {
    setColumns(*spList, {
                            {"코드", 7, ColumnKind::Code, "code"},
                            {"상호명", 18.37, ColumnKind::Text, "tname", Hidden},
                            {"약칭", 12.25, ColumnKind::Text, "cname"},
                            {"성명", 7, ColumnKind::Text, "sname"},
                            {"담당자", 7, ColumnKind::Text, "dname"},
                            {"전화번호", 12.58, ColumnKind::Text, "telno1"},
                            {"핸드폰번호", 12.5, ColumnKind::Text, "hno"},
                            {"사업.주민번호", 12, ColumnKind::Text, "sno"},
                            {"현잔액", 10, ColumnKind::Price},
                            {"주소", 12.08, ColumnKind::Text, "address", Stretched},
                            {"메모", 10, ColumnKind::Text, "bigo"},
                            {"포인트", 8, ColumnKind::Amount},
                        });
    // Done before currentChanged is connected below, so that building the window runs no query.
    m_tabs->setCurrentIndex(static_cast<int>(TradeKind::Sale));
    m_office->AutoShowItem = false;
    setList(
        Column{
            Row{"사업장 :", sized(m_office, 160), Space(8), m_skipAccounts, makeNameSwitch("상호명으로 보기(&N)"),
                Stretch{}, makePrintButton([this] { return report(); }), makeExcelButton(), makeCloseButton()},
            Row{grow(m_search), makeQueryButton(), makeAddButton([this] { add(); }), makeEditButton([this] { edit(); }),
                makeDeleteButton([this] { remove(); })},
        },
        Column{m_tabs, grow(spList)}.spacing(0));

    on(m_office, &HCCombo::Click, [this] { Refresh_Sheet(); });
    on(m_tabs, &QTabBar::currentChanged, [this] { Refresh_Sheet(); });
}

void FrmCust_admin::onLoad() {
    ListWindow::onLoad();
    FillComboFromTable(m_office, officesInView(AllEntry::With));
    m_office->setListIndex(0); // runs the first query, which always has the balances
    // Comes after the first query on purpose: a stored tick put back earlier would leave the
    // balances out of it.
    skipsAccounts.keepIn(m_skipAccounts);
}

db::Sql FrmCust_admin::condition() const {
    // Both conditions must hold: a search looks only within the chosen office.
    return db::allOf({ofChosenOffice("c.ocode", CmbGetItemData(m_office)), m_search->condition()});
}

void FrmCust_admin::Refresh_Sheet() {
    const bool skipAccounts = m_skipAccounts->isChecked();
    spList->setColumnHidden(Balance, skipAccounts);
    spList->setColumnHidden(Points, skipAccounts);

    std::optional<BalanceTable> accounts; // not summed for an empty list
    fillList(customerListQuery(shownKind(), condition(), "c.code"), [&](int row, const db::Row& record) {
        if (skipAccounts)
            return;
        // The sums cover every partner of the kind, so they are made at the first row and shared
        // by the rest. With 300 rows that is one summing and 300 lookups.
        if (!accounts)
            accounts = balancesOfAllCustomers(shownKind());
        const CustomerAccount account = FindInCalcCache2(*accounts, record["code"].text());
        spList->setValue(row, Balance, account.balance);
        spList->setValue(row, Points, account.points);
    });
}

std::vector<CellValue> FrmCust_admin::cellsOf(const Customer& customer) const {
    // Works out this one partner's account instead of all of them, and does so even while the tick
    // hides both columns.
    const CustomerAccount account = accountOfCustomer(customer.code, customer.kind);
    // The order is that of setColumns, with the balance ninth and the points twelfth.
    return {customer.code,          customer.tradeName, customer.shortName, customer.representative,
            customer.contactPerson, customer.phone,     customer.mobile,    customer.businessNumber,
            account.balance,        customer.address,   customer.memo,      account.points};
}

GridReport FrmCust_admin::report() const {
    return {.title = "고  객 리스트",
            .headLeft = g_sAppName,
            .headCenter = "( " + m_tabs->tabText(m_tabs->currentIndex()) + " )"};
}

void FrmCust_admin::add() {
    EditFrame& dialog = dialogFor(EditMode::Add);
    dialog.offerContinuing();
    showEditor(dialog);
}

void FrmCust_admin::remove() {
    const std::optional<QString> code = codeToDelete();
    if (!code)
        return;
    // The store refuses this code too, but only with a plain false, which could not tell the user
    // why.
    if (*code == walkInCustomerCode)
        return MsgPlain("기본고객은 삭제할수 없습니다");
    if (belongsToAnotherOffice(*code))
        return MsgInfo(phrase::mayNotDelete);

    // The lambda holds `code` by reference, so it may run only before this method returns.
    deleteActiveRow({customerUsages, "ccode", *code, [&] { return deleteCustomer(*code); }});
}
