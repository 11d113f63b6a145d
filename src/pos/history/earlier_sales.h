// Finding completed sales, and returning them whole or by the line. A return only marks its row: the figures of stock,
// balances and points pass over it from then on, while tenders and approvals stay. A sale whose last line is returned
// is returned as a whole.
#pragma once

#include "platform/db/recordset.h"

#include <QDate>
#include <QString>

#include <optional>

// The hours of one day at this POS or, with a code, that sale wherever and whenever it was made.
struct SaleSearch {
    QString code;
    QDate day = {};
    int fromHour = 0;
    int toHour = 24;
};

// What goes back to the customer at once: the cash that a sale kept, once it is returned as a whole; a partly
// returned sale is settled anew, and its change goes back. And what stays charged, whole or part, until it is
// cancelled apart: the approvals that still stand, and a card paid on a separate terminal.
struct Refund {
    bool wholeSale = false;
    double cash = 0;
    double card = 0;
    double cashReceipt = 0;
    double separateCard = 0;
};

// The queries give no rows after a failure, and the returns nothing; it has been shown.

// Newest first: code, dealdate, dealtime, tname, and total, cnt and mname (the greatest name) of the valid lines.
db::Recordset completedSales(const SaleSearch& search);
// The returned ones too, with their products' barcodes.
db::Recordset linesOfSale(const QString& saleCode);
// One row: dealdate, dealtime, name (of the cashier), tname, cash_price, card_price, and sum1 of all tenders.
db::Recordset headerOfSale(const QString& saleCode);

std::optional<Refund> returnSale(const QString& saleCode);
std::optional<Refund> returnLine(const QString& saleCode, const QString& lineCode);
