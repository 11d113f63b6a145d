/*
 * Runs the sales and purchase reports over one fixed set of trades and checks totals, rows,
 * filters, remembered settings, printing and export. The constructor enters the trades at set
 * times, with lines and sales that must not count mixed in. The template helpers open a report,
 * choose an entry of cmbSumType and press F5, because a change of mode is checked only after a new
 * query. Most expected figures go back to the same 9,500 of sales and 7,700 of purchases, so a
 * change to the constructor's trades moves them throughout.
 */
#include "reports/report_test.h"

#include "grid/print/preview_window.h"
#include "platform/settings/store.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"

#include <set>

namespace {

class TradeReports : public ReportTest {
protected:
    // Sold: 2 cola and a bread on the 14th; 3 cola, and a bread in the last minute, on the 15th. That is 9,500.
    TradeReports() {
        setNow("2024-03-14 09:00:00");
        addSale({{cola, 2}, {bread}}, {{"ccode", kim}, {"card_price", 4200}});
        // Ten at 770 make the 7,700 expected of purchases: 7,000 and 700 tax.
        addPurchase({{cola, 10, 770}}, {{"ccode", addSupplier("음료상사")}});
        setNow("2024-03-15 12:00:00");
        addSale({{cola, 3}, {bread, 5, {}, {{"now_state", SaleState::Returned}}}}, {{"scode", lee}, {"posno", "02"}});
        // Sales in these states must be left out of every report; counted, each would add 7,700.
        for (const SaleState state : {SaleState::Open, SaleState::Held, SaleState::Returned})
            addSale({{cola, 7}}, {{"now_state", state}});
        setNow("2024-03-15 23:59:30");
        // The one sale of the branch, which the office filter has to find alone.
        addSale({{bread}}, {{"ocode", branch}});
    }

    template <class T>
    void expectTotalInEveryMode(TradeKind kind, double expected) {
        // The total is looked up by its caption, as each mode may place the column elsewhere.
        T& report = openReport<T>(kind);
        auto& modes = control<HCCombo>(report, "cmbSumType");
        for (int mode = 0; mode < modes.count(); ++mode) {
            modes.setListIndex(mode);
            press(Qt::Key_F5);
            EXPECT_EQ(total(*report.spList, "합계액"), expected) << report.windowTitle() << ' ' << modes.Text();
        }
        report.close();
    }

    // The fields whose columns hold a value in some row of a line or a group.
    static void addFilledFields(const Sheet& sheet, std::set<QString>& filled) {
        for (int row = 1; row <= sheet.rowCount(); ++row) {
            // Subtotals and totals carry captions and sums of their own, which would hide a detail
            // column that stays empty.
            if (sheet.rowKind(row) != RowKind::Data)
                continue;
            for (int column = 1; column <= sheet.columnCount(); ++column) {
                // A zero is a value and counts as filled; only null means that the query delivered
                // nothing for the field.
                if (!sheet.value(row, column).isNull())
                    filled.insert(sheet.columnRole(column).field);
            }
        }
    }

    // A field misspelt in a design is no error anywhere: its column is only left empty in every mode.
    static void expectEveryFieldFilled(const ReportWindow& report, const std::set<QString>& filled) {
        for (const QString& field : columnFields(*report.spList)) {
            // Columns without a field name have nothing to be misspelt.
            if (!field.isEmpty()) {
                EXPECT_TRUE(filled.contains(field)) << report.objectName() << ' ' << field;
            }
        }
    }

    template <class T>
    void expectEveryFieldFilledInSomeMode() {
        T& report = openReport<T>();
        auto& modes = control<HCCombo>(report, "cmbSumType");
        // One set gathers the fields of all modes, since a column may rightly be empty in some of
        // them.
        std::set<QString> filled;
        for (int mode = 0; mode < modes.count(); ++mode) {
            modes.setListIndex(mode);
            press(Qt::Key_F5);
            addFilledFields(*report.spList, filled);
        }
        expectEveryFieldFilled(report, filled);
        report.close();
    }

    // The window is left open on purpose: tests go on to read further totals from it through
    // ui::window.
    template <class T>
    QStringList rowsInMode(int mode) {
        T& report = openReport<T>();
        control<HCCombo>(report, "cmbSumType").setListIndex(mode);
        press(Qt::Key_F5);
        return shownRows(*report.spList);
    }

