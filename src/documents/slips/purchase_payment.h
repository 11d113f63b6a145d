// How a purchase slip was paid to its supplier. Failures are thrown.
#pragma once

#include <QString>

#include <optional>

struct PurchasePayment {
    QString slipCode;
    double cash = 0;
    double card = 0;
    double discount = 0;
    double other = 0;

    double paid() const { return cash + card + discount + other; }
    bool operator==(const PurchasePayment&) const = default;
};

// What the supplier is owed, shown beside the payment. Other slips move it, so it is no part of the payment.
struct PurchaseClaim {
    double slipTotal = 0;
    double balanceBefore = 0; // the supplier's, without this slip and its payment
};

std::optional<PurchasePayment> loadPurchasePayment(const QString& slipCode);
std::optional<PurchaseClaim> loadPurchaseClaim(const QString& slipCode);
// False when the slip is gone.
bool savePurchasePayment(const PurchasePayment& payment);
