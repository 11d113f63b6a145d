/*
 * Drives the stock adjustment dialog by keyboard and checks the jego rows and the product stock
 * that F2 leaves behind. openDialog hands the form its product and a callback before showing it,
 * and the callback counts in saves, so a test can tell a stored adjustment from a refused one.
 * Expected prompts are queued before the key press that raises them.
 */
#include "documents/stock/adjustment_dialog.h"

#include "core/stock.h"
#include "support/shop_test.h"

namespace {

class StockAdjustmentTest : public ShopTest {
protected:
    FrmSlip_invn& openDialog() {
        ui::window<FrmSlip_invn>().SetFormMode({cola, {}}, [this](const StockAdjustment&, EditMode) { ++saves; });
        return openWindow<FrmSlip_invn>();
    }

    const QString cola = addProduct("콜라", 1000, {{"pnorm", "1.5L"}});
    int saves = 0;
};

TEST_F(StockAdjustmentTest, StoresTheQuantityAndMovesTheStockOnce) {
    // The first text is stored as 1000: the thousands comma and the unit behind the number are
    // dropped.
    for (const QString quantity : {"1,000개", "-2.5"}) {
        FrmSlip_invn& dialog = openDialog();
        EXPECT_EQ(control<QLabel>(dialog, "lblPInfo_1").text(), "콜라(1.5L)");
        type(quantity + "\n실사");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
        EXPECT_FALSE(dialog.isLoaded());
    }
    EXPECT_EQ(rowsOf("SELECT ocode, scode, dealdate, qty, bigo FROM jego"),
              (QStringList{"1|1|2024-03-15|1000|실사", "1|1|2024-03-15|-2.5|실사"}));
    // The product starts at zero, so both adjustments give 1000 - 2.5 = 997.5, and GetProdStock
    // must agree.
    EXPECT_EQ(rowsOf({"SELECT nstock FROM product WHERE code = ?", cola}), QStringList{"997.5"});
    EXPECT_EQ(GetProdStock(cola), 997.5);
    EXPECT_EQ(saves, 2);
}

TEST_F(StockAdjustmentTest, StaysOpenWithoutAQuantityOrAfterAFailure) {
    FrmSlip_invn& dialog = openDialog();
    for (const char* quantity : {"0", "0.0", "abc"}) {
        fill(dialog, "htField_0", quantity);
        prompts.expectMessage("[조정수량]은(는) 필수 입력 사항입니다.");
        press(Qt::Key_F2);
    }

    fill(dialog, "htField_0", "3");
    failStatements("UPDATE product");
    prompts.expectMessage(statementFailure);
    prompts.expectMessage("자료저장을 실패하였습니다.");
    press(Qt::Key_F2);

    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(control<HCText>(dialog, "htField_0").Text(), "3");
    stopFailing();

    // Nor is a product that another PC deleted since the dialog opened adjusted.
    db::exec({"DELETE FROM product WHERE code = ?", cola});
    prompts.expectMessage("자료저장을 실패하였습니다.");
    press(Qt::Key_F2);
    EXPECT_TRUE(dialog.isLoaded());
    // Covers both failed attempts above: the jego row must not outlive a product update that
    // failed or found no product.
    EXPECT_THAT(rowsOf("SELECT qty FROM jego"), testing::IsEmpty());
    EXPECT_EQ(saves, 0);
}

} // namespace
