// Lookups, codes, stock and balances.
#include "bench/bench.h"
#include "core/balances.h"
#include "core/codes.h"
#include "core/lookups.h"
#include "core/stock.h"
#include "shop/generator.h"
#include "shop/names.h"

namespace {

using bench::medianMs;
using bench::require;

// The first twenty products and members are those with the longest histories.
QString busyCode(int run) {
    // Run 0 gives 000001 and run 19 gives 000020, so twenty runs cover the twenty busy codes.
    return QString::number(run + 1).rightJustified(6, '0');
}

const bench::Figures figures{
    {"barcode_lookup", 1, "ms",
     [] {
         // Steps of 211 spread the lookups from product 1 to product 41990 in the last run, so no
         // product is looked up twice.
         return medianMs(
             200, [](int run) { require(GetProdByBarCode(shop::barcodeOf(1 + run * 211)).has_value(), "a product"); });
     }},
    {"next_code", 1, "ms",
     [] {
         // Each run asks for a day further back. A code ending in 0001 would be the first of its
         // day, which would mean that the day's sales were not found.
         return medianMs(200, [](int run) {
             require(!nextTradeCode(TradeKind::Sale, bench::lastDay.addDays(-run), "01").endsWith("0001"),
                     "a later sale");
         });
     }},
    {"product_stock", 10, "ms",
     [] { return medianMs(20, [](int run) { require(GetProdStock(busyCode(run)) != 0, "some stock"); }); }},
    {"member_balance", 10, "ms",
     [] { return medianMs(20, [](int run) { GetCustBalance(busyCode(run), TradeKind::Sale); }); }},
    {"all_products_stock", 700, "ms",
     [] {
         return medianMs(
             3, [](int) { require(stockOfAllProducts().size() >= shop::largePlan.products, "every product"); });
     }},
    {"all_customers_balances", 1500, "ms",
     [] {
         // At least as many balances as planned members are asked for, so further customers in the
         // result do not fail the figure.
         return medianMs(3, [](int) {
             require(balancesOfAllCustomers(TradeKind::Sale).size() >= shop::largePlan.members, "every member");
         });
     }},
};

} // namespace
