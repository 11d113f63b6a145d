/*
 * Tests the functions that store products and classes directly, without a window. Ordinary
 * refusals come back as enum values or false, while a failing statement throws Error. The tests
 * then read the tables themselves, to see that a refusal changed nothing and that the running
 * stock follows the opening stock. The last test changes the logged-in user halfway, to see
 * ownership from both sides.
 */
#include "core/stock.h"
#include "masterdata/products/class_store.h"
#include "masterdata/products/product_store.h"
#include "support/shop_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProductStore : public ShopTest {
protected:
    static Product newProduct(const QString& name) { return {.code = nextProductCode(), .name = name}; }
};

TEST_F(ProductStore, ASavedProductReadsBackUnchanged) {
    // A code that is not a number must not upset the numbering: the next code is still 000001.
    addProduct("수입품", 1000, {{"code", "A99999"}});
    const Product product{.code = nextProductCode(),
                          .classCode = addProductClass("음료"),
                          .barcode = "88'01",
                          .name = "똠방 '50%' [뷁]",
                          .spec = "\"1.5L\"",
                          .unit = "ea",
                          .memo = "a\\b_",
                          .piecesPerBox = 12,
                          .buyPrice = 700.5,
                          .salePrice = 1100,
                          .openingStock = 2.5,
                          .properStock = 9,
                          .pointPercent = 1.25,
                          .points = 14,
                          .taxed = true,
                          .stockManaged = false,
                          .hidden = true};
    ASSERT_EQ(insertProduct(product), ProductSave::Saved);
    EXPECT_EQ(loadProduct("000001"), product);
    // The opening stock 2.5 becomes the running stock, and the hidden flag is stored in hidden2,
    // not in the column named hidden.
    EXPECT_THAT(rowsOf("SELECT nstock, hidden, hidden2, idate, mdate FROM product WHERE code = '000001'"),
                ElementsAre("2.5|0|1|2024-03-15|2024-03-15 10:30:00"));

    logInAtNewBranch();
    // Opening stock is kept per office, so a new branch reads 0 for the same product.
    EXPECT_EQ(loadProduct("000001")->openingStock, 0);
}

TEST_F(ProductStore, TheRunningStockFollowsTheOpeningStockEvenFromZero) {
    Product product = newProduct("콜라");
    insertProduct(product);
    addSale({{product.code, 3}});
    for (const auto& [opening, expected] : {std::pair{8.0, "5|8"}, {4.5, "1.5|4.5"}}) {
        // An update moves the running stock by the change in opening stock: -3 + 8 = 5, then 5 +
        // (4.5 - 8) = 1.5. The single joined row shows that invn_base is updated, not added to.
        product.openingStock = opening;
        ASSERT_EQ(updateProduct(product), ProductSave::Saved);
        EXPECT_THAT(rowsOf("SELECT nstock, qnt FROM product JOIN invn_base ON c_product = code"),
                    ElementsAre(expected));
    }
}

TEST_F(ProductStore, RefusesATakenCodeOrBarcodeAndAMissingProduct) {
    const QString cola = addProduct("콜라", 1000, {{"bcode1", "123"}});
    EXPECT_EQ(insertProduct({.code = cola, .name = "사이다"}), ProductSave::CodeTaken);
    // The & is removed before the comparison, so &123 collides with 123.
    EXPECT_EQ(insertProduct({.code = "000009", .barcode = "&123", .name = "사이다"}), ProductSave::BarcodeTaken);
    EXPECT_EQ(updateProduct({.code = "000009", .name = "사이다"}), ProductSave::Missing);
    EXPECT_THAT(rowsOf("SELECT code FROM product WHERE pname = '사이다'"), IsEmpty());
}

TEST_F(ProductStore, NothingIsSavedWithoutItsOpeningStock) {
    Product cola = *loadProduct(addProduct("콜라"));
    cola.openingStock = 8;
    cola.name = "새 이름";
    // The product row and its opening stock must be stored together or not at all. Even an insert
    // with no opening stock given touches invn_base and so fails here.
    failStatements("invn_base");
    EXPECT_THROW(insertProduct(newProduct("사이다")), Error);
    EXPECT_THROW(updateProduct(cola), Error);
    EXPECT_THAT(rowsOf("SELECT pname, nstock FROM product WHERE code <> '000000'"), ElementsAre("콜라|0"));
}

