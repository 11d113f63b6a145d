// The product import, from its button to its last message, and the three clean-ups with every figure wrong.
#include "bench/bench.h"
#include "core/codes.h"
#include "documents/imports/product_import_window.h"
#include "documents/stock/clean_up.h"
#include "masterdata/products/product_store.h"
#include "platform/db/db.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/ui/input.h"
#include "shop/sheets.h"
#include "unattended_prompts.h"

namespace {

using bench::require;

class AgreeingPrompts : public UnattendedPrompts {
public:
    ui::Answer message(const ui::Message& message) override { return ui::answersOf(message.buttons).first(); }
    void waitFor(ui::Window& window) override { window.forceClose(); }
};

double importProducts() {
    constexpr int rows = 10'000;
    const QString path = sys::programPath("products.xls");
    shop::saveProductSheet(path, rows);
    const db::Sql imported{"code >= ?", nextProductCode()};

    AgreeingPrompts prompts;
    const sys::Override<ui::Prompts> seam(prompts);
    auto& window = ui::window<FrmTool_ImpData>();
    window.OpenExcelFile(path);
    window.open();
    int paintsWhileWriting = 0;
    ui::onEvent(window.findChild<QProgressBar*>(), QEvent::Paint, [&](QEvent&) {
        paintsWhileWriting += GetCount("product", imported) % rows != 0;
        return false;
    });
    const double elapsed = bench::elapsedMs([&] { window.findChild<QPushButton*>("btnImport")->click(); });
    ui::closeAllWindows();

    require(db::exec("DELETE FROM product WHERE " + imported) == rows, "every row");
    require(paintsWhileWriting >= 10, "a moving progress bar");
    return elapsed;
}

double cleanUp(CleanUpItem item, const db::Sql& table, const db::Sql& column) {
    const db::Sql spoiled = column + " = -0.125";
    db::exec("UPDATE " + table + " SET " + spoiled);
    const double elapsed = bench::elapsedMs([&] { RegulateItem(item); });
    require(GetCount(table, spoiled) <= 1, "every row but the blank product");
    return elapsed;
}

double cleanUpPoints() {
    db::exec("UPDATE product SET mpoint = 10"); // products without points are passed over
    return cleanUp(CleanUpItem::PointPercent, "product", "mpointper");
}

const bench::Figures figures{
    {"import_10000_products", 5000, "ms", importProducts},
    {"clean_up_balances", 5000, "ms", [] { return cleanUp(CleanUpItem::Balances, "customer", "nowprice"); }},
    {"clean_up_stock", 5000, "ms", [] { return cleanUp(CleanUpItem::Stock, "product", "nstock"); }},
    {"clean_up_points", 5000, "ms", cleanUpPoints},
};

} // namespace
