/*
 * Defines five trade summaries, by staff, date, customer, POS and product, as designs that refer
 * to columns by field name. Each window's constructor passes its design to SummaryReport, which
 * looks the fields up in the sheet whenever it lays out a mode, fills the rows or adds totals. A
 * field named in sharedWidth, a mode, a subtotal, totalLabel or cursor must therefore be spelled
 * exactly as in the same design's columns, while the order of the columns is free to change.
 * Headings that depend on the trade kind are set in InitForm, after the base has run.
 */
#include "reports/trade/summary_windows.h"

#include "reports/frame/report_columns.h"

namespace {

using enum TradeKey;
using Kind = ColumnKind;

// A mode by product under another key shares the width out among the product's texts.
std::vector<ReportMode::Column> productColumns() {
    // The shares add up to 1, so the four columns fill the width exactly: of 48 they get 10.56,
    // 23.04, 9.6 and 4.8. A design that uses this needs all four fields among its columns.
    return {{"gname", 0.22}, {"pname", 0.48}, {"pnorm", 0.2}, {"pdany", 0.1}};
}

// The staff code and name are in no mode, so they show beside whatever a mode adds. The staff name
// still counts in sharedWidth, which only sets how much width there is to give out and does not
// switch columns.
SummaryDesign byStaff() {
    // The shared widths add up to 88.99, well over the limit of 48. The columns that stay take
    // 77.49 at their designed widths, so in a window of 120 characters the modes have 120 - 9 -
    // 77.49 = 33.51 to share. The initialisers must keep the order in which SummaryDesign declares
    // its members, as C++20 requires.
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
        .sharedWidth = {"staffname", "tname", "gname", "pname", "pnorm", "pdany", "sdate"},
        .totalLabel = "staffname",
        .cursor = "pname",
        .modes =
            {
                {"담당별 집계", {Staff}},
                {"일자별 집계", {Staff, Date}, {{"sdate"}}},
                {"고객별 집계", {Staff, Customer}, {{"tname"}}},
                {"상품별 집계", {Staff, Product}, productColumns()},
                {"POS 별 집계", {Staff, Pos}, {{"posno"}}},
                {"월  별 집계", {Staff, Month}, {{"sdate"}}},
            },
    };
}

// Lists single lines in its first mode and sums by day in the others. The four price columns start
// without captions, since they are headed by side, and the column captioned PCODE has no field, so
// no mode could name it.
SummaryDesign byDate() {
    // The four summing modes have Date as their first key, so each run of equal sdate is one day.
    const ReportMode::SubtotalFields perDay{.key = "sdate", .label = "tname"};
    // Used where the rows are single lines, which are read in customer order. The key is the
    // hidden ccode and not the name, so two customers with the same name but different codes get
    // subtotals of their own.
    const ReportMode::SubtotalFields perCustomer{.key = "ccode", .label = "pname"};
    // Share 0 keeps the first mode's columns at their designed widths: 4 + 7.5 + 8 + 8 + 15 + 6 +
    // 4 = 52.5, whatever the window's width. The summing modes divide at most 48 of the 63 that
    // sharedWidth adds up to.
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
        .sharedWidth = {"sdate", "posno", "staffname", "tname", "gname", "pname", "pnorm", "pdany"},
        .totalLabel = "sdate",
        .cursor = "pname",
        .modes =
            {
                {"상  세 내역",
                 {},
                 {{"posno", 0}, {"staffname", 0}, {"tname", 0}, {"gname", 0}, {"pname", 0}, {"pnorm", 0}, {"pdany", 0}},
                 perCustomer},
                {"상품별 집계", {Date, Product}, productColumns(), perDay},
                {"고객별 집계", {Date, Customer}, {{"tname"}}, perDay},
                {"POS 별 집계", {Date, Pos}, {{"posno"}}, perDay},
                {"담당별 집계", {Date, StaffName}, {{"staffname"}}, perDay},
            },
    };
}

// The modes by date and month both show sdate and differ only in their second key. The product
// mode has its own three shares instead of productColumns() because gname is hidden in this
// design, and naming it in a mode would show it.
SummaryDesign byCustomer() {
    // sharedWidth comes to 46, so the limit of 48 is never reached. In a wide window the product
    // mode gets 27.6 for pname, 11.5 for pnorm and 6.9 for pdany; the other modes with a column
    // give it all 46.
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
        .sharedWidth = {"tname", "posno", "staffname", "sdate"},
        .totalLabel = "tname",
        .cursor = "tname",
        .modes =
            {
                {"고객별 집계", {Customer}},
                {"일자별 집계", {Customer, Date}, {{"sdate"}}},
                {"상품별 집계", {CustomerAsStored, Product}, {{"pname", 0.6}, {"pnorm", 0.25}, {"pdany", 0.15}}},
                {"POS 별 집계", {CustomerAsStored, Pos}, {{"posno"}}},
                {"담당별 집계", {CustomerAsStored, StaffName}, {{"staffname"}}},
                {"월  별 집계", {Customer, Month}, {{"sdate"}}},
            },
    };
}

