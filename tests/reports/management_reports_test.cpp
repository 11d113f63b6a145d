/*
 * Runs the management reports over one small set of trades and checks their rows, totals, captions
 * and column widths. The fixture's members first put products, a customer, a staff member and an
 * office on file; its constructor then books three sales that count, a purchase, and sales that
 * must not count. Tests set a control, press F5, often through rowsWith, and compare the shown
 * rows as text with bars between the cells. The same few sums recur in many tests, so a change to
 * the fixture's trades changes expected figures throughout.
 */
#include "reports/report_test.h"

#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "reports/graphs/trade_graph.h"
#include "reports/management/monthly_report.h"
#include "reports/management/period_totals_columns.h"
#include "reports/management/period_totals_query.h"
#include "reports/management/period_totals_report.h"
#include "reports/management/profit_columns.h"
#include "reports/management/profit_query.h"
#include "reports/management/profit_report.h"
#include "reports/management/trade_list.h"
#include "reports/management/trade_list_query.h"
#include "reports/trade/summary_windows.h"

namespace {

class ManagementReports : public ReportTest {
protected:
    // Sold for 11,700: by card, in cash in the day's last minute, and partly on credit with a discount.
    ManagementReports() {
        // The clock is set before each booking because the trades take their date and time from
        // it. The sales that count are 4,200 on the 14th, and 5,500 and 2,000 on the 15th.
        setNow("2024-03-14 09:00:00");
        addSale({{cola, 2}, {bread}}, {{"ccode", kim}, {"card_price", 4200}});
        addPurchase({{cola, 10, 770}}, {{"ccode", addSupplier("음료상사")}});
        setNow("2024-03-15 12:00:00");
        // The returned bread does not count, which leaves 5 x 1,100 = 5,500: 3,000 in cash, 500 of
        // discount and 2,000 still open.
        addSale({{cola, 3}, {cola, 2}, {bread, 5, {}, {{"now_state", SaleState::Returned}}}},
                {{"ccode", kim}, {"scode", lee}, {"posno", "02"}, {"cash_price", 3000}, {"sale", 500}});
        // None of these may reach a report; a single one let through would add 7 pieces and 7,700.
        for (const SaleState state : {SaleState::Open, SaleState::Held, SaleState::Returned})
            addSale({{cola, 7}}, {{"now_state", state}});
        setNow("2024-03-15 23:59:30");
        addSale({{bread}}, {{"ocode", branch}});
    }

    // The key press names no window, so the report passed in has to be the one that receives the
    // keys.
    static QStringList rowsWith(ReportWindow& report, const QString& list, int index) {
        control<HCCombo>(report, list).setListIndex(index);
        press(Qt::Key_F5);
        return shownRows(*report.spList);
    }

    static QStringList rowsWith(ReportWindow& report, const QString& option) {
        control<QRadioButton>(report, option).setChecked(true);
        press(Qt::Key_F5);
        return shownRows(*report.spList);
    }

