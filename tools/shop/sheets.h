// Workbooks to import, made from the first products of the open shop.
#pragma once

#include <QString>

namespace shop {

void saveProductSheet(const QString& path, int rows); // without codes, so each row is a new product
void savePurchaseSheet(const QString& path, int rows);

} // namespace shop
