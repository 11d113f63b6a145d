// Splitting a line's amount into supply value and VAT.
#pragma once

#include "core/records.h"

#include <QString>

struct VatSplit {
    double supply = 0;
    double vat = 0;

    double total() const { return supply + vat; }
};

// None for a tax-free or unknown product, else the customer's mode; the shop's for the walk-in customer or none.
VatMode GetVATType(const QString& customerCode, const QString& productCode);

VatSplit SplitVAT(const QString& customerCode, const QString& productCode, double quantity, double unitPrice);
VatSplit SplitVAT(VatMode mode, double quantity, double unitPrice);
