// What must hold in the shop's file whatever has happened to the programs that work in it.
#pragma once

#include "support/shop_test.h"

// Tests derive from this and expect flaws() to be empty after whatever they did to the file. It
// only reads, so it can be called between any two steps, and the text of each entry names the rule
// and the row that breaks it.
class SoundBooksTest : public ShopTest {
protected:
    // A line for each thing that is damaged, half written or out of step.
    static QStringList flaws() {
        QStringList found = rowsOf("PRAGMA integrity_check") + rowsOf("PRAGMA foreign_key_check");
        // A sound file gives the single row "ok" for the integrity check and no row for the
        // foreign keys, so nothing is left of the two.
        found.removeOne("ok");
        for (const auto& [flaw, search] : searches) {
            for (const QString& row : rowsOf(search))
                found << flaw + (": " + row);
        }
        return found;
    }

private:
    // Each search returns rows only where its rule is broken. Reservations are compared with IS
    // NOT because sum() over no lines is NULL, and <> against NULL would pass over a total whose
    // lines are gone. The stock search uses total(), which gives 0 for no lines: 5 bought, 3
    // adjusted and 2 sold must leave 6.
    static constexpr std::pair<const char*, const char*> searches[]{
        {"sale line without a header", "SELECT gcode FROM sale_detail EXCEPT SELECT code FROM sale"},
        {"purchase line without a header", "SELECT gcode FROM buy_detail EXCEPT SELECT code FROM buy"},
        {"reserved line without a header", "SELECT gcode FROM orders_detail EXCEPT SELECT code FROM orders"},
        {"sale without a marker line",
         "SELECT code FROM sale EXCEPT SELECT gcode FROM sale_detail WHERE code = '0000'"},
        {"purchase without a marker line",
         "SELECT code FROM buy EXCEPT SELECT gcode FROM buy_detail WHERE code = '0000'"},
        {"unpaid sale without lines", "SELECT code FROM sale WHERE now_state IN (1, 2) AND total = 0"},
        {"till's sale that is not the sum of its lines",
         "SELECT code, total FROM sale WHERE posno <> '00'"
         " AND total <> (SELECT total(total) FROM sale_detail WHERE gcode = sale.code)"},
        {"till's sale that is not accounted for",
         "SELECT code, total FROM sale WHERE posno <> '00' AND now_state = 0"
         " AND total <> cash_price + card_price + sale + mpoint_m + coupon + credit"},
        {"reservation that is not the sum of its lines",
         "SELECT code, total FROM orders"
         " WHERE total IS NOT (SELECT sum(total) FROM orders_detail WHERE gcode = orders.code)"},
        {"running stock out of step", "SELECT code, nstock FROM product AS p WHERE nstock <>"
                                      " (SELECT total(qty) FROM buy_detail WHERE pcode = p.code)"
                                      " + (SELECT total(qty) FROM jego WHERE pcode = p.code)"
                                      " - (SELECT total(qty) FROM sale_detail WHERE pcode = p.code)"},
    };
};
