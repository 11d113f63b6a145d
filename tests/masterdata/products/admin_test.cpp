/*
 * Drives the product list window and its editor through keys, clicks and typed text, then checks
 * the grid, the database rows and the saved settings. The prompts object works as a script: a test
 * queues the message or window it expects and then presses the key that raises it, so the queueing
 * must come first. Work inside the editor is a callback handed to useEditor. Some tests write to
 * the database while a dialog is open, as another PC or till would.
 */
#include "core/stock.h"
#include "masterdata/products/product_admin.h"
#include "masterdata/products/product_editor.h"
#include "platform/settings/store.h"
#include "support/sheet_drivers.h"
#include "support/other_pc_work.h"
#include "support/shop_test.h"

using testing::ElementsAre;

namespace {

enum { ClassName = 2, Code, Barcode, Name, BuyPrice = 7, Stock = 10, Shortage };

class ProductAdmin : public ShopTest {
protected:
    // Empties the tools again, because the stock adjustment test installs a callback that captures
    // the fixture by reference and must not be called once the fixture is gone.
    ~ProductAdmin() override { productTools() = {}; }

    static frmProd_admin& admin() { return ui::window<frmProd_admin>(); }
    static Sheet& openList() { return *openWindow<frmProd_admin>().spList; }

    void save() {
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    }

