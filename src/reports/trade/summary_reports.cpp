/*
 * Defines five trade summaries, by staff, date, customer, POS and product, almost wholly as data.
 * Each function in the unnamed namespace builds a SummaryDesign, and the matching window's
 * constructor hands it to SummaryReport, which does the layout and the queries. The numbers in
 * sharedWidth, the modes, the subtotals and the label and cursor settings are positions in that
 * design's own columns list, counted from 1. What depends on sales or purchases beyond the title
 * is set in InitForm, after the base has run.
 */
#include "reports/trade/summary_reports.h"

namespace {

using enum TradeKey;
using Kind = ColumnKind;

// Columns 3, 4, 5 and 7 to 10 are switched by the modes. The rest stay as the list below declares
// them, so column 6, which no mode names, stays hidden in all of them.
SummaryDesign byStaff() {
    // The shared columns are designed at 11.5 + 26.37 + 12 + 12.75 + 11.87 + 4.5 + 10 = 88.99,
    // which is over the limit of 48 in widthToShare. In a wide window the product mode therefore
    // gets 10.56, 23.04, 9.6 and 4.8 for columns 5, 7, 8 and 9.
    return {
        .salesTitle = "담당별 판매현황",
        .purchaseTitle = "담당별 매입현황",
        .settingKey = "담당별판매집계방법",
        .columns =
            {
                {"코드", 6, Kind::Code, "scode", Merged},
                {"담당자", 11.5, Kind::Text, "staffname", MergedWithin},
                {"POSNO", 12, Kind::Code, "posno", MergedWithin},
                {"고 객 명", 26.37, Kind::Text, "tname", MergedWithin},
                {"대분류", 12, Kind::Text, "gname", MergedWithin},
                {"PCODE", 12, Kind::Code, "pcode", MergedWithin | Hidden},
                {"상  품  명", 12.75, Kind::Text, "pname", MergedWithin},
                {"규  격", 11.87, Kind::Text, "pnorm", MergedWithin},
                {"단위", 4.5, Kind::Code, "pdany"},
                {"일자", 10, Kind::Code, "sdate"},
                {"수량", 12, Kind::Quantity, "sqty", Summed},
                {"공급가액", 14.12, Kind::Amount, "stprice", Summed},
                {"부가세", 12.37, Kind::Amount, "stax", Summed},
                {"할  인", 9, Kind::Amount, "ssale", Summed | Hidden},
                {"합계액", 21.5, Kind::Amount, "stotal", Summed},
            },
        .sharedWidth = {2, 4, 5, 7, 8, 9, 10},
        .totalLabelColumn = 2,
        .cursorColumn = 7,
        .modes =
            {
                {"담당별 집계", {Staff}},
                {"일자별 집계", {Staff, Date}, {{10}}},
                {"고객별 집계", {Staff, Customer}, {{4}}},
                {"상품별 집계", {Staff, Product}, {{5, 0.22}, {7, 0.48}, {8, 0.2}, {9, 0.1}}},
                {"POS 별 집계", {Staff, Pos}, {{3}}},
                {"월  별 집계", {Staff, Month}, {{10}}},
            },
    };
}

// The one design here with a mode that has no keys: its first mode lists single lines, while the
// others sum by day and a second key. Columns 14 to 17 have no caption because their headings
// depend on the trade kind; InitForm fills them in.
SummaryDesign byDate() {
    // Closes each run of rows with the same date in column 1. The four modes that sum use it, and
    // all of them have Date as their first key, so the runs are days.
    const Subtotals perDay{.keyColumn = 1, .labelColumn = 7};
    // For the mode that lists lines, which RefreshList asks for ordered by customer, so that a
    // customer's lines stand together. The key is the customer code in column 6, which stays
    // hidden; the label goes to the product name in column 10.
    const Subtotals perCustomer{.keyColumn = 6, .labelColumn = 10};
    // The seven columns of the first mode have share 0 and keep their designed widths, 52.5 in
    // all, whatever the window's width. The other modes share at most 48 of the designed 63. In a
    // window 100 characters wide, the edges take 9 and the columns that stay take 63 at their
    // designed widths, which leaves 28; a lone mode column gets all of it.
    return {
        .salesTitle = "일자별 판매현황",
        .purchaseTitle = "일자별 매입현황",
        .settingKey = "판매명세서집계방법",
        .customerCaption = "고  객:",
        .columns =
            {
                {"일자", 10.5, Kind::Code, "sdate", Merged},
                {"GCODE", 13, Kind::Code, "gcode", Hidden},
                {"CODE", 6, Kind::Code, "code", Hidden},
                {"POS", 4, Kind::Code, "posno", MergedWithin},
                {"담당자명", 7.5, Kind::Text, "staffname", MergedWithin},
                {"고객코드", 8, Kind::Code, "ccode", MergedWithin | Hidden},
                {"고객명", 8, Kind::Text, "tname", MergedWithin},
                {"대분류", 8, Kind::Text, "gname", MergedWithin},
                {"PCODE", 8, Kind::Code, {}, Hidden},
                {"상품명", 15, Kind::Text, "pname", MergedWithin},
                {"규  격", 6, Kind::Text, "pnorm"},
                {"단위", 4, Kind::Code, "pdany"},
                {"수량", 6.5, Kind::Amount, "sqty", Summed},
                {{}, 8, Kind::Amount, "cost", Hidden},
                {{}, 11, Kind::Amount, "costamount", Summed | Hidden},
                {{}, 7.5, Kind::Amount, "mprice"},
                {{}, 11, Kind::Amount, "stprice", Summed},
                {"부가세", 9.5, Kind::Amount, "stax", Summed},
                {"할  인", 7, Kind::Amount, "ssale", Summed},
                {"합계액", 11, Kind::Amount, "stotal", Summed},
                {"수익가액", 11, Kind::Amount, "profit", Summed | Hidden},
            },
        .sharedWidth = {1, 4, 5, 7, 8, 10, 11, 12},
        .totalLabelColumn = 1,
        .cursorColumn = 10,
        .modes =
            {
                {"상  세 내역", {}, {{4, 0}, {5, 0}, {7, 0}, {8, 0}, {10, 0}, {11, 0}, {12, 0}}, perCustomer},
                {"상품별 집계", {Date, Product}, {{8, 0.22}, {10, 0.48}, {11, 0.2}, {12, 0.1}}, perDay},
                {"고객별 집계", {Date, Customer}, {{7}}, perDay},
                {"POS 별 집계", {Date, Pos}, {{4}}, perDay},
                {"담당별 집계", {Date, StaffName}, {{5}}, perDay},
            },
    };
}

// Column 2 counts towards the shared width, but no mode switches it, so the customer's name shows
// in every mode. Column 5 is hidden and in no mode, so the product mode has three shares here
// instead of four.
SummaryDesign byCustomer() {
    // The shared widths come to 20 + 8 + 8 + 10 = 46, just under the limit of 48, so here the
    // design sets the most a mode can get. The product mode then splits it into 27.6, 11.5 and
    // 6.9.
    return {
        .salesTitle = "고객별 판매현황",
        .purchaseTitle = "업체별 매입현황",
        .settingKey = "업체별판매집계방법",
        .columns =
            {
                {"코드", 7.5, Kind::Code, "ccode", Merged},
                {"거래처", 20, Kind::Text, "tname", MergedWithin},
                {"POSNO", 8, Kind::Code, "posno", MergedWithin},
                {"담당자", 8, Kind::Text, "staffname", MergedWithin},
                {"대분류", 8, Kind::Text, "gname", MergedWithin | Hidden},
                {"PCODE", 7.75, Kind::Code, "pcode", MergedWithin | Hidden},
                {"상  품  명", 12.75, Kind::Text, "pname", MergedWithin},
                {"규  격", 11.87, Kind::Text, "pnorm", MergedWithin},
                {"단위", 4.5, Kind::Code, "pdany"},
                {"일자", 10, Kind::Code, "sdate", MergedWithin},
                {"수량", 10.12, Kind::Quantity, "sqty", Summed},
                {"공급가액", 13.5, Kind::Amount, "stprice", Summed},
                {"부가세", 11.87, Kind::Amount, "stax", Summed},
                {"할  인", 2.37, Kind::Amount, "ssale", Summed | Hidden},
                {"합계액", 20.87, Kind::Amount, "stotal", Summed},
            },
        .sharedWidth = {2, 3, 4, 10},
        .totalLabelColumn = 2,
        .cursorColumn = 2,
        .modes =
            {
                {"고객별 집계", {Customer}},
                {"일자별 집계", {Customer, Date}, {{10}}},
                {"상품별 집계", {CustomerAsStored, Product}, {{7, 0.6}, {8, 0.25}, {9, 0.15}}},
                {"POS 별 집계", {CustomerAsStored, Pos}, {{3}}},
                {"담당별 집계", {CustomerAsStored, StaffName}, {{4}}},
                {"월  별 집계", {Customer, Month}, {{10}}},
            },
    };
}

// Only column 1 and the sums stay in place; columns 2, 3, 4 and 6 to 9 belong to modes. The first
// mode names no columns, so it shows just the POS number and its sums.
SummaryDesign byPos() {
    // The shared widths add up to 73.12, so the limit of 48 or the window's room decides. The
    // shares of the product mode add up to 1, as they must for its four columns to fill that width
    // exactly.
    return {
        .salesTitle = "POS별 판매현황",
        .purchaseTitle = "POS별 매입현황",
        .settingKey = "POS별판매집계방법",
        .columns =
            {
                {"POSNO", 8, Kind::Code, "posno", Merged},
                {"담당자", 11.5, Kind::Text, "staffname", MergedWithin},
                {"고 객 명", 14.5, Kind::Text, "tname", MergedWithin},
                {"대분류", 8, Kind::Text, "gname"},
                {"PCODE", 8, Kind::Code, "pcode", MergedWithin | Hidden},
                {"상  품  명", 12.75, Kind::Text, "pname", MergedWithin},
                {"규  격", 11.87, Kind::Text, "pnorm", MergedWithin},
                {"단위", 4.5, Kind::Code, "pdany", MergedWithin},
                {"일자", 10, Kind::Code, "sdate", MergedWithin},
                {"수량", 12, Kind::Quantity, "sqty", Summed},
                {"공급가액", 17.75, Kind::Amount, "stprice", Summed},
                {"부가세", 15, Kind::Amount, "stax", Summed},
                {"할  인", 12, Kind::Amount, "ssale", Summed | Hidden},
                {"합계액", 21.5, Kind::Amount, "stotal", Summed},
            },
        .sharedWidth = {2, 3, 4, 6, 7, 8, 9},
        .totalLabelColumn = 2,
        .cursorColumn = 6,
        .modes =
            {
                {"POS 별 집계", {Pos}},
                {"일자별 집계", {Pos, Date}, {{9}}},
                {"고객별 집계", {Pos, CustomerAsStored}, {{3}}},
                {"상품별 집계", {Pos, Product}, {{4, 0.22}, {6, 0.48}, {7, 0.2}, {8, 0.1}}},
                {"담당별 집계", {Pos, StaffName}, {{2}}},
                {"월  별 집계", {Pos, Month}, {{9}}},
            },
    };
}

// The product's own texts, columns 1, 3, 4 and 5, are in no mode and always show. Each mode after
// the first adds a single column beside them, with the default share of 1.
SummaryDesign byProduct() {
    // The shared widths come to 44.75. The columns that stay take 103.45 at their designed widths,
    // so a window of 120 characters has room for only 7.55 and the mode's column gets the least
    // width, 14.
    return {
        .salesTitle = "상품별 판매현황",
        .purchaseTitle = "상품별 매입현황",
        .settingKey = "상품별판매집계방법",
        .customerCaption = "고  객:",
        .columns =
            {
                {"대분류", 7.5, Kind::Text, "gname", Merged},
                {"상품코드", 8, Kind::Code, "pcode", MergedWithin | Hidden},
                {"상품명", 20, Kind::Text, "pname", MergedWithin},
                {"규  격", 15.75, Kind::Text, "pnorm", MergedWithin},
                {"단위", 6.37, Kind::Code, "pdany"},
                {"POS", 8, Kind::Code, "posno"},
                {"담당자", 8, Kind::Text, "staffname"},
                {"ccode", 8, Kind::Code, "ccode", Hidden},
                {"고객명", 20.75, Kind::Text, "tname"},
                {"일자", 8, Kind::Code, "sdate"},
                {"수량", 10, Kind::Quantity, "sqty", Summed},
                {"공급가액", 13.5, Kind::Amount, "stprice", Summed},
                {"매출이익", 11, Kind::Amount, "margin", Summed | Hidden},
                {"부가세", 11.83, Kind::Amount, "stax", Summed},
                {"할  인", 10, Kind::Amount, "ssale", Summed | Hidden},
                {"합계액", 18.5, Kind::Amount, "stotal", Summed},
            },
        .sharedWidth = {6, 7, 9, 10},
        .totalLabelColumn = 3,
        .cursorColumn = 3,
        .modes =
            {
                {"상품별 집계", {Product}, {}, Subtotals{.keyColumn = 2, .labelColumn = 4}},
                {"일자별 집계", {Product, Date}, {{10}}},
                {"고객별 집계", {Product, Customer}, {{9}}},
                {"POS 별 집계", {Product, Pos}, {{6}}},
                {"담당별 집계", {Product, StaffName}, {{7}}},
                {"월  별 집계", {Product, Month}, {{10}}},
            },
    };
}

} // namespace

