// A list window for the grid tests, put together as the real ones are.
#pragma once

#include "grid/columns.h"
#include "grid/design.h"
#include "grid/grid_menu.h"
#include "grid/totals.h"

// Pairs a sales list with a sum sheet below it. The tests count on the designed size, the column
// widths and the rows of addSales, so a change here moves their expected numbers.
class ListWindow : public ui::Window {
public:
    // Has to match the order in setColumns, counted from 1. The amount formula names quantity and
    // price by number, as columns 3 and 4.
    enum { Customer = 1, Product, Quantity, Price, Amount };

    ListWindow() : Window("ListWindow", {}, Kind::Sizable) {
        setColumns(*list, {
                              {"고객", 10, ColumnKind::Text, "customer", Merged},
                              {"상품", 12, ColumnKind::Text, "product"},
                              {"수량", 8, ColumnKind::Quantity, "qty", Summed | Editable},
                              {"단가", 8, ColumnKind::Price, "price"},
                              {"금액", 10, ColumnKind::Amount, {}, Summed, "RC3*RC4"},
                          });
        CommonSpreadDesign(*list);
        InitSumSpread(*totals, *list, Customer);
        setBody(ui::Column{list, totals});
        resize(600, 400);
    }

    // Rows of one customer stand together, as the subtotals need. The amount is not given but
    // calculated: 2 x 1000 = 2000 in the first row.
    void addSales() {
        list->appendRow({"가게", "콜라", 2, 1000});
        list->appendRow({"가게", "껌", 1, 9});
        list->appendRow({"나루", "우유", 1, 900});
        list->appendRow({"다원", "빵", 3, 1500});
        list->appendRow({"다원", "콜라", 1, 1000});
    }

    // Both sheets are made by these initializers before the constructor body uses them.
    Sheet* list = make<Sheet>("spList");
    Sheet* totals = make<Sheet>("spSum");

protected:
    void onLoad() override { addGridTools(*this, *list); }
};
