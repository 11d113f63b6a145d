/*
 * Puts three sheets with the same columns and rows into one window, each under a different design,
 * and lends the report sheet to the column chooser. Columns are set up first, then designs, then
 * rows, and finally the report's totals, subtotals and sort order.
 */
#include "gallery/scene.h"

#include "common/input_box.h"
#include "grid/column_chooser.h"
#include "grid/columns.h"
#include "grid/design.h"
#include "grid/find_window.h"
#include "grid/subtotals.h"
#include "grid/totals.h"

namespace {

// The grid designs side by side: a report, an entry grid with its totals, and a cart.
class GridDesigns : public ui::Window {
public:
    // The sheets are members declared further down, but their initialisers run before this body,
    // so the loops can use them.
    GridDesigns() : Window("GridDesigns", "그리드", Kind::Sizable) {
        for (Sheet* sheet : {report, entry, cart}) {
            // Columns a sheet does not need are hidden rather than left out. That keeps the
            // numbers equal in all three, so RC4*RC5, quantity times price, and the column
            // arguments below hold for each: 12 at 900 gives 10800.
            setColumns(*sheet, {
                                   {"선택", 5, ColumnKind::Check, {}, sheet == entry ? ColumnTraits() : Hidden},
                                   {"고객명", 12, ColumnKind::Text, {}, sheet == report ? Merged : Hidden},
                                   {"상품명", 16, ColumnKind::Text, {}, Stretched},
                                   {"수량", 6, ColumnKind::Quantity, {}, Summed},
                                   {"단가", 9, ColumnKind::Price},
                                   {"금액", 11, ColumnKind::Amount, {}, Summed | Locked, "RC4*RC5"},
                               });
        }
        CommonSpreadDesign(*report);
        CommonSpreadDesign(*entry, {.locked = false});
        PosSpreadDesign(*cart);
        InitSumSpread(*totals, *entry, 3);
        for (Sheet* sheet : {report, entry, cart})
            addSales(*sheet);
        // Needs the rows in place. Subtotals group by customer in column 2 and put their label in
        // column 3; the first customer comes to 10800 + 17800 - 32000 = -3400.
        appendTotals(*report, 2);
        InsertSubTotal(*report, {.keyColumn = 2, .labelColumn = 3});
        report->sortByColumn(6, Qt::DescendingOrder);
        report->setActiveCell(5, 3);
        entry->setActiveCell(2, 4);

        setBody(ui::Column{report, ui::Row{ui::Column{entry, totals}.spacing(2), cart}});
        resize(900, 620);
        entry->setFocus();
    }

    Sheet* report = make<Sheet>("spReport");
    Sheet* entry = make<Sheet>("spEntry");
    Sheet* totals = make<Sheet>("spSum");
    Sheet* cart = make<Sheet>("spCart");

private:
    // Five values for six columns; the formula supplies the amount. Rows of one customer stand
    // together for merging and subtotals, and the set includes a ticked row, a long name, a
    // negative quantity and an amount of 10,360,000.
    static void addSales(Sheet& sheet) {
        sheet.appendRow({"0", "한빛상회", "맑은샘 생수 2L", 12, 900});
        sheet.appendRow({"0", "한빛상회", "고소한 참기름 320ml 선물용 두 병 묶음", 2, 8900});
        sheet.appendRow({"1", "한빛상회", "들녘 쌀 10kg", -1, 32000});
        sheet.appendRow({"0", "일반고객", "아침 우유 1L", 1, 2850});
        sheet.appendRow({"0", "솔내식당", "햇살 달걀 30구", 1400, 7400});
        sheet.appendRow({"0", "솔내식당", "손두부 300g", 6, 2100});
    }
};

const gallery::Scene designs("GridDesigns", gallery::open<GridDesigns>);
const gallery::Scene find("FrmFindInSpread", gallery::open<FrmFindInSpread>);

// The sample window is only fetched, not opened: its constructor already provides a filled report
// sheet.
const gallery::Scene chooser("FrmSprRPTCol", [] {
    auto& owner = ui::window<GridDesigns>();
    auto& window = ui::window<FrmSprRPTCol>();
    window.SetParam(owner, *owner.report, FrmSprRPTCol::Mode::ReportColumns);
    window.open();
});

const gallery::Scene input("InputBox", [] {
    askText("변경할 그리드의 줄높이를 입력하세요.(입력범위: 8~300, 0:기본값)", "그리드의 줄높이 변경", "17");
});

} // namespace
