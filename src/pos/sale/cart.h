// The sale being rung up. Each change is one transaction that stores the line, moves the stock and sums the header,
// so the cart never shows what the database lacks. A change that throws (a Refusal or an Error) has changed nothing.
#pragma once

#include "pos/sale/sale_record.h"

#include <functional>

class Cart {
public:
    static constexpr double largestQuantity = 9'999;

    // Its code is empty until the first line is written.
    const SaleRecord& sale() const { return m_sale; }
    const QList<SaleLine>& lines() const { return m_sale.lines; }
    bool isEmpty() const { return m_sale.lines.isEmpty(); }
    double quantityOf(const QString& productCode) const;

    // Both give the index of the line. One piece at the customer's price, on the product's line if the shop joins them.
    int add(const QString& productCode);
    // A line of its own at the amount that the scale printed.
    int addWeighed(const QString& productCode, double amount);

    void setQuantity(int index, double quantity);
    void setPrice(int index, double price);
    void remove(int index);
    // Every line gets this customer's VAT and points, and the special price unless its price was set by hand.
    void setCustomer(const QString& customerCode);
    // After the POS number has changed: held and unfinished sales are looked for by it.
    void moveToThisPos();

    // These three end with an empty cart for the walk-in customer.
    void cancel();
    void hold();
    void forget() { m_sale = {}; } // what is stored stays

    // Takes up a sale of heldSales(). The cart must be empty.
    void resume(const QString& code);
    // Reads the sale again. Once it is no longer open here, takes up one that this POS left open, if there is any.
    void refresh();

private:
    void change(const std::function<void(SaleRecord&)>& step);

    SaleRecord m_sale;
};

struct HeldSale {
    QString code;
    QString moment;
    QString customerName;
    QString firstItem;
    int lineCount = 0;
    double total = 0;
};

// Those of this POS, newest first.
QList<HeldSale> heldSales();

// Throws a Refusal for a negative price, or for one that must be a barcode scanned into the wrong place.
void checkUnitPrice(double price);
