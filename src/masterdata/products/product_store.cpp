/*
 * Reads and writes the product table together with the opening stock of the user's office. Lists
 * are read in slices of codes and put in order afterwards. The writing functions test inside their
 * transaction whether the change is allowed and answer with a ProductSave; a refusal returns
 * before anything is written or committed. The right to change a product is that of its class.
 * Changes of opening stock go through replaceOpeningStock, so that the current stock moves along
 * with them.
 */
#include "masterdata/products/product_store.h"

#include "common/field_values.h"
#include "core/connection.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "core/stock.h"
#include "masterdata/products/class_store.h"
#include "platform/db/db.h"
#include "platform/db/record_map.h"
#include "platform/db/row_order.h"
#include "platform/db/short_transactions.h"
#include "platform/db/slices.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"

namespace {

// This one map serves both loadProduct and productFields, so a column added here is loaded and
// also written by every full save.
const db::RecordMap<Product> columns{
    {"code", &Product::code},
    {"gcode", &Product::classCode},
    {"bcode1", &Product::barcode},
    {"pname", &Product::name},
    {"pnorm", &Product::spec},
    {"pdany", &Product::unit},
    {"bigo", &Product::memo},
    {"pices", &Product::piecesPerBox},
    {"bprice", &Product::buyPrice},
    {"sprice", &Product::salePrice},
    {"bstock", &Product::openingStock},
    {"fstock", &Product::properStock},
    {"mpointper", &Product::pointPercent},
    {"mpoint", &Product::points},
    {"taxmode", &Product::taxed},
    {"hidden", &Product::stockManaged},
    {"hidden2", &Product::hidden},
};

db::Fields editedFields(const Product& product) {
    return productFields(product) + db::Fields{{"mdate", sys::now().toString("yyyy-MM-dd HH:mm:ss")}};
}

// The caller's fields are added to a common set that both lists need. The product under
// blankProductCode stands for words kept without registration and is left out.
db::Sql selectProducts(const db::Sql& fields, const ProductFilter& filter, const db::Sql& range) {
    return "SELECT p.code, p.bcode1, p.pname, p.pnorm, p.bprice, p.sprice, g.name AS cname, " + fields +
           " FROM product AS p LEFT JOIN gproduct AS g ON g.code = p.gcode" +
           db::where({{"p.code <> ?", blankProductCode},
                      range,
                      commonOrOwnOffice("g.ocode"),
                      productsOfClass(filter.classCode),
                      filter.search,
                      filter.withHidden ? "" : "p.hidden2 = 0"}) +
           " ORDER BY p.code";
}

// In ranges of codes, so that no statement holds the tills up for long; then ordered by these fields and the code,
// as the engine orders them.
std::vector<db::Row> readProducts(const db::Sql& fields, const ProductFilter& filter, const QStringList& order) {
    // The upper bound is exclusive, so a code that equals a bound falls into the slice that starts
    // with it and is listed once.
    const db::Recordset rows = db::querySliced(productCodeBounds(), [&](const db::Value& from, const db::Value& to) {
        return selectProducts(fields, filter, {"p.code >= ? AND p.code < ?", from, to});
    });
    // Each slice is sorted by code only, so any other order has to be made over the joined rows.
    // The code comes last to settle ties; an empty order leaves the rows by code.
    return db::orderedByFields(rows, order.isEmpty() ? QStringList{} : order + QStringList{"code"});
}

// Why the user's office may not change the product now, if it may not.
std::optional<ProductSave> refusedChange(const QString& code) {
    // Existence comes first, because mayChangeProduct takes the class from the product's row and
    // could not tell a missing product from a forbidden one.
    if (!isProductCodeTaken(code))
        return ProductSave::Missing;
    if (!mayChangeProduct(code))
        return ProductSave::NotOurs;
    return std::nullopt;
}

} // namespace

std::optional<Product> loadProduct(const QString& code) {
    std::optional<Product> product = columns.load({"SELECT * FROM product WHERE code = ?", code});
    if (product) { // bstock is what was saved last, in whichever office
        // The opening stock is kept per office, so the value from the product row is replaced by
        // that of the user's own office.
        product->openingStock =
            db::value({"SELECT qnt FROM invn_base WHERE c_office = ? AND c_product = ?", g_nOfficeCode, code}).number();
    }
    return product;
}

QString nextProductCode() {
    return GetNextCode("product", "code", productCodeLength);
}

bool isProductCodeTaken(const QString& code) {
    return ExistsWhere("product", "code", code);
}

// Drops each & from the barcode, so \"12&34\" is stored as \"1234\". Searches for a barcode must
// use the same form, or they would miss the stored one.
QString storedBarcode(const QString& typed) {
    return QString(typed).remove('&');
}

bool isBarcodeTaken(const QString& typed) {
    const QString barcode = storedBarcode(typed);
    // Products without a barcode are allowed in any number, so an empty one never counts as taken.
    return !barcode.isEmpty() && ExistsWhere("product", "bcode1", barcode);
}

