// A product as it is edited, and what a lookup hands back of one.
#pragma once

#include "core/records.h"

#include <QString>

struct Product {
    QString code;
    QString classCode = defaultClassCode;
    QString barcode;
    QString name;
    QString spec;
    QString unit;
    QString memo;
    double piecesPerBox = 0;
    double buyPrice = 0;
    double salePrice = 0;
    double openingStock = 0; // of the user's office
    double properStock = 0;
    double pointPercent = 0; // of the sale price
    double points = 0;       // for each unit sold
    bool taxed = false;
    bool stockManaged = true; // the column `hidden`
    bool hidden = false;      // the column `hidden2`

    bool operator==(const Product&) const = default;
};

struct PickedProduct {
    QString code; // blankProductCode for a name that the user chose to enter unregistered
    QString name;
    QString spec;
    double piecesPerBox = 0;
    QString barcode;
    double salePrice = 0;

    bool operator==(const PickedProduct&) const = default;
};
