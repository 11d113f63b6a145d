// How long a till at another PC waits while this PC does one of the long writes, which commit in short transactions.
#include "bench/bench.h"
#include "bench/long_work.h"
#include "bench/paced_link.h"
#include "bench/till_wait.h"

#include "backoffice/maintenance/clearing.h"
#include "core/balances.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/records.h"
#include "masterdata/customers/receivable_reset.h"
#include "masterdata/products/product_store.h"
#include "masterdata/special_prices/special_price_store.h"
#include "platform/db/db.h"
#include "platform/system/paths.h"
#include "shop/generator.h"

#include <QFile>
#include <QScopeGuard>

namespace {

using bench::overLink;
using bench::require;
using bench::tillWaitMs;

constexpr double shortTransactions = 100;

// The figure on a copy of the shop, so that the later figures still have what it changes.
double onACopy(const std::function<double()>& figure) {
    const QString shop = g_sDBFile;
    const QString copy = sys::programPath("DBS/changed.mdb");
    g_oConn = db::Connection();
    const auto backToTheShop = qScopeGuard([&] {
        shop::openAsAdministrator(shop, g_sDBPassword);
        QFile::remove(copy);
    });
    bench::copyShop(shop, copy);
    shop::openAsAdministrator(copy, g_sDBPassword);
    return figure();
}

// Of every document, as 매출 삭제 clears them. The products stay, since the till goes on selling one.
double clearDocuments(const bench::Measure& measure) {
    return onACopy([&] {
        require(GetCount("sale") >= 250'000, "the large shop's sales");
        const double wait = measure([] { clearData(Clearing::Documents, [](double) {}); });
        require(GetCount("buy_detail") == 0 && GetCount("inout_price") == 0 && GetCount("sale") <= 1,
                "no document left but the till's open sale");
        return wait;
    });
}

// Every customer's balance and points, as 미수금 초기화 sets them.
double resetReceivables(const bench::Measure& measure) {
    return onACopy([&] {
        const db::Sql last{"SELECT max(code) FROM customer WHERE chk = ?", TradeKind::Sale};
        require(GetCount("customer", {"chk = ?", TradeKind::Sale}) >= 9'800, "the large shop's members");
        const double wait = measure([] { ResetBalancesAndPoints(); });
        require(GetCustBalance(db::value(last).text(), TradeKind::Sale) == 0, "the last customer reset");
        return wait;
    });
}

// One customer's price for every product, as the batch of the special-price list gives them; deleted afterwards.
double priceAllProducts() {
    const QString customer =
        db::value("SELECT max(code) FROM customer WHERE code NOT IN (SELECT c_customer FROM special_price)").text();
    QList<SpecialPrice> prices;
    PricePairs({.office = 1, .customer = customer}).visitPage(1, [&](const db::Row&, const db::Row& product, auto) {
        prices.append({{1, customer, product["code"].text()}, {.price = 100}});
    });
    require(prices.size() >= 50'000, "every product");
    const auto deleted = qScopeGuard([&] { db::exec({"DELETE FROM special_price WHERE c_customer = ?", customer}); });
    const double wait = tillWaitMs([&] { saveSpecialPrices(prices); });
    require(GetCount("special_price", {"c_customer = ? AND price = 100", customer}) == prices.size(), "every price");
    return wait;
}

// The percentages are put back afterwards.
double changeAllMileage() {
    db::exec("CREATE TEMP TABLE kept AS SELECT code, mpointper FROM product");
    const auto putBack = qScopeGuard([] {
        db::exec("UPDATE product SET mpointper = (SELECT mpointper FROM kept WHERE kept.code = product.code)");
        db::exec("DROP TABLE kept");
    });
    const double wait = tillWaitMs([] { require(setPointPercentOfAllProducts(1.25) > 0, "changed products"); });
    require(GetCount("product", {"mpointper <> 1.25"}) == 0, "every product");
    return wait;
}

// The stock of the product with the most lines, the blank product's on every sale, summed as the clean-up must in the
// one transaction that stores it, since every sale moves it: no range of the clean-up can be shorter.
double sumTheBusiestStockOverLink() {
    const QString code = blankProductCode;
    const db::Sql sums{"SELECT (SELECT total(qty) FROM buy_detail WHERE pcode = ?) - (SELECT total(qty) FROM "
                       "sale_detail WHERE pcode = ?) + (SELECT total(qty) FROM jego WHERE pcode = ?)",
                       code, code, code};
    require(GetCount("sale_detail", {"pcode = ?", code}) >= 250'000, "a line of the blank product in every sale");
    shop::openAsAdministrator(g_sDBFile, g_sDBPassword); // with nothing cached, as after a till's commit
    return overLink(bench::elapsedMs)([&] {
        db::Transaction one;
        db::value(sums);
        one.commit();
    });
}

const bench::Figures figures{
    {"till_wait_clean_up_balances", shortTransactions, "ms",
     [] { return bench::cleanUp(CleanUpItem::Balances, tillWaitMs); }},
    {"till_wait_clean_up_stock", shortTransactions, "ms",
     [] { return bench::cleanUp(CleanUpItem::Stock, tillWaitMs); }},
    {"till_wait_clean_up_points", shortTransactions, "ms",
     [] { return bench::cleanUp(CleanUpItem::PointPercent, tillWaitMs); }},
    {"till_wait_data_clearing", shortTransactions, "ms", [] { return clearDocuments(tillWaitMs); }},
    {"till_wait_receivable_reset", shortTransactions, "ms", [] { return resetReceivables(tillWaitMs); }},
    {"older_program_wait_data_clearing", 500, "ms", [] { return clearDocuments(bench::olderProgramWaitMs); }},
    {"till_wait_special_price_batch", shortTransactions, "ms", priceAllProducts},
    {"till_wait_bulk_mileage", shortTransactions, "ms", changeAllMileage},
    {"till_wait_import_10000_products", shortTransactions, "ms", [] { return bench::importProducts(tillWaitMs); }},
    // With the shop on a share over a 1 Gbit/s office link.
    {"till_wait_clean_up_balances_over_link", shortTransactions, "ms",
     [] { return bench::cleanUp(CleanUpItem::Balances, overLink(tillWaitMs)); }},
    {"till_wait_clean_up_stock_over_link", shortTransactions, "ms",
     [] { return bench::cleanUp(CleanUpItem::Stock, overLink(tillWaitMs)); }},
    {"clean_up_stock_busiest_product_over_link_bare_sql", bench::reference, "ms", sumTheBusiestStockOverLink},
    {"till_wait_clean_up_points_over_link", shortTransactions, "ms",
     [] { return bench::cleanUp(CleanUpItem::PointPercent, overLink(tillWaitMs)); }},
    {"till_wait_import_10000_products_over_link", shortTransactions, "ms",
     [] { return bench::importProducts(overLink(tillWaitMs)); }},
    {"till_wait_data_clearing_over_link", shortTransactions, "ms", [] { return clearDocuments(overLink(tillWaitMs)); }},
    {"till_wait_receivable_reset_over_link", shortTransactions, "ms",
     [] { return resetReceivables(overLink(tillWaitMs)); }},
};

} // namespace