    // These are initialised before the constructor's body runs, which sells them, and in this
    // order: cola needs the code of drinks.
    const QString drinks = addProductClass("음료");
    const QString cola = addProduct("콜라", 1100, {{"gcode", drinks}, {"bprice", 700}, {"pnorm", "캔"}});
    const QString bread = addProduct("식빵", 2000, {{"taxmode", 0}, {"bprice", 1500}});
    const QString kim = addCustomer("김민준");
    const int lee = addStaff("이서연");
    const int branch = addOffice("분점", {{"code", 7}});
};

TEST_F(TradeReports, EveryModeOfEveryReportHasTheSameTotal) {
    for (const auto& [kind, expected] : {std::pair{TradeKind::Sale, 9500}, {TradeKind::Purchase, 7700}}) {
        expectTotalInEveryMode<FrmRPT_sale_chrg>(kind, expected);
        expectTotalInEveryMode<FrmRPT_sale_date>(kind, expected);
        expectTotalInEveryMode<FrmRPT_sale_cust>(kind, expected);
        expectTotalInEveryMode<FrmRPT_sale_pos>(kind, expected);
        expectTotalInEveryMode<FrmRPT_sale_prod>(kind, expected);
    }
}

TEST_F(TradeReports, EveryFieldOfADesignIsFilledInSomeMode) {
    // Gives one line a pdany, so that a column showing it has something to show.
    addSale({{cola, 1, {}, {{"pdany", "EA"}}}});
    expectEveryFieldFilledInSomeMode<FrmRPT_sale_chrg>();
    expectEveryFieldFilledInSomeMode<FrmRPT_sale_date>();
    expectEveryFieldFilledInSomeMode<FrmRPT_sale_cust>();
    expectEveryFieldFilledInSomeMode<FrmRPT_sale_pos>();
    expectEveryFieldFilledInSomeMode<FrmRPT_sale_prod>();

    // This report switches its view with two option buttons instead of cmbSumType, so the helper
    // does not fit.
    auto& slips = openReport<FrmRPT_sale_ea>();
    std::set<QString> filled;
    for (const char* view : {"optSUMType_0", "optSUMType_1"}) {
        click(slips, view);
        press(Qt::Key_F5);
        addFilledFields(*slips.spList, filled);
    }
    expectEveryFieldFilled(slips, filled);
}

TEST_F(TradeReports, ModesShowTheirKeysAndSubtotals) {
    // The 14th has a single row and gets no subtotal; the 15th has two. Bread has taxmode 0, so
    // the 4,200 of the 14th is 2,000 of cola, 200 tax and 2,000 of bread.
    EXPECT_EQ(rowsInMode<FrmRPT_sale_date>(3),
              (QStringList{"2024-03-14|01|3|0|4,000|200|0|4,200", "2024-03-15|01|1|0|2,000|0|0|2,000",
                           "2024-03-15|02|3|0|3,000|300|0|3,300", "|[소 계]|4||5,000|300|0|5,300",
                           "[합 계]||7||9,000|500|0|9,500"}));
    EXPECT_EQ(rowsInMode<FrmRPT_sale_chrg>(5),
              (QStringList{"1|관리자|2024-03|4|6,000|200|6,200", "2|이서연|2024-03|3|3,000|300|3,300",
                           "|[합 계]||7|9,000|500|9,500"}));
    // Sales entered without a customer are gathered under 000000: 3,300 + 2,000 = 5,300.
    EXPECT_EQ(rowsInMode<FrmRPT_sale_cust>(0),
              (QStringList{"000000|일반고객|4|5,000|300|5,300", "000001|김민준|3|4,000|200|4,200",
                           "|[합 계]|7|9,000|500|9,500"}));
    EXPECT_EQ(rowsInMode<FrmRPT_sale_pos>(0).last(), "[합 계]|7|9,000|500|9,500");

    // Matches just the three colas of the second sale. Lines are grouped by the name recorded in
    // them, so one product now takes two rows under a common subtotal.
    db::exec("UPDATE sale_detail SET pname = '콜라 제로' WHERE qty = 3");
    EXPECT_EQ(rowsInMode<FrmRPT_sale_prod>(0).mid(2),
              (QStringList{"음료|콜라|캔||2|2,000|200|2,200", "음료|콜라 제로|캔||3|3,000|300|3,300",
                           "||[소 계]||5|5,000|500|5,500", "|[합 계]|||7|9,000|500|9,500"}));
    // Profit is reckoned without tax: 9,000 less the buying prices, which leaves 2,500.
    EXPECT_EQ(total(*ui::window<FrmRPT_sale_prod>().spList, "매출이익"), 9000 - 5 * 700 - 2 * 1500);
}

TEST_F(TradeReports, ProductsAreSummedAndOrderedUnderEverySecondKey) {
    // A second member of staff with the same name but another code and id, selling below the usual
    // price: 990 is 900 and 90 tax.
    addSale({{cola, 1, 990}}, {{"scode", addStaff("이서연", {{"id", "LEE2"}})}, {"ccode", kim}});
    db::exec({"DELETE FROM sale_detail WHERE code = ?", markerLineCode});
    db::exec({"DELETE FROM product WHERE code = ?", bread});

    const auto expectRows = [](const QStringList& rows, const QStringList& expected) {
        EXPECT_EQ(rows.mid(0, expected.size()), expected);
    };
    // A deleted product has no class and comes first; namesakes among the staff share a row.
    expectRows(rowsInMode<FrmRPT_sale_prod>(4),
               {"|식빵|||관리자|2|4,000|0|4,000", "음료|콜라|캔||관리자|2|2,000|200|2,200",
                "음료|콜라|캔||이서연|4|3,900|390|4,290"});
    expectRows(rowsInMode<FrmRPT_sale_prod>(5),
               {"|식빵|||2024-03|2|4,000|0|4,000", "음료|콜라|캔||2024-03|6|5,900|590|6,490"});
    // The general customer comes first, so the order is by code (000000, 000001); by name 김민준
    // would lead.
    expectRows(rowsInMode<FrmRPT_sale_prod>(2), {"|식빵|||일반고객|1|2,000|0|2,000", "|식빵|||김민준|1|2,000|0|2,000"});
    // Here the staff code is the key, so the namesakes 2 and 3 stay apart, unlike in the product
    // report above.
    expectRows(rowsInMode<FrmRPT_sale_chrg>(3),
               {"1|관리자||식빵|||2|4,000|0|4,000", "1|관리자|음료|콜라|캔||2|2,000|200|2,200",
                "2|이서연|음료|콜라|캔||3|3,000|300|3,300", "3|이서연|음료|콜라|캔||1|900|90|990"});

    // The day's colas went at 1,100 and at 990 but share one row, which shows 990, the price of
    // the sale entered last. 3,000 + 900 = 3,900.
    EXPECT_EQ(rowsInMode<FrmRPT_sale_date>(1).value(4), "2024-03-15|음료|콜라|캔||4|990|3,900|390|0|4,290");
    // The sales come to 9,900 without tax. Only the 6 colas have a cost; the bread's buying price
    // went with its product.
    EXPECT_EQ(total(*ui::window<FrmRPT_sale_date>().spList, "수익가액"), 9900 - 6 * 700);
    auto& purchases = openReport<FrmRPT_sale_date>(TradeKind::Purchase);
    press(Qt::Key_F5);
    // For purchases the margin is what the goods would sell for, 11,000, less the 7,000 paid
    // without tax.
    EXPECT_EQ(total(*purchases.spList, "수익가액"), 10 * 1100 - 7000);
}

TEST_F(TradeReports, EachFilterNarrowsTheResult) {
    auto& report = openReport<FrmRPT_sale_cust>();
    const auto sold = [&] {
        press(Qt::Key_F5);
        return total(*report.spList, "합계액");
    };
    // Each filter is cleared again before the next, so each figure shows that filter alone. With
    // bread chosen only its lines count, not the whole sales they belong to: 2 * 2,000.
    for (const auto& [name, code, expected] :
         {std::tuple<QString, QString, double>{"fbCust", kim, 4200}, {"fbUser", "2", 3300}, {"fbProd", bread, 4000}}) {
        control<ucFindBox>(report, name).setCode(code);
        EXPECT_EQ(sold(), expected) << name;
        control<ucFindBox>(report, name).setCode({});
    }

    auto& offices = control<HCCombo>(report, "cmbOffice");
    offices.setCurrentText("분점");
    EXPECT_EQ(sold(), 2000);
    offices.setCurrentText("전체");

    control<HCTerm>(report, "hmDate").setPeriod({{2024, 3, 14}, {2024, 3, 15}});
    EXPECT_EQ(sold(), 9500);
    // One minute past the sale of 09:00, whose 4,200 drops out of the 9,500.
    fill(report, "txtTime_0", "0901");
    EXPECT_EQ(sold(), 5300);
    // The sale at 12:00:00 is still in and the one at 23:59:30 is out: 5,300 - 2,000.
    fill(report, "txtTime_1", "12");
    EXPECT_EQ(sold(), 3300);

    fill(report, "txtTime_1", "25:00");
    prompts.expectMessage("시간형식이 아닙니다.");
    press(Qt::Key_F5);
    fill(report, "txtTime_1", "");
    EXPECT_EQ(sold(), 5300); // an empty box bounds nothing
}

TEST_F(TradeReports, SlipsAreListedWithoutTheirMarkerLines) {
    db::exec({"DELETE FROM product WHERE code = ?", bread});
    auto& report = openReport<FrmRPT_sale_ea>();
    press(Qt::Key_F5);
    // The line of the deleted bread keeps its name and price but has no class and a cost of 0,
    // which is why the profit below subtracts the colas only.
    EXPECT_EQ(shownRows(*report.spList).first(3),
              (QStringList{
                  "2024-03-14|김민준|음료|콜라|캔||2|700|1,400|1,100|2,000|200|2,200",
                  "2024-03-14|김민준||식빵|||1|0|0|2,000|2,000|0|2,000",
                  "|||[소 계]|||3||1,400||4,000|200|4,200",
              }));
    EXPECT_EQ(total(*report.spList, "수익가액"), 9000 - 5 * 700);

    // The other view is read at once, without F5. It has one row per slip, naming one product and
    // the number of further ones.
    click(report, "optSUMType_1");
    EXPECT_EQ(shownRows(*report.spList).first(),
              "2024-03-14|김민준|식빵 외 1건|||3||1,400|1,100|4,000|4,200|200|0|4,200");
    EXPECT_EQ(total(*report.spList, "합계액"), 9500);
    report.close();

    auto& purchases = openReport<FrmRPT_sale_ea>(TradeKind::Purchase);
    press(Qt::Key_F5);
    EXPECT_EQ(purchases.windowTitle(), "건별 매입현황");
    EXPECT_EQ(total(*purchases.spList, "매출가액"), 11000);
}

TEST_F(TradeReports, ModeAndWidthsReturnAndNeverGrow) {
    // A mode that the box does not have: the report falls back to the first, and merely opening it
    // must not overwrite what is stored.
    settings::own().write("Config", "POS별판매집계방법", 9);
    auto& report = openReport<FrmRPT_sale_pos>();
    auto& modes = control<HCCombo>(report, "cmbSumType");
    EXPECT_EQ(modes.ListIndex(), 0);
    EXPECT_EQ(settings::own().read("Config", "POS별판매집계방법"), "9");

    modes.setListIndex(1);
    const double width = report.spList->columnWidth(9);
    // Goes through the other modes and back to 1. If widths were adjusted on top of earlier
    // adjustments, the column would not return to its old width.
    for (const int mode : {2, 3, 4, 1})
        modes.setListIndex(mode);
    EXPECT_EQ(report.spList->columnWidth(9), width);

    dragColumnEdge(*report.spList, 9, -80);
    const double dragged = report.spList->columnWidth(9);
    report.close();
    auto& reopened = openReport<FrmRPT_sale_pos>();
    EXPECT_EQ(control<HCCombo>(reopened, "cmbSumType").ListIndex(), 1);
    EXPECT_NEAR(reopened.spList->columnWidth(9), dragged, 0.01);
    // Shows that the drag did narrow the column; otherwise the comparison of widths above would
    // prove nothing.
    EXPECT_LT(dragged, width);
}

TEST_F(TradeReports, PrintsWithItsFiltersExportsAndSurvivesAFailedQuery) {
    // Stands in for the customer search and answers kim to whatever is typed, so the Enter after 김
    // settles the filter.
    setFinderLookup(FindKind::Customer, {.find = [&](const FindRequest&) { return CodeName{kim, "김민준"}; }});
    auto& report = openReport<FrmRPT_sale_chrg>();
    fill(report, "fbCust", "김\n");
    setFinderLookup(FindKind::Customer, {});

    failStatements("JOIN sale_detail");
    prompts.expectMessage(statementFailure);
    // The failure is reported first, then the empty result. The same window must work again once
    // statements succeed.
    prompts.expectNotice("해당되는 검색결과가 없습니다.");
    press(Qt::Key_F5);
    stopFailing();
    press(Qt::Key_F5);

    prompts.expectWindow<FrmSPPrint_Preview>([](FrmSPPrint_Preview& preview) { preview.close(); });
    press(Qt::Key_F7);
    // The heading names the customer rather than giving the code that the filter works with.
    EXPECT_EQ(report.printout().headCenter, "( 검색기간: 2024-03-01 ~ 2024-03-31, 거래처: 김민준 )");

    prompts.expectYes("엑셀");
    press(Qt::Key_F8);
    EXPECT_EQ(launcher.opened.size(), 1);
}

} // namespace