// Only posno and the sums show in every mode, so the first mode, which names no columns, is left
// with those. pcode is hidden and in no mode.
SummaryDesign byPos() {
    // The columns that stay take 74.25 at their designed widths. A window of 110 characters then
    // leaves 110 - 9 - 74.25 = 26.75, of which pname gets 0.48, or 12.84, in the product mode. The
    // 73.12 of sharedWidth matters only as an upper bound.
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
        .sharedWidth = {"staffname", "tname", "gname", "pname", "pnorm", "pdany", "sdate"},
        .totalLabel = "staffname",
        .cursor = "pname",
        .modes =
            {
                {"POS 별 집계", {Pos}},
                {"일자별 집계", {Pos, Date}, {{"sdate"}}},
                {"고객별 집계", {Pos, CustomerAsStored}, {{"tname"}}},
                {"상품별 집계", {Pos, Product}, productColumns()},
                {"담당별 집계", {Pos, StaffName}, {{"staffname"}}},
                {"월  별 집계", {Pos, Month}, {{"sdate"}}},
            },
    };
}

// The product's group, name, size and unit belong to no mode and always show, so a mode needs to
// name only the column of its second key. The first mode has no second key and no columns.
SummaryDesign byProduct() {
    // sharedWidth comes to 44.75, which a mode's single column gets in full if the window has the
    // room. The columns that stay take 103.45, so below about 126 characters the column is held at
    // the least width, 14.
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
        .sharedWidth = {"posno", "staffname", "tname", "sdate"},
        .totalLabel = "pname",
        .cursor = "pname",
        .modes =
            {
                {"상품별 집계", {Product}, {}, ReportMode::SubtotalFields{.key = "pcode", .label = "pnorm"}},
                {"일자별 집계", {Product, Date}, {{"sdate"}}},
                {"고객별 집계", {Product, Customer}, {{"tname"}}},
                {"POS 별 집계", {Product, Pos}, {{"posno"}}},
                {"담당별 집계", {Product, StaffName}, {{"staffname"}}},
                {"월  별 집계", {Product, Month}, {{"sdate"}}},
            },
    };
}

} // namespace

FrmRPT_sale_chrg::FrmRPT_sale_chrg() : SummaryReport("FrmRPT_sale_chrg", byStaff()) {}

FrmRPT_sale_date::FrmRPT_sale_date() : SummaryReport("FrmRPT_sale_date", byDate()) {
    // A subtotal belongs to a run of neighbouring rows with the same key, and every mode here has
    // subtotals, so the rows must keep the order in which they were read.
    spList->setSortable(false);
    // Assigns a whole new value: customer and product, which the SummaryReport constructor had
    // turned on, go back to their defaults.
    namedInPrint = {.staff = true};
}

void FrmRPT_sale_date::InitForm(TradeKind busiMode) {
    SummaryReport::InitForm(busiMode);
    // Finds the four columns by field, so they may stand anywhere in the design, but cost,
    // costamount, mprice and stprice must all be in it.
    captionPriceColumns(*spList, busiMode);
}

FrmRPT_sale_cust::FrmRPT_sale_cust() : SummaryReport("FrmRPT_sale_cust", byCustomer()) {}

void FrmRPT_sale_cust::InitForm(TradeKind busiMode) {
    SummaryReport::InitForm(busiMode);
    // Sales and purchases share this design, so the heading of tname is set here for both kinds,
    // not just for the one that differs from the design's caption.
    spList->setCaption(columnOfField(*spList, "tname"), busiMode == TradeKind::Sale ? "고 객 명" : "거래처");
}

FrmRPT_sale_pos::FrmRPT_sale_pos() : SummaryReport("FrmRPT_sale_pos", byPos()) {}

FrmRPT_sale_prod::FrmRPT_sale_prod() : SummaryReport("FrmRPT_sale_prod", byProduct()) {
    // Runs after the base constructor has turned on all three settings, so customer and staff stay
    // on.
    namedInPrint.product = false;
}
