/*
 * Opens the stock windows over a small database, works them by key and click, and compares the
 * rows they show with figures worked out by hand. The fixture supplies a cola with 10 in stock;
 * the tests add trades and adjustments (rows of jego), or separate products and offices for the
 * order sheet. Message boxes and dialogs are announced to prompts before the key or click that
 * raises them. Some tests make statements fail or delete rows behind a window's back, to see what
 * becomes of list and stock.
 */
#include "reports/report_test.h"

#include "common/progress_window.h"
#include "core/stock.h"
#include "documents/stock/adjustment_dialog.h"
#include "grid/print/preview_window.h"
#include "reports/stock/adjustment_list.h"
#include "reports/stock/period_stock.h"
#include "reports/stock/short_stock_report.h"
#include "reports/stock/stock_report.h"

namespace {

class StockReports : public ReportTest {
protected:
    const QString drinks = addProductClass("음료");
    const db::Fields alike{{"gcode", drinks}, {"bprice", 700}, {"pices", 2}, {"bstock", 10}, {"nstock", 10}};
    const QString cola = addProduct("콜라", 1100, alike);
};

TEST_F(StockReports, CarriedAndPeriodMovementsAddUpAcrossMonths) {
    // A second cola, alike in name and fields, must keep a row of its own: rows go by product, not
    // by name.
    addProduct("콜라", 1100, alike);
    addProduct("식빵", 2000, {{"bstock", 1}});
    addProduct("봉투", 50, {{"hidden", 0}});
    // Besides the amounts passed in, each call sells 50 on a returned line and 70 in a held sale;
    // neither may show up in the figures.
    const auto trade = [&](QDate date, double bought, double sold, double adjusted) {
        addPurchase({{cola, bought}}, {{"dealdate", date}});
        addSale({{cola, sold}, {cola, 50, {}, {{"now_state", SaleState::Returned}}}}, {{"dealdate", date}});
        addSale({{cola, 70}}, {{"dealdate", date}, {"now_state", SaleState::Held}});
        InsertJego(cola, 1, date, adjusted, {});
    };
    trade({2024, 2, 29}, 5, 4, 1);
    trade({2024, 3, 1}, 4, 6, -1);
    trade({2024, 4, 1}, 20, 9, 3);
    // Set after the trades, to the stock they add up to: 10 + (5 - 4 + 1) + (4 - 6 - 1) + (20 - 9
    // + 3) = 23.
    db::exec({"UPDATE product SET nstock = 23 WHERE code = ?", cola});

    auto& report = openReport<FrmRPT_invn>();
    press(Qt::Key_F5);
    // 2 is carried from February (5 - 4 + 1), -3 is the change in March (4 - 6 - 1) and 9 the
    // closing stock (10 + 2 - 3), worth 9 * 700 = 6,300. 23 is nstock as it stands now. The pair
    // -1, -1 is the change of -3 split into boxes of 2.
    const QString colaRow = "음료|콜라||10|2|4|6|-1|-3|9|23|-1|-1|700|6,300";
    EXPECT_EQ(shownRows(*report.spList).mid(1),
              (QStringList{colaRow, "음료|콜라||10|0||||0|10|10|0|0|700|7,000",
                           "[분류계]||||2|4|6|-1|-3|||-1|-1||13,300", "[합 계]||||2|4|6|-1|-3|||-1|-1||13,300"}));

    // Choosing another class empties the list at once, so that old rows never stand under a new
    // filter; a refresh fills it again.
    control<HCCombo>(report, "cmbPCls").FindCODE(drinks);
    EXPECT_EQ(report.spList->rowCount(), 0);
    report.Refresh_Sheet();
    EXPECT_EQ(report.spList->rowCount(), 3);

    control<HCTerm>(report, "hmDate").setPeriod({{2024, 4, 1}, {2024, 4, 30}});
    click(report, "chkEditShow");
    // The check box alone already leaves out the namesake, which has no adjustment, so naming the
    // product changes nothing. April carries 2 - 3 = -1 and closes at 10 - 1 + 14 = 23, equal to
    // nstock; the change of 14 makes 7 boxes and 0 pieces.
    for (const QString& product : {QString(), cola}) {
        control<ucFindBox>(report, "fbProd").setCode(product);
        report.Refresh_Sheet();
        EXPECT_EQ(shownRows(*report.spList).first(), "음료|콜라||10|-1|20|9|3|14|23|23|7|0|700|16,100");
        EXPECT_EQ(report.spList->rowCount(), 2);
    }

    // A failed query must leave an empty list, not the rows of the last one, and must not leave
    // the progress window open.
    failStatements("jego");
    prompts.expectMessage(statementFailure);
    prompts.expectNotice("검색결과가 없습니다");
    report.Refresh_Sheet();
    EXPECT_EQ(report.spList->rowCount(), 0);
    EXPECT_EQ(ui::loaded<FrmProgress>(), nullptr);
}

// Division goes toward zero: -30 in boxes of 12 is -2 and -6, not -3 and 6. With a size of 0 or
// 0.4 there are no boxes and the whole quantity stays as pieces.
TEST(Boxes, KeepTheSignAndNeedABoxSize) {
    for (const auto& [quantity, size, boxes, pieces] :
         {std::array{30., 12., 2., 6.}, {-30., 12., -2., -6.}, {30., 0., 0., 30.}, {2.5, 0.4, 0., 2.5}}) {
        EXPECT_EQ(splitIntoBoxes(quantity, size).boxes, boxes);
        EXPECT_EQ(splitIntoBoxes(quantity, size).pieces, pieces);
    }
}

TEST_F(StockReports, AnAdjustmentIsEnteredFromAProductRow) {
    auto& report = openReport<FrmRPT_invn>();
    press(Qt::Key_F5);
    EXPECT_EQ(focusedName(), "spList");
    prompts.expectWindow<FrmSlip_invn>([this](FrmSlip_invn& dialog) {
        prompts.expectNotice("저장되었습니다");
        fill(dialog, "htField_0", "5");
        press(Qt::Key_F2);
    });
    doubleClickCell(*report.spList, 1, 4);
    // No F5 is pressed after the dialog, so the list has to read itself again once an adjustment
    // is saved.
    EXPECT_EQ(total(*report.spList, "수정"), 5);

    // Row 2 holds no product: an adjustment is refused there, while the list of adjustments opens
    // from any row.
    report.spList->setActiveRow(2);
    prompts.expectMessage("먼저 수정할 상품을");
    click(report, "btnEditQnt");
    click(report, "btnEditList");
    EXPECT_NE(ui::loaded<FrmRPT_invnedit>(), nullptr);
}

TEST_F(StockReports, DeletingAnAdjustmentRestoresTheStockOrChangesNothing) {
    InsertJego(cola, 1, {2024, 3, 2}, 2.5, "실사");
    InsertJego(cola, 1, {2024, 3, 3}, -3, "파손");
    auto& list = openReport<FrmRPT_invnedit>();
    press(Qt::Key_F5);

    // The adjustment and the product's stock change together or not at all. When the stock update
    // fails, both rows of jego must still be there.
    failStatements("UPDATE product");
    prompts.expectYes("정말로 삭제");
    prompts.expectMessage("in procedure RecDelete");
    press(Qt::Key_F4);
    stopFailing();
    EXPECT_EQ(rowsOf("SELECT count(*) FROM jego"), QStringList{"2"});

    prompts.expectYes("정말로 삭제");
    prompts.expectNotice("삭제하였습니다");
    press(Qt::Key_F4);
    // 10 + 2.5 - 3 = 9.5 before; taking back the 2.5 leaves 7.
    EXPECT_EQ(runningStock(cola), 7);
    EXPECT_EQ(total(*list.spList, "수량"), -3);

    // The window still shows the -3 row after this. Deleting it must notice that the record is
    // gone, or the stock would wrongly rise to 10.
    db::exec("DELETE FROM jego");
    prompts.expectYes("정말로 삭제");
    prompts.expectMessage("이미 삭제되었거나");
    press(Qt::Key_F4);
    EXPECT_EQ(runningStock(cola), 7);

    list.spList->setActiveRow(2);
    prompts.expectMessage("삭제할 자료를 선택하세요");
    press(Qt::Key_F4);
}

TEST_F(StockReports, AnAdjustmentOfAVanishedProductGoesWithAWarning) {
    // With SQLite's foreign keys on, an adjustment could not name a product that does not exist.
    db::exec("PRAGMA foreign_keys = OFF");
    db::insert("jego", {{"dealdate", "2024-03-02"}, {"pcode", "999999"}, {"qty", 4}});
    InsertJego(cola, 1, {2024, 3, 1}, -3, {});
    auto& list = openReport<FrmRPT_invnedit>();
    // This filter keeps out the cola's -3, so F4 meets the +4 of the missing product. Its row goes
    // although there is no stock to correct.
    control<HCCombo>(list, "cboFilter").setListIndex(1);
    press(Qt::Key_F5);
    prompts.expectYes("정말로 삭제");
    prompts.expectMessage("재고에는 반영하지 못했습니다");
    press(Qt::Key_F4);
    EXPECT_EQ(shownRows(*list.spList), QStringList{"[합 계]||||0|"});
}

TEST_F(StockReports, TheOrderSheetTakesEditedQuantitiesAndNeverTheTotal) {
    db::exec("INSERT INTO pclass VALUES ('1', '0001')");
    db::exec("INSERT INTO product_m (code, name, classcode, bmanage)"
             " VALUES ('1', '가위', '1', 1), ('2', '나사', '1', 1), ('3', '못', '1', 1)");
    db::exec("INSERT INTO product_d (pcode, ocode, buyprice, safeqnt)"
             " VALUES ('1', 1, 100, 10), ('1', 2, 100, 10), ('2', 1, 50, 5), ('3', 1, 20, 5)");
    // Office 2 holds 30 of product 1, yet the 6 lacking in office 1 are still listed; pooled, 34
    // in stock against 20 wanted would show no shortage. Product 3 has 9 against 5 and is not
    // listed.
    db::exec("INSERT INTO invn_real VALUES (1, '1', 4), (2, '1', 30), (1, '2', 3), (1, '3', 9)");

    auto& report = openReport<FrmRPT_safeInvn>();
    press(Qt::Key_F5);
    EXPECT_EQ(shownRows(*report.spList),
              (QStringList{"1|가위||0|10|4|6|100|600", "2|나사||0|5|3|2|50|100", "[합 계]||||||8||700"}));
    // F5 leaves the keyboard on the order quantity of the first row, so typing replaces the 6, and
    // the amount follows: 12 * 100.
    type("12\n");
    EXPECT_EQ(report.spList->number(1, 9), 1200);

    // The printed order follows the sorted list, takes the typed 12 and leaves out the total row.
    // The sort is by number; as text, 12 would come before 2.
    report.spList->sortByColumn(7, Qt::AscendingOrder);
    prompts.expectWindow<FrmSPPrint_Preview>([](FrmSPPrint_Preview& preview) { preview.close(); });
    press(Qt::Key_F6);
    EXPECT_EQ(shownRows(*report.spOrd), (QStringList{"나사||0|2", "가위||0|12"}));

    control<HCCombo>(report, "cboMode").setListIndex(1);
    EXPECT_EQ(columnText(*report.spList, 7), "|2||2");
}

TEST_F(StockReports, TheFirstOfficeOfTheShortStockReportStandsForThemAll) {
    db::exec("INSERT INTO pclass VALUES ('1', '0001')");
    db::exec("INSERT INTO product_m (code, name, classcode, bmanage) VALUES ('1', '가위', '1', 1)");
    db::exec("INSERT INTO product_d (pcode, ocode, buyprice, safeqnt) VALUES ('1', 1, 100, 10), ('1', 2, 100, 10)");
    db::exec("INSERT INTO invn_real VALUES (1, '1', 4), (2, '1', 1)");
    addOffice("분점", {{"code", 2}});

    // Each call opens a new window and closes it, so that the office box is filled from the table
    // as it is then. One product is short, hence its shortage appears twice: in its row and in the
    // total.
    const auto shortages = [](const std::vector<std::pair<int, QString>>& cases) {
        auto& report = openReport<FrmRPT_safeInvn>();
        auto& offices = control<HCCombo>(report, "cmbOffice");
        EXPECT_EQ(offices.ListIndex(), -1) << "it opens with no office chosen";
        for (const auto& [chosen, shortage] : cases) {
            offices.setListIndex(chosen);
            press(Qt::Key_F5);
            EXPECT_EQ(columnText(*report.spList, 7), shortage + '|' + shortage) << chosen;
        }
        report.close();
    };
    // Office 1 lacks 10 - 4 = 6 and office 2 lacks 10 - 1 = 9, which makes 15 for both.
    shortages({{-1, "15"}, {0, "15"}, {1, "6"}, {2, "9"}}); // 전체, 본점, 분점
    db::exec("PRAGMA foreign_keys = OFF");
    db::exec("DELETE FROM office WHERE code = 0");
    // With office 0 deleted the entries move up by one. The first still gives 15, though it is now
    // an ordinary office: its position decides, not its code.
    shortages({{0, "15"}, {1, "9"}});
}

} // namespace
