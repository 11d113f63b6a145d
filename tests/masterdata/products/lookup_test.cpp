/*
 * Checks how a search word turns into a product: a single match is returned at once, several open
 * the picker, and none leads to a message or an offer to register the word. The fixture fills one
 * class with four products, and the expected codes depend on the order in which it adds them.
 * Further tests cover who may open the editor and which products a branch finds.
 */
#include "masterdata/products/product_editor.h"
#include "masterdata/products/product_lookup.h"
#include "masterdata/products/product_picker.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"
#include "support/ways_in.h"

namespace {

enum { Tick = 1, Code, Name = 4 };

class ProductLookup : public ShopTest {
protected:
    ProductLookup() {
        // The class that exists beforehand stays empty and this one becomes the second. The
        // products get codes 000001 to 000004 in the order below.
        const QString drinks = addProductClass("음료");
        addProduct("콜라", 1100.5, {{"gcode", drinks}, {"pnorm", "1L"}, {"pices", 12}, {"bcode1", "8801"}});
        addProduct("제로 콜라", 1200, {{"gcode", drinks}, {"hidden2", 1}});
        addProduct("체리 콜라", 1300, {{"gcode", drinks}});
        addProduct("O'Neil [뷁]", 900, {{"gcode", drinks}});
    }

    static QString codesOf(const QList<PickedProduct>& products) {
        QStringList codes;
        for (const PickedProduct& product : products)
            codes << product.code;
        return codes.join('|');
    }
};

TEST_F(ProductLookup, AUniqueWordPicksWithoutAWindow) {
    EXPECT_EQ(LookupProduct("8801"), (PickedProduct{"000001", "콜라", "1L", 12, "8801", 1100.5}));
    // Part of a name is enough and case does not matter, even with a quote and an unclosed bracket
    // in the word.
    EXPECT_EQ(LookupProduct("'neil [뷁")->name, "O'Neil [뷁]");
    EXPECT_EQ(productFinder().find({"000001"}), (CodeName{"000001", "콜라(1L)"}));
    EXPECT_EQ(productFinder().find({"000001", 1}), (CodeName{"000001", "콜라"}));
    EXPECT_TRUE(ui::loadedWindows().isEmpty());
}

TEST_F(ProductLookup, AnAmbiguousWordShowsThePicker) {
    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel& picker) {
        EXPECT_EQ(columnText(*picker.spList, Name), "제로 콜라|체리 콜라|콜라");
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(LookupProduct("콜라")->code, "000003");

    prompts.expectWindow<FrmProd_sel>([&](FrmProd_sel& picker) {
        press(Qt::Key_F3);
        prompts.expectMessage("검색된 자료가 없습니다.");
        // 880 is only the start of barcode 8801 and finds nothing, so part of a barcode is not
        // enough. The list is then empty and btnSel has nothing to take.
        type("880\n");
        prompts.expectMessage("리스트에서 자료를 선택하세요.");
        click(picker, "btnSel");
        click(picker, "btnClose");
    });
    EXPECT_EQ(LookupProduct("콜라"), std::nullopt);
}

TEST_F(ProductLookup, AnUnknownWordIsReportedKeptOrRegistered) {
    prompts.expectMessage("검색한 상품이(가) 등록되어 있지 않습니다.");
    EXPECT_EQ(LookupProduct("환타"), std::nullopt);
    prompts.expectMessage("신규 등록하겠습니까?", ui::Answer::Cancel);
    // Cancel gives no product, while No below keeps the typed word under the blank code 000000.
    EXPECT_EQ(LookupProduct("환타", OfferNew::Yes), std::nullopt);
    prompts.expectNo("신규 등록하겠습니까?");
    EXPECT_EQ(LookupProduct("환타", OfferNew::Yes), (PickedProduct{"000000", "환타"}));

    prompts.expectYes("신규 등록하겠습니까?");
    prompts.expectWindow<FrmProd_save>([&](FrmProd_save& editor) {
        // The empty Enters pass over fields: the name keeps the looked-up word 환타 and the buying
        // price is skipped.
        type("\n&77\n\n캔\n\n900");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
        click(editor, "btnClose");
    });
    EXPECT_EQ(LookupProduct("환타", OfferNew::Yes), (PickedProduct{"000005", "환타", "캔", 0, "77", 900}));
}

TEST_F(ProductLookup, AChoiceCountsEvenWhenTheFirstClassIsEmpty) {
    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel&) {
        // The picker starts on the empty first class. Down moves to the second, one Enter goes to
        // its products and the next picks the first by name, O'Neil, code 000004.
        press(Qt::Key_Down);
        type("\n\n");
    });
    EXPECT_EQ(LookupProduct({})->code, "000004");

    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel& picker) { picker.close(); });
    prompts.expectMessage("등록된 상품이(가) 없습니다.");
    EXPECT_EQ(LookupProduct({}), std::nullopt);
}

TEST_F(ProductLookup, TicksPickSeveralAndDoNotOutliveTheirLookup) {
    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel& picker) {
        clickCell(*picker.spList, 4, Tick);
        // The rows are 000004, 000002, 000003, 000001. The Shift click extends the ticks to rows 2
        // to 4, and Space on row 3 clears that one, which leaves 2. The result comes in row order,
        // not in the order of clicking.
        clickCell(*picker.spList, 2, Tick, Qt::ShiftModifier);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        EXPECT_EQ(picker.spList->caption(Tick), "2");
        press(Qt::Key_Return);
    });
    EXPECT_EQ(codesOf(lookupProducts("0000")), "000002|000001");

    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel& picker) {
        EXPECT_TRUE(picker.spList->isColumnHidden(Tick));
        picker.close();
    });
    LookupProduct("0000");
}

// Someone who may only write slips meets the editor in every window that looks products up.
TEST_F(ProductLookup, EveryWayIntoTheEditorAsksTheRightOfTheProductList) {
    logInAs(addStaff("KIM"));
    const QStringList products = rowsOf("SELECT * FROM product");
    // 콜라 matches three products, so the picker opens; 환타 matches none, so the offer to register
    // appears.
    const auto lookUpCola = [] { LookupProduct("콜라"); };
    expectEveryWayInAsks<FrmProd_save>(
        prompts, productRight,
        {
            inPicker<FrmProd_sel>(prompts, "추가 F2", "btnRecAdd", lookUpCola),
            inPicker<FrmProd_sel>(prompts, "수정 E", "btnRecEdit", lookUpCola),
            afterYes(prompts, "신규 등록", "신규 등록하겠습니까?", [] { LookupProduct("환타", OfferNew::Yes); }),
        });
    EXPECT_EQ(rowsOf("SELECT * FROM product"), products);
}

TEST_F(ProductLookup, ABranchDoesNotFindAnotherBranchsProducts) {
    addProduct("환타", 1000, {{"gcode", addProductClass("남의 분류", {{"ocode", addOffice("다른 지점")}})}});
    EXPECT_TRUE(LookupProduct("환타"));
    logInAtNewBranch();
    prompts.expectMessage("등록되어 있지 않습니다.");
    EXPECT_FALSE(LookupProduct("환타"));
}

} // namespace