FrmRPT_sale_chrg::FrmRPT_sale_chrg() : SummaryReport("FrmRPT_sale_chrg", byStaff()) {}

FrmRPT_sale_date::FrmRPT_sale_date() : SummaryReport("FrmRPT_sale_date", byDate()) {
    // Every mode of this report has subtotals, which follow runs of rows with equal keys; sorting
    // by another column would break up those runs.
    spList->setSortable(false);
    // This replaces the whole value that the SummaryReport constructor set, so the members not
    // named here go back to their defaults.
    namedInPrint = {.staff = true};
}

void FrmRPT_sale_date::InitForm(TradeKind busiMode) {
    SummaryReport::InitForm(busiMode);
    // 14 is the position of the cost column in byDate, and the three after it must stay
    // costamount, mprice and stprice. A column added before them moves this number too.
    captionPriceColumns(*spList, 14, busiMode);
}

FrmRPT_sale_cust::FrmRPT_sale_cust() : SummaryReport("FrmRPT_sale_cust", byCustomer()) {}

void FrmRPT_sale_cust::InitForm(TradeKind busiMode) {
    SummaryReport::InitForm(busiMode);
    // Column 2 is the customer's name. The design's caption, 거래처, suits purchases, and setting it
    // in both cases keeps the heading right if the form is started again for the other kind.
    spList->setCaption(2, busiMode == TradeKind::Sale ? "고 객 명" : "거래처");
}

FrmRPT_sale_pos::FrmRPT_sale_pos() : SummaryReport("FrmRPT_sale_pos", byPos()) {}

FrmRPT_sale_prod::FrmRPT_sale_prod() : SummaryReport("FrmRPT_sale_prod", byProduct()) {
    // Changes one member only, so the customer and staff settings from the SummaryReport
    // constructor stay on.
    namedInPrint.product = false;
}
