// The product import, from its button to its last message, and the three clean-ups with every figure wrong.
#include "bench/bench.h"
#include "bench/long_work.h"
#include "bench/paced_link.h"

namespace {

using bench::elapsedMs;

const bench::Figures figures{
    {"import_10000_products", 5000, "ms", [] { return bench::importProducts(elapsedMs); }},
    // With the shop on a share over a 1 Gbit/s office link.
    {"import_10000_products_over_link", 20000, "ms", [] { return bench::importProducts(bench::overLink(elapsedMs)); }},
    {"clean_up_balances", 5000, "ms", [] { return bench::cleanUp(CleanUpItem::Balances, elapsedMs); }},
    {"clean_up_stock", 5000, "ms", [] { return bench::cleanUp(CleanUpItem::Stock, elapsedMs); }},
    {"clean_up_points", 5000, "ms", [] { return bench::cleanUp(CleanUpItem::PointPercent, elapsedMs); }},
};

} // namespace
