// Reading, saving, deleting and listing products. A failing statement is thrown, and nothing of that save remains.
#pragma once

#include "core/codes.h"
#include "core/rights.h"
#include "masterdata/products/product.h"
#include "platform/db/recordset.h"
#include "platform/db/sql.h"

#include <QString>

#include <optional>
#include <vector>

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

enum class ProductSave { Saved, CodeTaken, BarcodeTaken, Missing, NotOurs };
// What the till and the imports say of NotOurs.
inline const QString notOursProductText = "다른 지점의 상품은 수정할 수 없습니다.";

// Both also store the opening stock of the user's office and keep the running stock in step with it.
// The product brings its code; take that with nextProductCode(). A product that the user's office may not change
// (mayChangeProduct) is NotOurs, whichever window asks.
ProductSave insertProduct(const Product& product);
ProductSave updateProduct(const Product& product);
// The sale price alone, as the till's price change makes it the product's own: Saved, Missing or NotOurs.
ProductSave storeSalePrice(const QString& code, double price);

// For those who write a product by rules of their own: the columns that hold it, and the step that stores the opening
// stock of the user's office and moves the running stock by the change. Take that step before writing the columns.
db::Fields productFields(Product product);
void replaceOpeningStock(const QString& code, double quantity);
// Those columns of a stored product and, when given, that opening stock, as an import writes over a product: Saved,
// Missing or NotOurs, as updateProduct() gives them.
ProductSave updateProductColumns(const QString& code, const db::Fields& columns,
                                 std::optional<double> openingStock = std::nullopt);

// In short transactions, so that the tills go on selling. Gives the number of products changed; nothing after a
// failure, which has been shown, and then a second call finishes the work.
std::optional<int> setPointPercentOfAllProducts(double percent);

// Only the office that owns a product's class may change or delete it; any office may when the class is missing.
bool mayChangeProduct(const QString& code);

// Adding and changing products is the right of the back office's product list, wherever an editor is opened from.
inline const MenuRight productRight{"mnuProduct", "상      품      관리(&P)"};

// The tables whose `pcode` keeps a product from being deleted.
inline const std::vector<Usage> productUsages{
    {"buy_detail", "매입등록"}, {"sale_detail", "매출등록"}, {"orders_detail", "주문등록"}, {"jego", "재고수정"}};

// Its opening stock and special prices go with it. False when it is in use, gone already, the blank product, or not
// the office's to delete (mayChangeProduct).
bool DeleteProduct(const QString& code);

// What the product lists show: the products p that the user's office sees, with their classes g.
struct ProductFilter {
    QString classCode; // all classes when empty
    db::Sql search;
    bool withHidden = true;
};

std::vector<db::Row> readProductList(const ProductFilter& filter);  // of one class by code, of all by class and name
std::vector<db::Row> readProductPicks(const ProductFilter& filter); // by name
