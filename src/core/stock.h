// Stock. A product's stock in the user's office is summed from its opening stock, purchases, completed sales and
// adjustments; product.nstock is a running figure over all offices that every document keeps in step.
// Reads throw when they fail. Writes show their failure and give false, or throw inside a caller's transaction.
#pragma once

#include "core/records.h"

#include <QDate>
#include <QHash>
#include <QString>

// Weighed quantities that cancel out must give 0, not the dust of binary fractions.
double withoutDust(double stock);

double GetProdStock(const QString& productCode);

// The stock of every stock-managed product (of one class, when given) by code: one query for a whole list.
using StockTable = QHash<QString, double>;
StockTable stockOfAllProducts(const QString& classCode = {});
double FindInCalcCache(const StockTable& table, const QString& productCode); // 0 when it is not there

// Tells the user when taking the quantity out leaves less than the product's proper stock. Not inside a transaction.
void WarnLowStock(const QString& productCode, double quantity);

// Moves nstock for a line that changed from the old product and quantity to the new. An adjustment counts as a
// purchase. Also false, without a message, when a product does not exist.
bool UpdateStock(TradeKind kind, const QString& oldProduct, const QString& newProduct, double oldQuantity,
                 double newQuantity);

bool SaveInvnBase(const QString& productCode, double quantity); // the opening stock
// Stores an adjustment and moves nstock by it. False, with nothing stored, when the product is gone.
bool InsertJego(const QString& productCode, int staffCode, QDate date, double quantity, const QString& memo);
