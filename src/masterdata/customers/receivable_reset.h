// Brings every customer's balance and points in the user's office to 0, by lowering their opening figures.
#pragma once

#include <functional>

// Only for the administrator, who gives the password; then it warns that this cannot be undone, and asks.
void askToResetReceivables();

// In short transactions, each of a few customers, which `showProgress` hears of once committed. A customer that cannot
// be written is reported and left as it was; the others are still reset.
void ResetBalancesAndPoints(const std::function<void(int done, int total)>& showProgress = {});
