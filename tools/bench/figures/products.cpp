// The product lists, from loading the window to its first picture.
#include "bench/bench.h"
#include "bench/till_wait.h"
#include "documents/stock/opening_stock_window.h"
#include "masterdata/products/product_admin.h"
#include "masterdata/products/product_picker.h"
#include "platform/db/db.h"
#include "shop/generator.h"

namespace {

using bench::medianMs;
using bench::require;

// The first word of a product's name, as a user would type it.
QString searchWord(int run) {
    // Each run lands on another product, in a fixed order so that repeated benchmarks search for
    // the same words: run 0 skips 1 row, run 3 skips 2,992. A name without a space is taken whole.
    return db::value({"SELECT pname FROM product ORDER BY code LIMIT 1 OFFSET ?", 1 + run * 997})
        .text()
        .section(' ', 0, 0);
}

// Grabbing renders the window into a picture, so the painting falls within the caller's time.
void paintAndClose(ui::Window& window) {
    window.open();
    window.grab();
    ui::closeAllWindows();
}

// Gives the number of rows.
int listWithStock(const QString& word) {
    // The filters are set before the refresh that reads the list. An empty word leaves the name
    // open and is used to list the whole catalogue.
    auto& admin = ui::window<frmProd_admin>();
    admin.findChild<QCheckBox*>("chkStock")->setChecked(false);
    admin.findChild<QCheckBox*>("chkAllPList")->setChecked(true);
    admin.findChild<HCText*>("htName")->setText(word);
    admin.Refresh_Sheet();
    const int rows = admin.spList->rowCount();
    // Catches a list whose stock column came out empty, which would make the time meaningless. A
    // search that finds no rows fails here too.
    require(admin.spList->sumOfDataRows(10) != 0, "some stock");
    paintAndClose(admin);
    return rows;
}

// With the current stock beside the opening stock.
void openingStockList() {
    auto& list = ui::window<FrmInvnBase_spr>();
    list.open();
    // Ticked only once the window is open, so the figure covers both the opening and the switch to
    // showing current stock.
    list.findChild<QCheckBox*>("chkViewCurJego")->setChecked(true);
    require(list.spList->rowCount() > 1000, "the stock-managed products");
    ui::closeAllWindows();
}

// A single match fails the run, since the figure is meant for a search that leaves the user a
// choice.
void pick(int run) {
    auto& picker = ui::window<FrmProd_sel>();
    require(picker.FindRecords(searchWord(run)) > 1, "several products");
    paintAndClose(picker);
}

// The limits in ms apply to whole calls, including the checks inside them; the one in x is a ratio
// to bare SQL.
const bench::Figures figures{
    {"product_list_with_stock", 1200, "ms",
     [] { return medianMs(3, [](int) { require(listWithStock({}) >= shop::largePlan.products, "every product"); }); }},
    {"till_wait_product_list_with_stock", 100, "ms", [] { return bench::tillWaitMs([] { listWithStock({}); }); }},
    {"product_list_to_bare_sql", 3, "x", [] { return bench::ratioToBareSql(5, [] { listWithStock({}); }); }},
    {"product_search_with_stock", 800, "ms",
     [] { return medianMs(5, [](int run) { listWithStock(searchWord(run)); }); }},
    {"product_picker_search", 100, "ms", [] { return medianMs(15, pick); }},
    {"till_wait_opening_stock_list", 100, "ms", [] { return bench::tillWaitMs(openingStockList); }},
};

} // namespace
