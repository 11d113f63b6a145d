/*
 * Runs two long writes for a caller's measurement: the import of a generated product sheet through
 * its real window, and the recalculation of one clean-up item whose column was spoilt first. Both
 * prepare their data beforehand, hand only the write itself to `measure`, and afterwards count
 * rows, so that a run that did no work fails instead of passing for a fast one.
 */
#include "bench/long_work.h"

#include "bench/bench.h"
#include "core/codes.h"
#include "documents/imports/product_import_window.h"
#include "masterdata/products/product_store.h"
#include "platform/db/db.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/ui/input.h"
#include "shop/sheets.h"
#include "unattended_prompts.h"

namespace bench {

namespace {

class AgreeingPrompts : public UnattendedPrompts {
public:
    ui::Answer message(const ui::Message& message) override { return ui::answersOf(message.buttons).first(); }
    void waitFor(ui::Window& window) override { window.forceClose(); }
};

struct Rebuilt {
    const char* table;
    const char* column;
};

// In the order of CleanUpItem.
constexpr Rebuilt rebuilt[] = {{"customer", "nowprice"}, {"product", "nstock"}, {"product", "mpointper"}};

} // namespace

double importProducts(Measure measure) {
    constexpr int rows = 10'000;
    const QString path = sys::programPath("products.xls");
    shop::saveProductSheet(path, rows);
    // Built before the import, while the next product code still marks where the new rows will
    // begin.
    const db::Sql imported{"code >= ?", nextProductCode()};

    AgreeingPrompts prompts;
    const sys::Override<ui::Prompts> seam(prompts);
    auto& window = ui::window<FrmTool_ImpData>();
    window.OpenExcelFile(path);
    window.open();
    int paintsWhileWriting = 0;
    ui::onEvent(window.findChild<QProgressBar*>(), QEvent::Paint, [&](QEvent&) {
        // Counts the paints that find the import half done: with 3,000 rows in, 3,000 % 10,000 is
        // not 0, whereas 0 and 10,000 rows both give 0.
        paintsWhileWriting += GetCount("product", imported) % rows != 0;
        return false;
    });
    const double measured = measure([&] { window.findChild<QPushButton*>("btnImport")->click(); });
    ui::closeAllWindows();

    // The delete runs before its count is checked, so the rows go even when the number is wrong.
    require(db::exec("DELETE FROM product WHERE " + imported) == rows, "every row");
    require(paintsWhileWriting >= 10, "a moving progress bar");
    return measured;
}

double cleanUp(CleanUpItem item, Measure measure) {
    const auto [table, column] = rebuilt[static_cast<int>(item)];
    if (item == CleanUpItem::PointPercent)
        db::exec("UPDATE product SET mpoint = 10"); // products without points are passed over
    // One text with two uses: an assignment after SET, and the condition that finds rows still
    // holding the spoilt value.
    const db::Sql spoiled = db::Sql::raw(column) + " = -0.125";
    db::exec("UPDATE " + db::Sql::raw(table) + " SET " + spoiled);
    const double measured = measure([&] { RegulateItem(item); });
    require(GetCount(table, spoiled) <= 1, "every row but the blank product");
    return measured;
}

} // namespace bench