    // The callback is queued before the key is pressed. Each one ends with the editor closed,
    // either by btnClose or by a save that closes it, as saving an edit does.
    void useEditor(QKeyCombination key, const std::function<void(FrmProd_save&)>& use) {
        prompts.expectWindow<FrmProd_save>(use);
        press(key);
    }
};

TEST_F(ProductAdmin, ProductsAddedInARowAppearAtOnceAndStay) {
    const Sheet& list = openList();
    useEditor(Qt::Key_F2, [&](FrmProd_save& editor) {
        prompts.expectMessage("[상품명]은(는) 필수 입력 사항입니다.");
        press(Qt::Key_F2);
        // Enter moves to the next field, so this fills barcode, name, spec, buying price and
        // selling price in turn. The & is dropped: the barcode is stored as 123, as the row text
        // below shows.
        fill(editor, "htField_1", "&123\n똠방 '50%' [뷁]\n1L\n700\n1100");
        save();
        prompts.expectMessage("『123』는 이미 존재하는 바코드입니다.");
        type("1&23\n");
        type("\n사이다");
        save();
        type("\n사이다");
        prompts.expectYes("『사이다』는 이미 등록된 상품명(규격)입니다.");
        save();
        EXPECT_EQ(columnText(list, Code), "000001|000002|000003");
        click(editor, "btnClose");
    });
    const QString first = "0001|기본대분류|000001|123|똠방 '50%' [뷁]|1L|700|1,100|0|";
    EXPECT_TRUE(rowText(list, 1).startsWith(first));
    EXPECT_EQ(focusedName(), "spPList");

    admin().close();
    const Sheet& reopened = openList();
    EXPECT_EQ(reopened.rowCount(), 3);
    fill(admin(), "htName", "'50%' [뷁\n");
    EXPECT_EQ(reopened.rowCount(), 1);
    EXPECT_TRUE(rowText(reopened, 1).startsWith(first));
}

TEST_F(ProductAdmin, AFailedSaveKeepsTheEntriesAndATakenCodeIsGivenUp) {
    openList();
    useEditor(Qt::Key_F2, [&](FrmProd_save& editor) {
        type("\n콜라");
        // Statements on invn_base fail, so the save breaks off and gives two messages. 콜라 is not
        // typed again below, so the entries must survive the failure.
        failStatements("invn_base");
        prompts.expectMessage(statementFailure);
        prompts.expectMessage("자료저장을 실패하였습니다.");
        press(Qt::Key_F2);
        stopFailing();

        // The open editor still holds 000001, which this product now takes. After the refused save
        // the editor moves to a new code, so the next one stores 콜라 as 000002.
        addProduct("다른 PC");
        prompts.expectMessage("『000001』는 이미 존재하는 코드입니다.");
        press(Qt::Key_F2);
        // With chkContinueAdd off, a successful save closes the editor, so no btnClose is needed;
        // the choice is kept in the settings as 0.
        click(editor, "chkContinueAdd");
        save();
    });
    EXPECT_THAT(rowsOf("SELECT code FROM product WHERE pname = '콜라'"), ElementsAre("000002"));
    EXPECT_EQ(settings::own().read("Config", "FRMPROD_SAVE_CHKCUNTINUE"), "0");
}

TEST_F(ProductAdmin, AnEditMovesStockAndShortageOrTakesTheRowToItsNewClass) {
    addProductClass("음료");
    // Nothing was in stock, so selling 3 leaves -3, and with no proper stock set the shortage is 0
    // - (-3) = 3.
    addSale({{addProduct("콜라", 12000), 3}});
    const Sheet& list = openList();
    EXPECT_TRUE(list.isColumnHidden(Stock));
    click(admin(), "chkStock");
    EXPECT_EQ(list.number(1, Shortage), 3);

    admin().spList->setFocus();
    useEditor(Qt::Key_Return, [&](FrmProd_save& editor) {
        click(editor, "chkMpoint");
        click(editor, "chkHidden");
        click(editor, "chkHidePrice");
        // Opening stock 8, proper stock 20 and 5 percent points. Stock becomes 8 - 3 sold = 5,
        // shortage 20 - 5 = 15, and points 5 percent of the price 12000 = 600. The empty Enters
        // carry the focus on to btnSave.
        fill(editor, "htField_7", "8\n20\n5\n\n\n\n");
        EXPECT_EQ(focusedName(), "btnSave");
        save();
    });
    EXPECT_EQ(list.number(1, Stock), 5);
    EXPECT_EQ(list.number(1, Shortage), 15);
    EXPECT_EQ(list.cellStyle(1, Name).fore, QColor(Qt::red));
    EXPECT_TRUE(list.isColumnHidden(BuyPrice));

    useEditor(Qt::Key_Return, [&](FrmProd_save& editor) {
        control<HCCombo>(editor, "cmbField").FindCODE("0002");
        save();
    });
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_THAT(rowsOf("SELECT gcode, mpointper, mpoint, hidden2, nstock FROM product WHERE code = '000001'"),
                ElementsAre("0002|5|600|1|5"));

    click(admin(), "chkAllPList");
    EXPECT_EQ(columnText(list, ClassName), "음료");
    click(admin(), "chkViewHidden");
    press(Qt::Key_F5);
    EXPECT_EQ(list.rowCount(), 0);
}

// B opens the product, another PC changes it and B saves a change of their own.
TEST_F(ProductAdmin, ASaveOverAnotherPcsChangeAsksAndKeepsThatChangeUnlessTold) {
    const QString cola = addProduct("콜라", 200);
    const auto stored = [&] { return rowsOf({"SELECT sprice, bigo FROM product WHERE code = ?", cola}); };
    const QString question = "다른 PC에서 이 자료가 변경되었습니다.";
    openList();
    admin().spList->setFocus();

    useEditor(Qt::Key_Return, [&](FrmProd_save& editor) {
        onOtherPc("02", [&] {
            Product product = *loadProduct(cola);
            product.salePrice = 300;
            ASSERT_EQ(updateProduct(product), ProductSave::Saved);
        });
        fill(editor, "htField_12", "B의 메모");
        // No stores nothing and reloads the editor, so B's memo is dropped and has to be typed
        // again.
        prompts.expectNo(question);
        press(Qt::Key_F2);
        EXPECT_THAT(stored(), ElementsAre("300|"));
        EXPECT_EQ(control<HCText>(editor, "htField_5").Text(), "300"); // the dialog shows what is stored now
        EXPECT_EQ(control<HCText>(editor, "htField_12").Text(), "");

        addSale({{cola, 2}}); // the tills' selling is no change to the product
        fill(editor, "htField_12", "B의 메모");
        save();
    });
    EXPECT_THAT(stored(), ElementsAre("300|B의 메모"));

    useEditor(Qt::Key_Return, [&](FrmProd_save& editor) {
        db::exec({"UPDATE product SET bigo = 'A의 메모' WHERE code = ?", cola});
        fill(editor, "htField_5", "250");
        // Yes writes the editor's whole product: the memo that B did not touch this time replaces
        // A's as well, along with the price 250.
        prompts.expectYes(question);
        save();
    });
    EXPECT_THAT(stored(), ElementsAre("250|B의 메모"));
    EXPECT_EQ(runningStock(cola), -2);
}

TEST_F(ProductAdmin, ASaveAfterAnotherPcDeletedTheProductIsToldAndStoresNothing) {
    const QString cola = addProduct("콜라", 200);
    openList();
    admin().spList->setFocus();
    useEditor(Qt::Key_Return, [&](FrmProd_save& editor) {
        onOtherPc("02", [&] { ASSERT_TRUE(DeleteProduct(cola)); });
        fill(editor, "htField_12", "B의 메모");
        // The save must not bring the deleted row back. The editor stays open after the message,
        // hence btnClose.
        prompts.expectMessage("다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.");
        press(Qt::Key_F2);
        click(editor, "btnClose");
    });
    EXPECT_THAT(rowsOf({"SELECT count(*) FROM product WHERE code = ?", cola}), ElementsAre("0"));
}

TEST_F(ProductAdmin, DeletesOnlyWhatIsUnusedWhenTheDeletionRuns) {
    addSale({{addProduct("팔린 것")}});
    const QString contested = addProduct("곧 팔릴 것");
    Sheet& list = openList();
    prompts.expectMessage("「매출등록」에서 사용중");
    press(Qt::Key_F4);

    // The sale comes from another till after the first tests.
    struct SellingMeanwhile : ScriptedPrompts {
        std::function<void()> sell;
        ui::Answer message(const ui::Message& message) override {
            // The YesNo question comes after the first usage test and before the deletion, so a
            // sale made here is caught only if the deletion tests again.
            if (message.buttons == ui::Buttons::YesNo)
                sell();
            return ScriptedPrompts::message(message);
        }
    } racing;
    {
        const sys::Override<ui::Prompts> seam(racing);
        racing.sell = [&] { addSale({{contested}}); };
        racing.expectYes("정말로 삭제");
        racing.expectMessage("「매출등록」에서 사용중");
        press(Qt::Key_Down);
        press(Qt::Key_F4);
        racing.verify();
    }

    addProduct("새것");
    press(Qt::Key_F5);
    press(Qt::Key_End);
    prompts.expectYes("정말로 삭제");
    prompts.expectNotice("자료를 삭제하였습니다.");
    press(Qt::Key_F4);
    EXPECT_EQ(columnText(list, Name), "팔린 것|곧 팔릴 것");
    // Two products are left; the third row is the blank product 000000, which the list leaves out.
    EXPECT_THAT(rowsOf("SELECT count(*) FROM product"), ElementsAre("3"));
}

TEST_F(ProductAdmin, ClassesAreAddedRenamedAndDeletedInTheirGrid) {
    addProduct("콜라");
    const Sheet& list = openList();
    const Sheet& classes = *admin().spCList;
    press(Qt::Key_Left);
    prompts.expectMessage("상품이 존재하므로 삭제할 수 없습니다.");
    press(Qt::Key_F4);

    // Down reaches the empty last row, where typing a name adds a class; the trailing bar in the
    // column text is that row.
    press(Qt::Key_Down);
    EXPECT_EQ(list.rowCount(), 0);
    type("음료\n");
    prompts.expectMessage("『음료』 - 는 이미 존재하는 이름입니다.");
    type("음료\n");
    EXPECT_EQ(columnText(classes, 1), "0001|0002|");

    press(Qt::Key_Up);
    prompts.expectYes("정말 수정하시겠습니까?");
    type("주류\n");
    EXPECT_THAT(rowsOf("SELECT name FROM gproduct ORDER BY code"), ElementsAre("기본대분류", "주류"));

    press(Qt::Key_Up);
    prompts.expectYes("정말로 삭제");
    prompts.expectNotice("자료를 삭제하였습니다.");
    press(Qt::Key_F4);
    EXPECT_EQ(columnText(classes, 2), "기본대분류|");

    press(Qt::Key_Up);
    press(Qt::Key_Right);
    EXPECT_EQ(columnText(list, Name), "콜라");
    EXPECT_EQ(focusedName(), "spPList");
}

TEST_F(ProductAdmin, ABranchCannotChangeWhatIsCommonNorAnyoneWhenTheOwnerIsUnknown) {
    addProduct("콜라");
    logInAtNewBranch();
    openList();
    prompts.expectMessage("내역을 수정할 권한이 없습니다.");
    press(Qt::Key_Return);
    prompts.expectMessage("내역을 삭제할 권한이 없습니다.");
    press(Qt::Key_F4);

    press(Qt::Key_Left);
    prompts.expectMessage("내역을 삭제할 권한이 없습니다.");
    press(Qt::Key_F4);
    prompts.expectMessage("내역을 수정할 권한이 없습니다.");
    type("지점 것\n");

    press(Qt::Key_Up);
    // When the owner cannot be read, the rename is refused: the failure is reported, the question
    // whether to change is not asked, and the name stays.
    failStatements("SELECT ocode FROM gproduct");
    prompts.expectMessage(statementFailure);
    type("지점 것\n");
    EXPECT_EQ(columnText(*admin().spCList, 2), "기본대분류|");
    EXPECT_THAT(rowsOf("SELECT name FROM gproduct"), ElementsAre("기본대분류"));
}

TEST_F(ProductAdmin, AStockAdjustmentCallsTheListBack) {
    struct Adjustment : ui::Window {
        Adjustment() : Window("Adjustment", {}) {}
    };
    addProduct("콜라");
    settings::own().write("Config", "PRODUCT_STOCK_VIEW", 0);
    productTools().loadStockAdjustment = [&](const CodeName& product,
                                             const std::function<void()>& saved) -> ui::Window& {
        // Captures by copy, since the dialog runs after loadStockAdjustment has returned and its
        // reference parameters may be gone.
        prompts.expectWindow<Adjustment>([=](Adjustment& dialog) {
            InsertJego(product.code, 1, sys::today(), 4, {});
            saved();
            dialog.close();
        });
        return ui::window<Adjustment>();
    };
    const Sheet& list = openList();
    press(Qt::Key_F11);
    EXPECT_EQ(list.number(1, Stock), 4);
}

} // namespace
