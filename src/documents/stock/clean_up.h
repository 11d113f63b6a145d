// Recomputes the running figures that customers and products carry, from the documents of all offices.
#pragma once

#include <functional>

enum class CleanUpItem {
    Balances,     // customer.nowprice
    Stock,        // product.nstock
    PointPercent, // product.mpointper
};

// One transaction, so that no sale slips in between summing and storing. A failure is thrown and changes nothing.
void RegulateItem(CleanUpItem item, const std::function<void(int done, int total)>& showProgress = {});
