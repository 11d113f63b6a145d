// Money received from a customer or paid to a supplier apart from any document. Failures are thrown.
#pragma once

#include "core/records.h"

#include <QString>

#include <optional>

struct MoneySlip {
    int code = 0;
    TradeKind direction = TradeKind::Sale; // Sale is money in, Purchase money out
    QString date;
    QString customer;
    QString memo;
    double amount = 0;
    double discount = 0; // lowers the balance as the amount does
    double balanceAfter = 0;

    bool operator==(const MoneySlip&) const = default;
};

// Stores the slip under the next number, which it gives, and makes its balance the customer's nowprice.
// Nothing, and nothing stored, for an unknown customer.
std::optional<int> SaveSlip(MoneySlip slip);

// Also gives the amount and the discount back to the customer's nowprice. False when the slip is gone already.
bool deleteMoneySlip(int code);
