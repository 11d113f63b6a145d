// Recomputes the running figures that customers and products carry, from the documents of all offices.
#pragma once

#include <functional>

enum class CleanUpItem {
    Balances,     // customer.nowprice
    Stock,        // product.nstock
    PointPercent, // product.mpointper
};

// In short transactions, each summing and storing a range of codes, so that the tills go on selling meanwhile. A
// failure is thrown; what was stored before it stays, and a second run finishes the work.
void RegulateItem(CleanUpItem item, const std::function<void(int done, int total)>& showProgress = {});
