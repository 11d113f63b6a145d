// Reading, saving and deleting one product. A failing statement is thrown, and nothing of that save remains.
#pragma once

#include "masterdata/products/product.h"

#include <QString>

#include <optional>

constexpr int productCodeLength = 6;

std::optional<Product> loadProduct(const QString& code);

// When the codes are used up it says so and gives ""; inside a transaction it throws that message instead.
QString nextProductCode();
bool isProductCodeTaken(const QString& code);

// A barcode as it is stored and compared: without the "&" that some scanners send.
QString storedBarcode(const QString& typed);
// As the main barcode of any product. An empty one never is.
bool isBarcodeTaken(const QString& typed);

// Asks about each other product of the same specification that has this barcode or name. False when the user
// would rather not save.
bool confirmLookalikes(const Product& product);

enum class ProductSave { Saved, CodeTaken, BarcodeTaken, Missing };

// Both also store the opening stock of the user's office and keep the running stock in step with it.
// The product brings its code; take that with nextProductCode().
ProductSave insertProduct(const Product& product);
ProductSave updateProduct(const Product& product);

// Only the office that owns a product's class may change or delete it; any office may when the class is missing.
bool mayChangeProduct(const QString& code);

// The first kind of record that stands on the product, such as "매출등록"; empty when there is none.
QString productUse(const QString& code);

struct ProductDeletion {
    bool deleted = false;
    QString use; // what kept it; empty when it was gone already
};

// Its opening stock and special prices go with it. A product in use stays.
ProductDeletion DeleteProduct(const QString& code);
