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
    // Only read.
    double slipTotal = 0;
    double balanceBefore = 0; // the supplier's, without this slip and its payment

    double paid() const { return cash + card + discount + other; }
};

std::optional<PurchasePayment> loadPurchasePayment(const QString& slipCode);
// False when the slip is gone.
bool savePurchasePayment(const PurchasePayment& payment);
