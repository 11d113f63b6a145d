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
    double discount = 0;     // lowers the balance as the amount does
    double balanceAfter = 0; // figured as the slip is stored

    bool operator==(const MoneySlip&) const = default;
};

// What the customer owed before a slip of that direction: nothing for the walk-in customer, who has no account.
double balanceBeforeSlip(TradeKind direction, const QString& customerCode);

// Stores the slip under the next number with the balance after it, figured from the documents and slips as stored then,
// and makes that the customer's nowprice. Gives the slip as stored; nothing, and nothing stored, for an unknown
// customer.
std::optional<MoneySlip> SaveSlip(MoneySlip slip);

// Also gives the amount and the discount back to the customer's nowprice. False when the slip is gone already.
bool deleteMoneySlip(int code);
