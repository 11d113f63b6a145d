// Small facts about one product or customer, shared by editors, lists and reports. An unknown code gives "" or 0.
#pragma once

#include "core/records.h"

#include <QString>

#include <optional>

QString GetCustTName(const QString& customerCode);

enum class ProductName { Bare, WithSpec };
QString GetName_Prod(const QString& productCode, ProductName form = ProductName::Bare);

double GetProdBuyPrice(const QString& productCode);

// The margin of a line: a sale's amount over the purchase price, or the sale price over a purchase's amount.
double GetProdField(const QString& productCode, double amount, double quantity, TradeKind kind);

// The customer's own price for the product in the user's office, if one is valid today.
std::optional<double> GetSpecialPrice(const QString& customerCode, const QString& productCode);

// A scanned code without the one prefix character ("&", "+" or ";") that some scanners send.
QString ConvBarCode(const QString& scanned);

struct ScannedProduct {
    QString code;
    QString name;
    QString spec;
    double salePrice = 0;
};

// The first product that has the scanned code as either of its barcodes.
std::optional<ScannedProduct> GetProdByBarCode(const QString& scanned);
