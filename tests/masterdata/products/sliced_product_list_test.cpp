// The product lists, read in slices of codes, come in the order that one sorted statement gives.
#include "masterdata/products/product_store.h"
#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/seam.h"
#include "support/shop_test.h"

namespace {

class SlicedProductListTest : public ShopTest {};

QStringList codesOf(const std::vector<db::Row>& rows) {
    QStringList codes;
    for (const db::Row& row : rows)
        codes << row["code"].text();
    return codes;
}

TEST_F(SlicedProductListTest, ComesInTheOrderOfOneSortedStatement) {
    const QString drinks = addProductClass("음료");
    const QString snacks = addProductClass("Snack");
    // Names that differ in case only, in letters that the engine folds and in those it does not, and a product whose
    // class is gone.
    const QList<std::pair<QString, QString>> products{
        {"b", drinks},    {"A", drinks}, {"a", drinks}, {"B", snacks}, {"Äpfel", snacks}, {"äpfel", snacks},
        {"콜라", drinks}, {"a", snacks}, {"_x", "999"}, {"b", drinks}, {"Z", snacks},     {"z", drinks}};
    for (const auto& [name, classCode] : products)
        addProduct(name, 1000, {{"gcode", classCode}, {"pnorm", name.size() % 2 ? "L" : "l"}});

    const QStringList sorted =
        rowsOf("SELECT p.code FROM product AS p LEFT JOIN gproduct AS g ON g.code = p.gcode WHERE p.code <> '000000'"
               " ORDER BY g.name, p.pname, p.pnorm, p.code");
    const QStringList byName =
        rowsOf("SELECT p.code FROM product AS p WHERE p.code <> '000000' ORDER BY p.pname, p.pnorm, p.code");
    for (const int steps : {1, 3, 1'000'000}) {
        db::Slicing slicing{.fixedSteps = steps};
        const sys::Override<db::Slicing> width(slicing);
        EXPECT_EQ(codesOf(readProductList({})), sorted) << steps;
        EXPECT_EQ(codesOf(readProductPicks({})), byName) << steps;
        EXPECT_EQ(codesOf(readProductList({.classCode = drinks})),
                  rowsOf({"SELECT code FROM product WHERE gcode = ? ORDER BY code", drinks}))
            << steps;
    }
}

} // namespace
