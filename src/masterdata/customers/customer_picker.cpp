/*
 * Turns a word into SQL conditions over the search columns, lists the matches by trade name and
 * keeps the chosen one as code and name. FindRecords is the entry: it sets word and kind, runs the
 * query and settles a single match without the user. Otherwise the user activates a row, and
 * choose stores it and closes the window. The caller then reads Result, which stays empty if
 * nothing was chosen.
 */
#include "masterdata/customers/customer_picker.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "core/balances.h"
#include "core/query_builders.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

struct SearchColumn {
    const char* caption;
    const char* column;
    // Code and postal code need the whole value, the others a part of it: "12" finds a phone
    // number containing 12, but only the code that is exactly "12".
    SearchMode mode = SearchMode::Contains;
};

// They follow "전체", which searches all of them.
constexpr SearchColumn searchColumns[] = {
    {"코드", "c.code", SearchMode::Equals},
    {"상호", "c.tname"},
    {"약칭", "c.cname"},
    {"성명", "c.sname"},
    {"담당자", "c.dname"},
    {"Tel,HP", "c.telno1"},
    {"사업자번호", "c.sno"},
    {"우편번호", "c.zipcode", SearchMode::Equals},
    {"주소일반", "c.address"},
    {"메모", "c.bigo"},
};

} // namespace

FrmCust_sel::FrmCust_sel() : CustomerGridWindow("FrmCust_sel", "거래처 검색", {860, 480}, Kind::Sizable) {
    setColumns(*spList, {
                            {"코드", 7, ColumnKind::Code, "code"},
                            {"상호명", 18.37, ColumnKind::Text, "tname", Hidden},
                            {"약칭", 18.12, ColumnKind::Text, "cname"},
                            {"성명", 7, ColumnKind::Text, "sname"},
                            {"담당자", 7, ColumnKind::Text, "dname"},
                            {"전화번호", 12.58, ColumnKind::Text, "telno1"},
                            {"사업.주민번호", 12, ColumnKind::Text, "sno"},
                            {"현잔액", 9, ColumnKind::Price, "nowprice", Hidden},
                            {"주소", 27.25, ColumnKind::Text, "address", Stretched},
                            {"메모", 14.58, ColumnKind::Text, "bigo", Hidden},
                        });
    m_searchMode->AddItem("전체");
    // Adds the captions after "전체", so list position 0 means all columns.
    for (const SearchColumn& search : searchColumns)
        m_searchMode->AddItem(search.caption);
    m_searchMode->setListIndex(0);
    m_searchMode->setToolTip("검색구분(Shift+F3)");
    m_word->setToolTip("검색어(F3)");

    setList(Row{"검색(F3) :", m_searchMode, grow(m_word), makeNameSwitch("상호명 보기(&N)"), makeQueryButton(),
                makeAddButton([this] { dialogFor(EditMode::Add).showModal(this); }),
                makeButton("btnRecEdit", "수정 &E", thenFocusGrid([this] { edit(); })), makeCloseButton()});

    bindKey(Qt::Key_F3, [this] { SafeSetFocus(m_word); });
    bindKey(Qt::SHIFT | Qt::Key_F3, [this] { SafeSetFocus(m_searchMode); });
    onKey(m_word, Qt::Key_Return, [this] { query(); });
    on(spList, &Sheet::rowActivated, [this](int row) { choose(row); });
    // Rows count from 1, so row 0 is no partner, and a double click there closes the window
    // without a choice.
    on(spList, &Sheet::cellDoubleClicked, [this](int row) {
        if (row == 0)
            close();
    });
}

int FrmCust_sel::FindRecords(const QString& word, TradeKind kind) {
    // Word and kind must be in place before Refresh_Sheet, which reads both from the window.
    m_word->setText(word);
    SetFormMode(kind);
    Refresh_Sheet();
    // Without a word the list is shown, and closing it must choose nothing.
    if (spList->rowCount() == 1 && !word.isEmpty())
        m_result = partnerIn(1);
    return spList->rowCount();
}

void FrmCust_sel::Refresh_Sheet() {
    fillList(customerListQuery(m_Chk, condition(), "c.tname"));
}

db::Sql FrmCust_sel::condition() const {
    // An empty condition leaves all partners of the kind in the list.
    if (m_word->Text().isEmpty())
        return {};
    QList<db::Sql> matches;
    for (const SearchColumn& search : searchColumns) {
        // A single column is found by its caption, so the captions must differ. With "Tel,HP"
        // chosen the result is one condition on c.telno1; with "전체" it is ten, of which one has to
        // hold.
        if (m_searchMode->ListIndex() == 0 || m_searchMode->Text() == search.caption)
            matches.append(BuildSearchWhere(search.column, m_word->Text(), search.mode));
    }
    return db::anyOf(matches);
}

std::vector<CellValue> FrmCust_sel::cellsOf(const Customer& customer) const {
    // Follows this window's own setColumns, which has no mobile number and puts the balance
    // eighth, in a hidden column.
    return {customer.code,           customer.tradeName,
            customer.shortName,      customer.representative,
            customer.contactPerson,  customer.phone,
            customer.businessNumber, GetCustBalance(customer.code, customer.kind),
            customer.address,        customer.memo};
}

CodeName FrmCust_sel::partnerIn(int row) const {
    // The trade name is read from its column even while that is hidden, so the column must always
    // be filled.
    return {spList->text(row, Code), spList->text(row, TradeName)};
}

void FrmCust_sel::choose(int row) {
    if (row > 0)
        m_result = partnerIn(row);
    else
        MsgInfo(phrase::chooseFromList);
    close();
}
