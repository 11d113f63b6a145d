// The long writes of the stock tools, for the figures that time them and those that measure the tills' wait.
#pragma once

#include "bench/bench.h"
#include "documents/stock/clean_up.h"

#include <functional>

namespace bench {

// 10,000 products, from the import button to its last message; they are deleted again afterwards.
double importProducts(Measure measure);

// With every figure of the item wrong beforehand.
double cleanUp(CleanUpItem item, Measure measure);

} // namespace bench
