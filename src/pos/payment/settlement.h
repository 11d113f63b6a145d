// Paying for a sale: the tenders offered, the change or credit they leave, and the completion of the sale.
// It serves an open cart as well as an older sale that is settled anew. Reads and writes throw when they fail.
#pragma once

#include "pos/sale/sale_record.h"

#include <optional>

// What the cashier and the customer see of a completed payment.
struct Payment {
    double total = 0;
    double cashReceived = 0;
    double change = 0;
};

class Settlement {
public:
    // More change than this comes from a barcode scanned into the cash field.
    static constexpr double largestChange = 1'000'000;

    Settlement() = default;
    // An unknown or empty code gives a settlement without lines, which cannot be completed.
    explicit Settlement(const QString& saleCode);

    const SaleRecord& sale() const { return m_sale; }
    // With the balance and points apart from this sale.
    const std::optional<Member>& member() const { return m_member; }

    // At first those that are stored. The cash is what the customer hands over, change included.
    const Tenders& tenders() const { return m_tenders; }
    void offer(const Tenders& tenders) { m_tenders = tenders; }

    double cashDue() const; // what the other tenders leave; never negative
    double change() const;
    double cashKept() const;
    double credit() const;
    // The most points that could pay for what discount and card leave.
    double usablePoints() const;

    // What cards have paid so far, less cancellations. It is never charged again, and an approval cannot be lowered.
    double cardCharged() const { return m_sale.tenders.card; }
    // What is offered beyond that: either to be approved, or paid on a separate terminal.
    double cardUncharged() const;
    // Stores an approval at once, so that it outlives the payment window and the program. When storing fails, it
    // throws and this settlement still counts the amount as charged.
    void addApprovedCard(double amount, const QString& maskedNumber);

    // Throws a Refusal that says what is wrong with the tenders.
    void check() const;
    // Also that the sale is still as it was read; for before money moves.
    void checkBeforeCharging() const;
    // Checks, then stores the tenders and the sums. An unpaid sale is completed and dated now; any other keeps its
    // state and date. Refuses a sale that has changed since it was read.
    Payment complete();

private:
    double leastCard() const;
    void refuseIfChanged() const;

    SaleRecord m_sale;
    std::optional<Member> m_member;
    Tenders m_tenders;
};
