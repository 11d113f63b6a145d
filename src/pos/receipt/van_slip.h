// The slips of card payments and cash receipts, approved or cancelled.
#pragma once

#include "pos/receipt/slip.h"
#include "van/store.h"

// Whose option counts the copies.
SlipKind slipKind(VanKind kind);

// Without `copies`, as many as the shop's option for that kind says. False after a failure, which is shown.
bool printVanSlip(const van::Exchange& exchange, std::optional<int> copies = {});
