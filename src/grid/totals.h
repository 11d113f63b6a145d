// Column totals: as a last row of the list, as a strip under it, or as formulas in spare cells.
#pragma once

#include "platform/sheet/sheet.h"

#include <optional>
#include <vector>

inline constexpr QColor totalRowColor(224, 240, 224);

// The columns declared as summed.
std::vector<int> summedColumns(const CellTable& sheet);

// Makes `totals` a one-row strip that lines up with `list` from now on. Under the list's summed columns it shows
// their sums at all times; its other cells are the window's to fill.
void InitSumSpread(Sheet& totals, Sheet& list, int labelColumn);

struct GrandTotalRow {
    QString label = "[합 계]";
    bool bold = true;
    QColor back = totalRowColor;
    std::optional<int> row; // appended unless given
};

void AddGrandTotalRow(CellTable& sheet, int labelColumn, const GrandTotalRow& total = {});
// Appends the usual total row with the present sums of the summed columns. An empty list gets none.
void appendTotals(CellTable& sheet, int labelColumn);

// A live sum of all other rows into the total row, the last one unless given.
void SetColSumFormula(CellTable& sheet, int column, std::optional<int> totalRow = {});
// The present sum without the subtotal rows, as a plain number.
void SetColSumFormula2(CellTable& sheet, int column, std::optional<int> totalRow = {});
// Empties the target column and keeps the sum of the source column's present rows in its first cell.
void SetSumRowFormula(CellTable& sheet, int sourceColumn, int targetColumn);