    // These initializers run before the constructor's body, in the order they stand here. The
    // class has to come before the products that carry its code, and all of them before the sales.
    const QString drinks = addProductClass("음료");
    const QString cola = addProduct("콜라", 1100, {{"gcode", drinks}, {"bprice", 700}, {"pnorm", "캔"}});
    // Bread is free of tax and cola includes a tenth, so 7 colas and 2 breads come to 7,000 +
    // 4,000 = 11,000 before tax and 700 of tax.
    const QString bread = addProduct("식빵", 2000, {{"gcode", drinks}, {"taxmode", 0}, {"bprice", 1500}});
    const QString kim = addCustomer("김민준", {{"cname", "김"}});
    const int lee = addStaff("이서연");
    const int branch = addOffice("분점", {{"code", 7}});
};

TEST_F(ManagementReports, EveryGroupingOfTheListHasTheSameTotalsAsTheOtherReports) {
    auto& list = openReport<frmRPT_List>();
    EXPECT_EQ(shownRows(*list.spList).size(), 1) << "it opens filled";
    for (int grouping = 0; grouping < 7; ++grouping) {
        rowsWith(list, "cmbBranch", grouping);
        // Payments belong to a sale as a whole, so the grouping by product ends at the sales total
        // and has no columns for them.
        const bool byProduct = ListGrouping(grouping) == ListGrouping::Product;
        // The first grouping counts the 3 sales, the others their 5 lines that count. Cash 5,000,
        // card 4,200 and discount 500 make 9,700 received, and with 2,000 open that is 11,700
        // again.
        EXPECT_THAT(rowText(*list.spSum, 1).toStdString(),
                    testing::EndsWith(std::string(grouping == 0 ? "3" : "|5") + "|9|11,000|700|11,700" +
                                      (byProduct ? "" : "|5,000|4,200|500|0|9,700|2,000")))
            << grouping;
    }
    EXPECT_EQ(rowsWith(list, "cmbBranch", 3), (QStringList{"일반고객|1|1|2,000|0|2,000|2,000|0|0|0|2,000|0",
                                                           "김|4|8|9,000|700|9,700|3,000|4,200|500|0|7,700|2,000"}));

    auto& byDate = openReport<FrmRPT_sale_date>();
    press(Qt::Key_F5);
    EXPECT_EQ(total(*byDate.spList, "합계액"), 11700);
    // The discount of 500 is taken off in the third figure, 11,700 - 500 = 11,200; the last is the
    // single month's column.
    EXPECT_EQ(rowsWith(openReport<FrmRPT_sale_month>(), "optSUMType_0"), QStringList{"|합계|500|11,700|11,200|11,700"});
}

// A product that is gone, and a sale without a staff member or a customer in an office that is gone, as imports and
// older data leave them: each counts, so the sum still open is that of the other sales.
TEST_F(ManagementReports, EveryGroupingOfTheListCountsSalesOfWhatIsNotOnFile) {
    const QString gum = addProduct("껌", 1000);
    addSale({{gum, 2}}, {{"cash_price", 2000}});
    db::exec({"DELETE FROM product WHERE code = ?", gum});
    // No staff member, an empty customer code and an office that is not on file, all in one sale
    // of 1,100.
    addSale({{cola}}, {{"scode", 0}, {"ccode", ""}, {"ocode", 9}});

    auto& list = openReport<frmRPT_List>();
    const auto sum = [&](const QString& caption) {
        // The captions are searched anew on each call because the columns move with the grouping.
        // The strip's columns match the list's, and -1 stands for a caption that is not there.
        for (int column = 1; column <= list.spList->columnCount(); ++column) {
            if (list.spList->caption(column) == caption)
                return list.spSum->number(1, column);
        }
        return -1.0;
    };
    for (int grouping = 0; grouping < 7; ++grouping) {
        rowsWith(list, "cmbBranch", grouping);
        // 11,700 + 2,000 for the gum + 1,100 for the cola. Both new sales are paid in full, so
        // what is open stays at 2,000.
        EXPECT_EQ(sum("판매합계"), 14800) << grouping;
        if (ListGrouping(grouping) != ListGrouping::Product) {
            EXPECT_EQ(std::pair(sum("수금합계"), sum("미수합계")), std::pair(12800.0, 2000.0)) << grouping;
        }
    }
    // The rows of the grouping that show `shown` in that column.
    const auto rowsShowing = [&](ListGrouping grouping, int column, const QString& shown) {
        QStringList found;
        for (const QString& row : rowsWith(list, "cmbBranch", int(grouping))) {
            // The column counts from 0 here, as section() does, while the sheet's own columns
            // count from 1.
            if (row.section('|', column, column) == shown)
                found << row;
        }
        return found.join('\n').toStdString();
    };
    using testing::StartsWith;
    EXPECT_THAT(rowsShowing(ListGrouping::Staff, 0, "미지정"), StartsWith("미지정|1|1|1,000|100|1,100|1,100|"));
    EXPECT_THAT(rowsShowing(ListGrouping::Office, 0, ""), StartsWith("|1|1|1,000|100|1,100|1,100|"));
    EXPECT_THAT(rowsShowing(ListGrouping::Product, 0, "껌"), StartsWith("껌|1|2|1,818|182|2,000"));
    // The empty customer code has a row apart from the general customer's although both show the
    // same name, so the wanted row is looked for among several.
    EXPECT_THAT(rowsShowing(ListGrouping::Customer, 0, "일반고객"),
                testing::HasSubstr("일반고객|1|1|1,000|100|1,100|"));
    EXPECT_THAT(rowsShowing(ListGrouping::Document, 4, "미지정"), testing::HasSubstr("|일반고객|콜라|1|1|1,000|"));
}

TEST_F(ManagementReports, TheListIsNarrowedByItsFiltersAndClearsItsStrip) {
    auto& list = openReport<frmRPT_List>();
    control<HCTerm>(list, "hmDate").setPeriod({{2023, 1, 1}, {2023, 1, 1}});
    // The period above holds no sale. The row found below appears only because this click takes
    // the dates out of the search.
    click(list, "chkDate");
    fill(list, "htField_0", "02");
    fill(list, "fbCust", "없는 이름");
    control<ucFindBox>(list, "fbCust").setFocus();
    // Leaving the box clears a name that matches no customer, so it does not narrow the list.
    type("\t");
    EXPECT_EQ(control<ucFindBox>(list, "fbCust").Text(), "");
    EXPECT_EQ(rowsWith(list, "cmbBranch", 4), QStringList{"02|2|5|5,000|500|5,500|3,000|0|500|0|3,500|2,000"});

    // The register filter "02" is still set and that register sold nothing in this office. The
    // search finds nothing and must also empty the strip of the totals before it.
    control<HCCombo>(list, "cmbOffice").FindCODE("7");
    prompts.expectNotice("검색된 결과가 없습니다.");
    press(Qt::Key_F5);
    EXPECT_TRUE(list.spSum->isRowEmpty(1));
    list.close();

    logInAs(addStaff("PARK", {{"ocode", branch}}));
    // Only the first seven characters are compared: the office's name and its two counts.
    EXPECT_EQ(rowsWith(openReport<frmRPT_List>(), "cmbBranch", 6).join('\n').left(7), "분점|1|1|");
}

TEST_F(ManagementReports, TheListTakesSecondsAndEndsATimeWithoutThemAtItsMinutesEnd) {
    auto& byDate = openReport<FrmRPT_sale_date>();
    control<HCTerm>(byDate, "hmDate").setPeriod({{2024, 3, 15}, {2024, 3, 15}});
    press(Qt::Key_F5);
    // 5,500 at noon and 2,000 at 23:59:30 make 7,500, which the list has to match with its time
    // boxes as they open.
    const double daysTotal = total(*byDate.spList, "합계액");
    byDate.close();

    auto& list = openReport<frmRPT_List>();
    control<HCTerm>(list, "hmDate").setPeriod({{2024, 3, 15}, {2024, 3, 15}});
    press(Qt::Key_F5);
    EXPECT_EQ(list.spSum->number(1, 5), daysTotal) << "as it opens";
    const auto soldWith = [&](const QString& from, const QString& to) {
        fill(list, "txtTime_0", from);
        fill(list, "txtTime_1", to);
        // The tab makes the box give up the focus as a user would; a box that refused its text
        // would keep it. Column 5 is the sales total in the grouping the list opens with.
        control<QWidget>(list, "txtTime_1").setFocus();
        type("\t");
        EXPECT_NE(focusedName(), "txtTime_1") << to;
        press(Qt::Key_F5);
        return list.spSum->number(1, 5);
    };
    EXPECT_EQ(soldWith("00:00", "23:59"), 7500); // 23:59:30 is in the end's minute
    EXPECT_EQ(soldWith("00:00", "23:58"), 5500);
    EXPECT_EQ(soldWith("12:00", "23:59:29"), 5500); // exact, to the second
    EXPECT_EQ(soldWith("12:00", "23:59:30"), 7500);
    // A start of 12:00:01 already leaves out the sale at noon.
    EXPECT_EQ(soldWith("12:0:1", "23:59:30"), 2000);
    // Short forms as every time box reads them, the end with its whole minute.
    EXPECT_EQ(soldWith("0000", "1200"), 5500);
    EXPECT_EQ(soldWith("1201", "2359"), 2000);
    EXPECT_EQ(soldWith("9:5", "12"), 5500);
    EXPECT_EQ(soldWith("", ""), 7500); // empty boxes bound nothing
}

// The caption that stands between the two time boxes.
QString timeSeparator(const QWidget& report) {
    const QRect from = control(report, "txtTime_0").geometry();
    const QRect to = control(report, "txtTime_1").geometry();
    for (const QLabel* label : report.findChildren<QLabel*>()) {
        const QRect place = label->geometry();
        // Positions are relative to the parent, so only labels with the same parent as the box can
        // be compared with it. right() is a box's last pixel, so a label that starts directly
        // after it passes.
        if (label->isVisible() && label->parentWidget() == control(report, "txtTime_0").parentWidget() &&
            place.left() >= from.right() && place.right() <= to.left() && place.center().y() == from.center().y())
            return label->text();
    }
    return "none";
}

TEST_F(ManagementReports, TheTimeBoxesHaveADashBetweenThem) {
    EXPECT_EQ(timeSeparator(openReport<frmRPT_List>()), "-");
    EXPECT_EQ(timeSeparator(openReport<FrmRPT_sale_month>()), "-");
    EXPECT_EQ(timeSeparator(openReport<FrmRPT_total_sum>()), "-");
}

TEST_F(ManagementReports, TheListKeepsWidthsByCaptionAndSide) {
    auto& sales = openReport<frmRPT_List>();
    // Column 2 is the quantity in the grouping the list opens with. By customer a name column
    // comes first and the quantity moves to column 3, where the dragged width has to follow it.
    dragColumnEdge(*sales.spList, 2, 40);
    const double width = sales.spList->columnWidth(2);
    rowsWith(sales, "cmbBranch", 3);
    EXPECT_EQ(sales.spList->caption(3), "수량");
    EXPECT_EQ(sales.spList->columnWidth(3), width);
    sales.close();

    auto& purchases = openReport<frmRPT_List>(TradeKind::Purchase);
    // The drag was made on the sales side, so the purchases' column is still narrower.
    EXPECT_LT(purchases.spList->columnWidth(2), width);
    EXPECT_EQ(rowsWith(purchases, "cmbBranch", 2), QStringList{"콜라|1|10|7,000|700|7,700"});
}

TEST_F(ManagementReports, TheListCaptionsItsColumnsForItsSide) {
    const struct {
        TradeKind side;
        QString documents, products;
    } cases[] = {
        {TradeKind::Sale,
         "매출코드|일자|시간|사업장|담당자|포스번호|고객명|상품명|건수|수량|공급가액|부가세|판매합계|현금|카드금액|할인|"
         "사용포인트|수금합계|미수합계",
         "상품명|건수|수량|공급가액|부가세|판매합계"},
        {TradeKind::Purchase,
         "매입코드|일자|시간|사업장|담당자|포스번호|고객명|상품명|건수|수량|공급가액|부가세|매입합계|현금|카드금액|할인|"
         "사용포인트|입금합계|미불합계",
         "상품명|건수|수량|공급가액|부가세|매입합계"},
    };
    // Joining the captions checks their order as well. The two sides differ in four of them: the
    // code, the total, the sum paid and the sum open.
    for (const auto& [side, documents, products] : cases) {
        auto& list = openReport<frmRPT_List>(side);
        const auto captions = [&list] {
            QStringList captions;
            for (int column = 1; column <= list.spList->columnCount(); ++column)
                captions << list.spList->caption(column);
            return captions.join('|');
        };
        rowsWith(list, "cmbBranch", int(ListGrouping::Document));
        EXPECT_EQ(captions(), documents);
        rowsWith(list, "cmbBranch", int(ListGrouping::Product));
        EXPECT_EQ(captions(), products);
        list.close();
    }
}

TEST_F(ManagementReports, ProfitIsAtTodaysCostAndEveryRowHasItsOwnRate) {
    auto& report = openReport<FrmRPT_profit>();
    for (int kind = 0; kind < 5; ++kind) {
        // Cola costs 7 x 700 and bread 2 x 1,500, together 7,900, so 11,700 leaves 3,800, or
        // 32.48%. The cost is the product's bprice of 700, not the 770 paid in the purchase.
        EXPECT_THAT(rowsWith(report, "cmbSumType", kind).last().toStdString(),
                    testing::EndsWith("|11,700|3,800|32.48%"))
            << kind;
    }
    // The loop leaves the last grouping shown, in which the staff member's name leads the row.
    EXPECT_THAT(shownRows(*report.spList),
                testing::Contains("이서연|음료|콜라|캔||5|700|3,500|1,100|5,500|2,000|36.36%"));
    click(report, "chkVat");
    // Without tax cola's 7,700 counts as 7,000, while the unit price still shows 1,100. A
    // subtotal's rate comes from its own sums, 2,600 / 9,000 = 28.89%, and not from the mean of
    // 30% and 25%.
    EXPECT_EQ(rowsWith(report, "cmbSumType", 2),
              (QStringList{"김민준|음료|콜라|캔||7|700|4,900|1,100|7,000|2,100|30.00%",
                           "김민준|음료|식빵|||1|1,500|1,500|2,000|2,000|500|25.00%",
                           "|[소 계]||||8|2,200|6,400|3,100|9,000|2,600|28.89%",
                           "일반고객|음료|식빵|||1|1,500|1,500|2,000|2,000|500|25.00%",
                           "[합 계]|||||9|3,700|7,900|5,100|11,000|3,100|28.18%"}));
    report.close();
    // The clock still stands on the 15th: 5,000 + 2,000 without tax. The tax choice was kept over
    // the close, and the rows are there without F5.
    EXPECT_EQ(total(*ui::window<FrmRPT_profit>().spList, "판매금액"), 7000) << "today's, without VAT, at once";
}

// Two customers and two classes whose names differ in letter case alone, which the engine orders as one name each:
// their codes keep them apart, so that each has its rows together under a subtotal of its own.
TEST_F(ManagementReports, NamesThatDifferInCaseAloneKeepTheirOwnRunsAndSubtotals) {
    setNow("2024-03-20 10:00:00");
    const QString upper = addCustomer("MART"), lower = addCustomer("mart");
    const QString snack = addProductClass("Snack"), shouted = addProductClass("SNACK");
    QList<Line> lines; // of the two classes by turns, in the order of the products' codes
    // The list's length before each addition picks the class, so the first and third products are
    // Snack and the other two SNACK.
    for (const char* name : {"가", "나", "다", "라"})
        lines << Line{addProduct(name, 1000, {{"gcode", lines.size() % 2 ? shouted : snack}})};
    // The sale to mart stands between the two to MART, so rows left in the order of the sales
    // would show MART in two runs.
    for (const QString& customer : {upper, lower, upper})
        addSale(lines, {{"ccode", customer}});

    // What each run of rows shows in the column, and its subtotal.
    const auto runsOf = [](const Sheet& sheet, int column) {
        QStringList runs;
        for (int row = 1; row <= sheet.rowCount(); ++row) {
            const QString shown = sheet.rowKind(row) == RowKind::Subtotal ? "[소 계]" : sheet.text(row, column);
            // Neighbouring rows with equal text make one run, so a group torn apart shows up as a
            // name that comes twice. The grand total is left out.
            if (sheet.rowKind(row) != RowKind::GrandTotal && (runs.isEmpty() || runs.last() != shown))
                runs << shown;
        }
        return runs;
    };
    const auto expectRuns = [&](ReportWindow& report, int mode, int column, const QStringList& runs) {
        // On the 20th there are only this test's sales, so the fixture's customers and classes
        // stay out of the runs.
        control<HCTerm>(report, "hmDate").setPeriod({{2024, 3, 20}, {2024, 3, 20}});
        rowsWith(report, "cmbSumType", mode);
        EXPECT_EQ(runsOf(*report.spList, column), runs) << report.objectName();
        report.close();
    };
    const QStringList customers{"MART", "[소 계]", "mart", "[소 계]"};
    expectRuns(openReport<FrmRPT_profit>(), int(ProfitKind::Customer), profitColumns().columnOf(ProfitField::Group),
               customers);
    auto& byDate = openReport<FrmRPT_sale_date>();
    expectRuns(byDate, 0, columnOfField(*byDate.spList, "tname"), customers);
    // The marker lines' product is of the default class.
    expectRuns(openReport<FrmRPT_total_sum>(), int(TotalsKind::ByProduct),
               periodTotalsColumns().columnOf(TotalsField::Class),
               {"Snack", "[소 계]", "SNACK", "[소 계]", "기본대분류"});
}

// A customer of one row, which gets no subtotal, next to another of the same name: two blocks, as two runs.
TEST_F(ManagementReports, ProfitMergesACustomersNameOnlyOverItsOwnRows) {
    setNow("2024-03-20 10:00:00");
    addSale({{cola}}, {{"ccode", addCustomer("MART")}});
    addSale({{cola}, {bread}}, {{"ccode", addCustomer("MART")}});
    auto& report = openReport<FrmRPT_profit>();
    control<HCTerm>(report, "hmDate").setPeriod({{2024, 3, 20}, {2024, 3, 20}});
    rowsWith(report, "cmbSumType", int(ProfitKind::Customer));
    const Sheet& list = *report.spList;
    QString joins; // for each row, whether it is shown as one with the row above it
    // Row 2 has the same name as row 1 but another customer, so it starts a new block; only row 3
    // joins the row above it.
    for (int row = 1; row <= list.rowCount(); ++row)
        joins += list.mergesUpward(row, profitColumns().columnOf(ProfitField::Group)) ? '^' : '.';
    EXPECT_EQ(joins, "..^..") << "MART, MART and MART, [소 계], [합 계]";
}

// Each PC keeps the widths it was given by the columns' numbers, so the shown columns keep theirs and the hidden keys
// that tell groups apart come after them.
TEST_F(ManagementReports, WidthsSavedByNumberStayWithTheirColumns) {
    // The files have to be in place before the windows are opened, because the windows take their
    // saved widths from them.
    sys::makeFolder(sys::programPath("FormIni"));
    sys::writeFile(sys::programPath("FormIni/FrmRPT_profit.ini"), "[spList_ColsWidth]\n2=21\n13=22\n");
    sys::writeFile(sys::programPath("FormIni/FrmRPT_total_sum.ini"), "[spList_ColsWidth]\n4=21\n10=22\n");
    const auto widths = [](const ReportWindow& report, std::initializer_list<int> columns) {
        QStringList shown;
        // Caption and width are read together, so a width that landed on another column fails even
        // if the number is right.
        for (const int column : columns)
            shown << report.spList->caption(column) + '=' + QString::number(report.spList->columnWidth(column));
        return shown.join('|');
    };
    EXPECT_EQ(widths(openReport<FrmRPT_profit>(), {2, 13}), "대분류=21|이익률=22");
    EXPECT_EQ(widths(openReport<FrmRPT_total_sum>(), {4, 10}), "상품명=21|판매합계액=22");
}

TEST_F(ManagementReports, SlipsLandInTheirMonthInEveryGrouping) {
    // November has 1,100 + 4,000 = 5,100 in 3 pieces. The discount of 100 is not taken off these
    // figures.
    addSale({{cola, 1}, {bread, 2}}, {{"dealdate", "2023-11-20"}, {"total", 0}, {"sale", 100}});
    addSale({{cola, 4}, {cola, 6, {}, {{"pname", "새 콜라"}}}}, {{"dealdate", "2024-01-05"}, {"total", 0}});
    auto& report = openReport<FrmRPT_sale_month>();
    // Parts of four months, over the turn of a year. December has no sale and still gets its
    // column.
    control<HCTerm>(report, "hmDate").setPeriod({{2023, 11, 15}, {2024, 2, 3}});

    const struct {
        QString product;
        const char* measure;
        std::array<double, 3> totalNovemberJanuary;
    } cases[] = {{"", "optAmtType_0", {16100, 5100, 11000}},
                 {"", "optAmtType_1", {13, 3, 10}},
                 {cola, "optAmtType_0", {12100, 1100, 11000}},
                 {cola, "optAmtType_1", {11, 1, 10}}};
    const Sheet& sheet = *report.spList;
    for (const auto& [product, measure, expected] : cases) {
        control<ucFindBox>(report, "fbProd").setCode(product);
        rowsWith(report, measure);
        for (int grouping = 0; grouping < 5; ++grouping) {
            rowsWith(report, "optSUMType_" + QString::number(grouping));
            const int last = sheet.rowCount();
            // Column 5 is the total, 7 November and 9 January, with December between them. The
            // grand total has to stay the same in all five groupings.
            EXPECT_EQ((std::array{sheet.number(last, 5), sheet.number(last, 7), sheet.number(last, 9)}), expected)
                << product << measure << grouping;
        }
    }
    EXPECT_EQ(sheet.caption(9) + sheet.caption(sheet.columnCount()), "2024-012024-02");
    // The last case leaves the report on cola alone, so the renamed line must not open a second
    // row.
    EXPECT_EQ(rowsWith(report, "optSUMType_3").size(), 2) << "one product under two names, and the total";

    // The end now lies before the start, so no month is left and only the six fixed columns
    // remain.
    control<HCTerm>(report, "hmDate").setText2("2023-10-01");
    prompts.expectNotice("검색결과가 없습니다");
    report.Refresh_Sheet();
    EXPECT_EQ(sheet.columnCount(), 6);
}

TEST_F(ManagementReports, TheMonthlyTotalCountsPaymentsOncePerSale) {
    auto& report = openReport<FrmRPT_sale_month>();
    // The sale of 5,500 has two lines that count, but its 3,000 in cash is added once: 3,000 +
    // 2,000 = 5,000. Likewise the 4,200 by card is not doubled by that sale's two lines.
    EXPECT_EQ(rowsWith(report, "optOutType_1"), QStringList{"|합계|500|5,000|4,500|5,000"});
    EXPECT_EQ(rowsWith(report, "optOutType_2"), QStringList{"|합계|4,200|4,200"});
}

TEST_F(ManagementReports, TheMonthlyReportNamesSalesWithoutAStaffMember) {
    // Only the sale of 5,500 was the staff member's; it must stay in the report under the name for
    // none.
    db::exec({"UPDATE sale SET scode = 0 WHERE scode = ?", lee});
    EXPECT_THAT(rowsWith(openReport<FrmRPT_sale_month>(), "optSUMType_1"), testing::Contains("|미지정|5,500|5,500"));
}

TEST_F(ManagementReports, PeriodTotalsSumEachSideByItself) {
    settings::own().write("Config", "판매명세서집계방법", 4);
    auto& report = openReport<FrmRPT_total_sum>();
    press(Qt::Key_F5);
    EXPECT_EQ(shownRows(*report.spList), QStringList{"10|7,700|9|11,700"});
    // Searching must not write over the stored choice.
    EXPECT_EQ(settings::own().readInt("Config", "판매명세서집계방법"), 4);

    // Nothing was bought on the 15th, so the purchase cells stay blank while the sales are still
    // shown.
    EXPECT_EQ(rowsWith(report, "cmbSumType", 1),
              (QStringList{"2024-03-14|10|7,700|3|4,200", "2024-03-15|||6|7,500", "[합 계]|10|7,700|9|11,700"}));
    // Bought 10 for 7,700 and sold 7 for 7,700: each side is summed from its own lines, so neither
    // multiplies the other.
    control<ucFindBox>(report, "fbProd").setCode(cola);
    EXPECT_EQ(rowsWith(report, "cmbSumType", 2).first(), "음료|콜라|캔||10|7,700|7|7,700");

    // Only the purchases' statement is made to fail. The report must then show nothing at all,
    // rather than the sales alone.
    failStatements("buy_detail");
    prompts.expectMessage(statementFailure);
    prompts.expectNotice("검색결과가 없습니다");
    press(Qt::Key_F5);
    EXPECT_EQ(report.spList->rowCount(), 0);
}

TEST_F(ManagementReports, TheGraphGroupsByEachKey) {
    auto& graph = openReport<FrmRPT_graph>();
    // The rows are strung together without a separator. Each ends in a bar because the last column
    // holds the drawn bar and no text.
    const QStringList expected{"2024-03|14 (목요일)|4,200|2024-03|15 (금요일)|7,500|",
                               "2024|03|11,700|",
                               "2024||11,700|",
                               "매월|14|4,200|매월|15|7,500|",
                               "매주|목요일|4,200|매주|금요일|7,500|",
                               "000001|김민준|9,700|000000|일반고객|2,000|",
                               "000002|식빵|4,000|000001|콜라(캔)|7,700|",
                               "1|관리자|6,200|2|이서연|5,500|"};
    for (int key = 0; key < expected.size(); ++key)
        EXPECT_EQ(rowsWith(graph, "optType_" + QString::number(key)).join(""), expected[key]);

    rowsWith(graph, "optData_0");
    // Changing the side refills the sheet by itself: quantity stays the measure, and the 10 colas
    // bought appear without another F5.
    graph.InitForm(TradeKind::Purchase);
    EXPECT_EQ(graph.spList->caption(3) + graph.spList->text(1, 3), "매입수량10");
}

TEST_F(ManagementReports, TheLargestBarFillsItsCell) {
    Sheet& sheet = *openReport<FrmRPT_graph>().spList;
    press(Qt::Key_F5);
    const QImage picture = sheet.grab().toImage();
    // The bars are scaled to the largest value: 4,200 of 7,500 is 56% of the cell, and 7,500 fills
    // it. Three pixels are allowed for the edges.
    for (const auto& [row, share] : {std::pair{1, 4200 / 7500.0}, {2, 1.0}}) {
        const QRect cell = sheet.cellRect(row, 4);
        int red = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            red += picture.pixelColor(x, cell.center().y()) == Qt::red;
        EXPECT_NEAR(red, share * cell.width(), 3) << row;
    }
}

TEST_F(ManagementReports, TheListNamesACustomerAsTheEnginesJoinFindsThem) {
    // The customer is filed under K001 and the sale written under k001, so only a comparison that
    // ignores case connects them.
    addCustomer("나비", {{"code", "K001"}});
    const QString sale = addSale({{cola}}, {{"ccode", "k001"}});
    const QString engine = rowsOf({"SELECT c.cname FROM sale AS m JOIN customer AS c ON c.code = m.ccode"
                                   " WHERE m.code = ?",
                                   sale})
                               .join(',');
    EXPECT_EQ(engine, "나비");
    const ReportFilter period{"2024-03-01", "2024-03-31"};
    QStringList named;
    for (const ReportRow& row : tradeListRows(period, TradeKind::Sale, ListGrouping::Document)) {
        // The first field is the sale's code and the seventh the customer's name. The fixture's
        // own sales are in the period too and have to be passed over.
        if (row[0].text() == sale)
            named << row[6].text();
    }
    EXPECT_EQ(named, QStringList{engine});
    named.clear();
    // Grouped by customer, the name leads the row, and other customers are listed beside this one.
    for (const ReportRow& row : tradeListRows(period, TradeKind::Sale, ListGrouping::Customer))
        named << row.front().text();
    EXPECT_TRUE(named.contains(engine)) << qPrintable(named.join(','));
}

} // namespace
