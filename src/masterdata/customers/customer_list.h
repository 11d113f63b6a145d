// Lists, searches and keeps the suppliers and customers, with their balances and points.
#pragma once

#include "masterdata/customers/arrow_tab_bar.h"
#include "masterdata/customers/customer_grid_window.h"

// Shows one kind of partner at a time, as the selected tab decides. The tab, the office box, the
// search bar and the tick are the whole state of a query: Refresh_Sheet reads them anew each time.
class FrmCust_admin : public CustomerGridWindow {
public:
    FrmCust_admin();

    void Refresh_Sheet() override;

private:
    void onLoad() override;
    // The tab position is the kind, so the tabs must keep the order of the TradeKind values.
    TradeKind shownKind() const override { return static_cast<TradeKind>(m_tabs->currentIndex()); }
    std::vector<CellValue> cellsOf(const Customer& customer) const override;

    db::Sql condition() const;
    GridReport report() const;
    void add();
    void remove();

    // The prefix "c." is the alias given by customerListQuery. One entry may name several columns,
    // as "Tel,HP" does for phone and mobile.
    SearchBar* m_search = makeSearchBar({{"코드", "c.code"},
                                         {"상호", "c.tname"},
                                         {"약칭", "c.cname"},
                                         {"성명", "c.sname"},
                                         {"담당자", "c.dname"},
                                         {"Tel,HP", "c.telno1,c.hno"},
                                         {"사업자번호", "c.sno"},
                                         {"우편번호", "c.zipcode"},
                                         {"주소일반", "c.address"},
                                         {"메모", "c.bigo"}},
                                        1);
    HCCombo* m_office = make<HCCombo>("cmbOffice");
    QCheckBox* m_skipAccounts = make<QCheckBox>("chkNoneCount", "잔액 포인트 계산안함");
    ArrowTabBar* m_tabs = make<ArrowTabBar>("TabStrip1", QStringList{"【 매입처 】", "【 고   객 】"});
};
