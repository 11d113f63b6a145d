// One line of a slip or a reservation.
#pragma once

#include "core/records.h"
#include "core/vat.h"
#include "platform/db/db.h"

#include <QString>

struct DocumentLine {
    QString code; // empty until the line is stored
    QString product = blankProductCode;
    QString name;
    QString spec;
    QString unit;
    double price = 0;
    double boxes = 0;
    double quantity = 0;
    double supply = 0;
    double vat = 0;
    double total = 0;
    double piecesPerBox = 0; // the product's; not stored with the line
    double discount = 0;     // slips only; the total does not include it
    bool returned = false;   // sales slips only
    bool converted = false;  // reservations only

    void setAmounts(const VatSplit& amounts);
};

// The columns that every line table has. Reading also needs the product's `pices` in the row.
db::Fields lineFields(const DocumentLine& line);
DocumentLine lineOf(const db::Row& row);
