// Subtotal rows after each run of rows with the same key.
#pragma once

#include "platform/sheet/cell_table.h"

#include <optional>
#include <vector>

// A column number of 0 means none.
struct Subtotals {
    int keyColumn = 1;
    int labelColumn = 1;
    std::vector<int> sumColumns; // the columns declared as summed, unless given
    QString label = "[소 계]";
    bool twoColumnKey = false; // the column before the key column belongs to the key
    bool bold = true;

    // Repeats the key, and the columns of `keyCopyColumns`, in the new rows, so that they merge with their group.
    bool fillKey = false;
    std::vector<int> keyCopyColumns;
    std::vector<int> copyColumns;    // take the value of the group's last row
    std::vector<int> carriedColumns; // the same, and the total row gets the sum of those values

    // Labels the rows "[<key>계]" and colours them red; the column is repeated with the key.
    int alternativeLabelColumn = 0;
    bool oneRowGroups = false; // heeded only with an alternative label column
    int itemCountColumn = 0;   // the labels tell how many different texts this column has

    bool cumulative = false; // a "[누 계]" row under each subtotal
    bool spacer = false;
    bool pageBreaks = false;

    int firstRow = 1;
    std::optional<int> endRow; // the row after the last one to look at
};

// A total row at the end stays last and keeps its values. Groups of one row, rows carried forward and a list that
// is one single group above its total get no subtotal.
void InsertSubTotal(CellTable& sheet, const Subtotals& subtotals);