TEST_F(ProductStore, OnlyAnUnusedProductIsDeleted) {
    const QString traded = addProduct("매매"), held = addProduct("보류"), adjusted = addProduct("조정");
    addSale({{traded}});
    addPurchase({{traded}});
    addSale({{held}}, {{"now_state", SaleState::Held}});
    InsertJego(adjusted, 1, sys::today(), 1, {});
    for (const QString& code : {traded, held, adjusted})
        EXPECT_FALSE(DeleteProduct(code));

    const QString unused = addProduct("새것");
    // Opening stock and special prices do not count as use; they are deleted along with the
    // product.
    SaveInvnBase(unused, 5);
    db::insert("special_price", {{"c_office", 1}, {"c_customer", addCustomer("김민준")}, {"c_product", unused}});
    EXPECT_TRUE(DeleteProduct(unused));
    EXPECT_FALSE(DeleteProduct(unused));
    EXPECT_THAT(rowsOf({"SELECT 1 FROM invn_base WHERE c_product = ? UNION SELECT 2 FROM special_price", unused}),
                IsEmpty());
    EXPECT_THAT(rowsOf("SELECT count(*) FROM product"), ElementsAre("4"));
}

TEST_F(ProductStore, AClassAndItsProductsBelongToOneOffice) {
    const int branch = addOffice("지점");
    const QString common = addProduct("공통");
    // Codes follow creation: 0001 is common, this class is 0002 and the other office's is 0003.
    // The head office lists the three but may not change the branch's product.
    const QString ownClass = addProductClass("지점 분류", {{"ocode", branch}});
    const QString own = addProduct("지점 것", 1000, {{"gcode", ownClass}});
    addProductClass("남의 분류", {{"ocode", addOffice("다른 지점")}});
    EXPECT_TRUE(mayChangeProduct(common));
    EXPECT_FALSE(mayChangeProduct(own));
    EXPECT_EQ(rowsOf(classListQuery()).size(), 3);
    EXPECT_FALSE(DeleteProduct(blankProductCode)) << "whichever window asks";
    EXPECT_EQ(rowsOf({"SELECT count(*) FROM product WHERE code = ?", blankProductCode}), QStringList{"1"});

    logInAs(addStaff("BRANCH", {{"ocode", branch}}));
    EXPECT_FALSE(mayChangeProduct(common));
    EXPECT_TRUE(mayChangeProduct(own));
    // A class that does not exist is not refused here; saving to one gives Missing instead, as
    // below.
    EXPECT_TRUE(mayChangeClass("9999"));
    EXPECT_THAT(rowsOf(classListQuery()), ElementsAre("0001|기본대분류", "0002|지점 분류"));

    QString code;
    // The branch does not see this class in its list, yet its name counts as taken.
    EXPECT_EQ(SaveProductClass(code, "남의 분류"), ClassSave::NameTaken);
    // An empty code asks for a new class, and the code given to it, 0004, is written back into the
    // variable.
    EXPECT_EQ(SaveProductClass(code, "어린이's"), ClassSave::Saved);
    EXPECT_THAT(rowsOf({"SELECT code, ocode, name FROM gproduct WHERE code = ?", code}),
                ElementsAre("0004|2|어린이's"));

    EXPECT_EQ(deleteProductClass(ownClass), ClassDeletion::HasProducts);
    EXPECT_EQ(deleteProductClass(code), ClassDeletion::Deleted);
    // The variable still names the deleted class, and saving must not create it anew.
    EXPECT_EQ(SaveProductClass(code, "없어진 분류"), ClassSave::Missing);

    QString headOffices = "0001"; // whichever window asks
    EXPECT_EQ(SaveProductClass(headOffices, "지점이 지은 이름"), ClassSave::NotOurs);
    EXPECT_EQ(deleteProductClass(headOffices), ClassDeletion::NotOurs);
    EXPECT_THAT(rowsOf("SELECT name FROM gproduct WHERE code = '0001'"), ElementsAre("기본대분류"));
    Product renamed = *loadProduct(common);
    renamed.name = "지점이 지은 이름";
    // The store checks ownership itself and does not rely on callers having asked
    // mayChangeProduct.
    EXPECT_EQ(updateProduct(renamed), ProductSave::NotOurs);
    EXPECT_FALSE(DeleteProduct(common));
    EXPECT_THAT(rowsOf({"SELECT pname FROM product WHERE code = ?", common}), ElementsAre("공통"));
}

} // namespace