// Gives false when the save should stop. A lookalike has another code, the same spec and the same
// barcode or name: \"Bolt\" with spec M6 is asked about if another \"Bolt\" M6 exists, but not for
// a \"Bolt\" M8.
bool confirmLookalikes(const Product& product) {
    const db::Sql others{"pnorm = ? AND code <> ?", product.spec, product.code};
    const QString barcode = storedBarcode(product.barcode);
    if (!barcode.isEmpty() && ConfirmDuplicate("product", "bcode1", barcode, others, "바코드"))
        return false;
    return !ConfirmDuplicate("product", "pname", product.name, others, "상품명(규격)",
                             JoinNameNorm(product.name, product.spec));
}

// An empty code is a mistake of the caller and throws, while a code or barcode that is taken is an
// ordinary outcome for the user.
ProductSave insertProduct(const Product& product) {
    if (product.code.isEmpty())
        throw Error::invalidArgument();
    db::Transaction transaction;
    if (isProductCodeTaken(product.code))
        return ProductSave::CodeTaken;
    if (isBarcodeTaken(product.barcode))
        return ProductSave::BarcodeTaken;
    // A new product has no trade yet, so its current stock starts at the opening stock: an opening
    // stock of 20 gives an nstock of 20.
    db::insert("product",
               editedFields(product) + db::Fields{{"nstock", product.openingStock}, {"idate", sys::today()}});
    SaveInvnBase(product.code, product.openingStock);
    transaction.commit();
    return ProductSave::Saved;
}

ProductSave updateProduct(const Product& product) {
    db::Transaction transaction;
    if (const std::optional<ProductSave> refused = refusedChange(product.code))
        return *refused;
    // Must run before the update below, which overwrites bstock: replaceOpeningStock reads the
    // previous quantity from there, and would otherwise find no difference to pass on.
    replaceOpeningStock(product.code, product.openingStock);
    db::update("product", editedFields(product), {"code = ?", product.code});
    transaction.commit();
    return ProductSave::Saved;
}

// Changes just the columns given. Without an openingStock the stock is left alone; a value of 0 is
// a real quantity and does replace it.
ProductSave updateProductColumns(const QString& code, const db::Fields& columns, std::optional<double> openingStock) {
    db::Transaction transaction;
    if (const std::optional<ProductSave> refused = refusedChange(code))
        return *refused;
    // As in updateProduct, this comes first in case the columns include bstock.
    if (openingStock)
        replaceOpeningStock(code, *openingStock);
    db::update("product", columns, {"code = ?", code});
    transaction.commit();
    return ProductSave::Saved;
}

ProductSave storeSalePrice(const QString& code, double price) {
    db::Transaction transaction;
    if (const std::optional<ProductSave> refused = refusedChange(code))
        return *refused;
    db::update("product", {{"sprice", price}}, {"code = ?", code});
    transaction.commit();
    return ProductSave::Saved;
}

// Takes the product by value, so that the barcode can be brought into its stored form without
// changing the caller's.
db::Fields productFields(Product product) {
    product.barcode = storedBarcode(product.barcode);
    return columns.fields(product);
}

// Tells UpdateStock both the old and the new quantity, for example 10 and 15, and then saves the
// new one for the office. The old one has to be read before anything is written.
void replaceOpeningStock(const QString& code, double quantity) {
    db::Transaction transaction;
    const double before = db::value({"SELECT bstock FROM product WHERE code = ?", code}).number();
    UpdateStock(TradeKind::Purchase, code, code, before, quantity);
    SaveInvnBase(code, quantity);
    transaction.commit();
}

// Works through the table in ranges of codes and adds up the rows changed in each. Nothing is
// returned when execInParts reports failure, which differs from 0, where no product was there to
// change.
std::optional<int> setPointPercentOfAllProducts(double percent) {
    int changed = 0;
    const auto setRange = [&](const db::CodeRange& range) {
        changed += db::exec(db::Sql("UPDATE product SET mpointper = ? WHERE ", percent) + range.of("code"));
    };
    if (!execInParts([&] { db::forCodeRanges("product", 500, setRange); }))
        return std::nullopt;
    return changed;
}

bool mayChangeProduct(const QString& code) {
    return mayChangeClass(db::value({"SELECT gcode FROM product WHERE code = ?", code}).text());
}

// The blank product can never be deleted, as kept words depend on its code. The result of the
// lambda is true only when a row was really removed, so a missing product does not count as
// deleted.
bool DeleteProduct(const QString& code) {
    return deleteUnlessInUse(productUsages, "pcode", code, [&] {
        return code != blankProductCode && mayChangeProduct(code) &&
               db::exec({"DELETE FROM product WHERE code = ?", code}) > 0;
    });
}

std::vector<db::Row> readProductList(const ProductFilter& filter) {
    // Over all classes the list is grouped by class name, then by name and spec. Within one class
    // it stays in the order of the codes.
    return readProducts("p.gcode, p.fstock, p.bigo, p.hidden2", filter,
                        filter.classCode.isEmpty() ? QStringList{"cname", "pname", "pnorm"} : QStringList{});
}

std::vector<db::Row> readProductPicks(const ProductFilter& filter) {
    return readProducts("p.taxmode, p.pices", filter, {"pname", "pnorm"});
}
