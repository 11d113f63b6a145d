#include "masterdata/products/product_store.h"

#include "common/number_format.h"
#include "core/codes.h"
#include "core/session.h"
#include "core/stock.h"
#include "masterdata/products/class_store.h"
#include "platform/db/db.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"

namespace {

struct Use {
    const char* table;
    const char* caption;
};

constexpr Use uses[]{
    {"buy_detail", "매입등록"}, {"sale_detail", "매출등록"}, {"orders_detail", "주문등록"}, {"jego", "재고수정"}};

db::Fields editedFields(const Product& product) {
    return {{"gcode", product.classCode},
            {"bcode1", storedBarcode(product.barcode)},
            {"pname", product.name},
            {"pnorm", product.spec},
            {"pdany", product.unit},
            {"bigo", product.memo},
            {"pices", product.piecesPerBox},
            {"bprice", product.buyPrice},
            {"sprice", product.salePrice},
            {"bstock", product.openingStock},
            {"fstock", product.properStock},
            {"mpointper", product.pointPercent},
            {"mpoint", product.points},
            {"taxmode", product.taxed},
            {"hidden", product.stockManaged},
            {"hidden2", product.hidden},
            {"mdate", sys::now().toString("yyyy-MM-dd HH:mm:ss")}};
}

} // namespace

std::optional<Product> loadProduct(const QString& code) {
    const auto found = db::row({"SELECT p.*, b.qnt FROM product AS p"
                                " LEFT JOIN invn_base AS b ON b.c_product = p.code AND b.c_office = ? WHERE p.code = ?",
                                g_nOfficeCode, code});
    if (!found)
        return std::nullopt;
    const db::Row& row = *found;
    return Product{.code = row["code"].text(),
                   .classCode = row["gcode"].text(),
                   .barcode = row["bcode1"].text(),
                   .name = row["pname"].text(),
                   .spec = row["pnorm"].text(),
                   .unit = row["pdany"].text(),
                   .memo = row["bigo"].text(),
                   .piecesPerBox = row["pices"].number(),
                   .buyPrice = row["bprice"].number(),
                   .salePrice = row["sprice"].number(),
                   .openingStock = row["qnt"].number(),
                   .properStock = row["fstock"].number(),
                   .pointPercent = row["mpointper"].number(),
                   .points = row["mpoint"].number(),
                   .taxed = row["taxmode"].number() > 0,
                   .stockManaged = row["hidden"].number() != 0,
                   .hidden = row["hidden2"].number() != 0};
}

QString nextProductCode() {
    return GetNextCode("product", "code", productCodeLength);
}

bool isProductCodeTaken(const QString& code) {
    return ExistsWhere("product", "code", code);
}

QString storedBarcode(const QString& typed) {
    return QString(typed).remove('&');
}

bool isBarcodeTaken(const QString& typed) {
    const QString barcode = storedBarcode(typed);
    return !barcode.isEmpty() && ExistsWhere("product", "bcode1", barcode);
}

bool confirmLookalikes(const Product& product) {
    const db::Sql others{"pnorm = ? AND code <> ?", product.spec, product.code};
    const QString barcode = storedBarcode(product.barcode);
    if (!barcode.isEmpty() && ConfirmDuplicate("product", "bcode1", barcode, others, "바코드"))
        return false;
    return !ConfirmDuplicate("product", "pname", product.name, others, "상품명(규격)",
                             JoinNameNorm(product.name, product.spec));
}

ProductSave insertProduct(const Product& product) {
    if (product.code.isEmpty())
        throw Error::invalidArgument();
    db::Transaction transaction;
    if (isProductCodeTaken(product.code))
        return ProductSave::CodeTaken;
    if (isBarcodeTaken(product.barcode))
        return ProductSave::BarcodeTaken;
    db::insert("product",
               editedFields(product) +
                   db::Fields{{"code", product.code}, {"nstock", product.openingStock}, {"idate", sys::today()}});
    SaveInvnBase(product.code, product.openingStock);
    transaction.commit();
    return ProductSave::Saved;
}

ProductSave updateProduct(const Product& product) {
    db::Transaction transaction;
    const double before = db::value({"SELECT bstock FROM product WHERE code = ?", product.code}).number();
    if (db::update("product", editedFields(product), {"code = ?", product.code}) == 0)
        return ProductSave::Missing;
    UpdateStock(TradeKind::Purchase, product.code, product.code, before, product.openingStock);
    SaveInvnBase(product.code, product.openingStock);
    transaction.commit();
    return ProductSave::Saved;
}

bool mayChangeProduct(const QString& code) {
    return mayChangeClass(db::value({"SELECT gcode FROM product WHERE code = ?", code}).text());
}

QString productUse(const QString& code) {
    for (const Use& use : uses) {
        if (ExistsWhere(use.table, "pcode", code))
            return use.caption;
    }
    return {};
}

ProductDeletion DeleteProduct(const QString& code) {
    db::Transaction transaction;
    if (const QString use = productUse(code); !use.isEmpty())
        return {.use = use};
    const bool deleted = db::exec({"DELETE FROM product WHERE code = ?", code}) > 0;
    transaction.commit();
    return {.deleted = deleted};
}
