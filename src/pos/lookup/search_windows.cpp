/*
 * Runs the till's customer and product searches around one search box. Enter or F5 leads to
 * Refresh_Sheet, which has the derived window fill the sheet and then remembers the text in
 * m_searched; Enter on that same text picks the active row. The product window can also open the
 * short product form, which reports a saved product back through SyncUpdateProd.
 */
#include "pos/lookup/search_windows.h"

#include "common/number_format.h"
#include "controls/pos/keypads.h"
#include "core/options.h"
#include "core/stock.h"
#include "grid/find_result.h"
#include "platform/ui/input.h"
#include "pos/lookup/quick_product.h"
#include "pos/lookup/searches.h"

using namespace ui;

namespace {

// These are positions, counted from 1, in the column lists that the constructors pass to
// layOutSearch. Moving a column there means changing its number here.
enum CustomerColumn { CustomerName = 1, CustomerCode = 4 };
enum ProductColumn { ProductCode = 1, ProductName = 3, ProductStock = 6 };

} // namespace

void PosSearchWindow::layOutSearch(const QString& caption, const std::vector<GridColumn>& columns, const Item& extras) {
    QPushButton* search = makeButton("btnQuery", "조회 F5", [this] { Refresh_Sheet(m_input->Text().trimmed()); });
    // A click on the button must not take the focus from the search box, where Enter and the
    // arrows are handled.
    search->setFocusPolicy(Qt::NoFocus);
    bindKey(Qt::Key_F5, search);
    layOut(columns, Row{ui::caption(caption), grow(m_input), sized(search, 120)}, Row{extras, Space(8), m_count});

    m_input->AutoTab = false;
    offerKeyPad(m_input);
    onKey(m_input, [this](QKeyEvent& key) { return stepRow(*spList, key); });
    on(m_input, &HCText::returnPressed, [this, search] {
        // Both sides are trimmed, so an added space does not cause a new search. After a search
        // for "cola", Enter picks; after changing it to "cola 1", Enter searches first.
        if (m_input->Text().trimmed() == m_searched)
            pick();
        else
            search->click();
    });
}

void PosSearchWindow::Refresh_Sheet(const QString& sTxt) {
    m_input->setText(sTxt);
    m_input->selectAll();
    fill(sTxt);
    // Set only after fill has succeeded: if the query throws, the old text stays and the next
    // Enter searches again instead of picking.
    m_searched = sTxt;
    spList->setActiveRow(1);
    const int hits = spList->rowCount();
    // A full list may have been cut off by the limit, so 299 hits read as "299건" but 300 as "처음
    // 300건", even if there are exactly 300.
    m_count->setText(QString(hits < mostSearchHits ? "%1건" : "처음 %1건").arg(FormatAmount(hits)));
}

fPCust_Search::fPCust_Search() : PosSearchWindow("fPCust_Search", "회원 검색", CustomerCode, CustomerName) {
    layOutSearch("이름·번호·전화", {
                                       {"회원명", 20, ColumnKind::Text, "tname", Stretched},
                                       {"회원번호", 17, ColumnKind::Code, "card"},
                                       {"전화번호", 18, ColumnKind::Code, "telno1"},
                                       {"코드", 10, ColumnKind::Code, "code"},
                                       {"폰 번호", 18, ColumnKind::Code, "hno"},
                                   });
}

void fPCust_Search::fill(const QString& text) {
    fillSheet(*spList, searchCustomers(text));
}

fPProd_Search::fPProd_Search() : PosSearchWindow("fPProd_Search", "상품 검색", ProductCode, ProductName) {
    layOutSearch("상품명·바코드",
                 {
                     {"코드", 10, ColumnKind::Code, "code"},
                     {"바코드", 19, ColumnKind::Code, "bcode1"},
                     {"상품명", 20, ColumnKind::Text, "pname", Stretched},
                     {"규격", 11, ColumnKind::Text, "pnorm"},
                     {"단가", 11, ColumnKind::Price, "sprice"},
                     {"현재고", 9, ColumnKind::Quantity},
                 },
                 sized(makeButton("btnAdd", "상품등록(&N)", [this] { addProduct(); }), 140));
    spList->setColumnHidden(ProductStock, GetOption("판매화면현재고보임", "1") != "1");
}

void fPProd_Search::fill(const QString& text) {
    list(searchProducts(text));
}

void fPProd_Search::list(const db::Recordset& products) {
    fillSheet(*spList, products, [this](int row, const db::Row& product) {
        // The stock column names no query field and costs one GetProdStock call per row, up to 300
        // for a list, so it is skipped while hidden.
        if (!spList->isColumnHidden(ProductStock))
            spList->setValue(row, ProductStock, GetProdStock(product["code"].text()));
    });
}

// Goes past Refresh_Sheet, so the search box and m_searched keep their text.
void fPProd_Search::SyncUpdateProd(const QString& code) {
    list(searchProductByCode(code));
}

void fPProd_Search::addProduct() {
    auto& editor = ui::window<fPProd_Save>();
    editor.SetFormMode(EditMode::Add, this);
    editor.showModal(this);
    // A save in the editor has left its code in the mailbox, where it would look like a pick made
    // in this window.
    clearFindResult(); // nothing has been picked yet
    spList->setFocus();
}
