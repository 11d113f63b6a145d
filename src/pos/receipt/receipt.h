// The customer's receipt, in Korean or English as the shop has chosen. A failure is shown once and gives false.
#pragma once

#include "pos/payment/settlement.h"
#include "van/store.h"

#include <array>
#include <optional>

// The last lines of a Korean receipt, until the shop has stored its own.
inline constexpr std::array<const char*, 5> standardGreetings{
    "정성을 다하겠습니다. ", "결제취소시 반드시 영수증을 지침해 ", "주시기 바랍니다.", "", ""};

struct SalePrintout {
    // Of the receipt and of each slip; without it, each has the count of its own option.
    std::optional<int> copies = {};
    // One copy of each that the options print at all: a till that prints no receipts prints none again either.
    bool reprint = false;
    // The cash handed over and the change are not stored: a reprint has them only on this till and until it ends.
    std::optional<Payment> payment = {};
    // Those that have just been granted, which tell more than their stored rows.
    QList<van::Exchange> approvals = {};
};

// Everything that the customer gets for a sale.
bool printSale(const QString& saleCode, const SalePrintout& printout);

// A reprint, without opening the drawer.
bool reprintSale(const QString& saleCode);
