// A grid's columns declared as a table, and the filling of a grid from a query:
//
//     enum { Code = 1, Name, Stock };
//     setColumns(*spList, {
//         {"코드", 8, ColumnKind::Code, "code"},
//         {"상품명", 24, ColumnKind::Text, "pname", Stretched},
//         {"재고", 8, ColumnKind::Quantity, "nstock", Summed | Editable},
//     });
//     fillSheet(*spList, db::query(...));
#pragma once

#include "platform/db/recordset.h"
#include "platform/sheet/sheet.h"

#include <QFlags>

#include <functional>
#include <vector>

enum class ColumnKind {
    Text,
    Code,    // centred text: codes, dates, units
    Integer, // without separators
    // With separators, red when negative, and the decimal places of the shop's options.
    Quantity,
    Price,
    Amount,
    Percent, // 0.25 shows as 25.00%
    Check,
};

enum ColumnTrait {
    Hidden = 1 << 0,
    Summed = 1 << 1, // by appendTotals(), InsertSubTotal() and InitSumSpread()
    Merged = 1 << 2,
    MergedWithin = 1 << 3, // the blocks of the merged column to its left
    Editable = 1 << 4,     // although the grid is locked
    Locked = 1 << 5,       // although the grid is not
    Centred = 1 << 6,
    Stretched = 1 << 7, // takes the width that is left over
};
Q_DECLARE_FLAGS(ColumnTraits, ColumnTrait)
Q_DECLARE_OPERATORS_FOR_FLAGS(ColumnTraits)

struct GridColumn {
    QString caption;
    double width = CellTable::defaultColumnWidth; // in characters; a Hangul syllable takes one and a half
    ColumnKind kind = ColumnKind::Text;
    QString field; // what fillSheet() puts there, if the query has it; also the column's id
    ColumnTraits traits;
    QString formula;
    int mergeKey = 0; // of a merged column: the number of a column whose changes end its blocks too
};

// Replaces the grid's rows and columns.
void setColumns(Sheet& sheet, const std::vector<GridColumn>& columns);

// The field that each column shows, from column 1 on.
QStringList columnFields(const CellTable& sheet);
// The same for one column that the grid has; its cells stay.
void applyColumn(Sheet& sheet, int column, const GridColumn& design);

// Replaces the rows by one for each record. `complete` writes the cells that no field gives.
// The cursor stays in its row if there still is one, and goes to the first otherwise.
void fillSheet(Sheet& sheet, const db::Recordset& records,
               const std::function<void(int row, const db::Row& record)>& complete = {});
// The same for records of the same fields, read in several statements.
void fillSheet(Sheet& sheet, const std::vector<db::Row>& records,
               const std::function<void(int row, const db::Row& record)>& complete = {});
