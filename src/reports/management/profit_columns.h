// The columns of the profit report, in their order: what the window shows in each and how the query makes its cell.
#pragma once

#include "grid/columns.h"
#include "reports/frame/report_rows.h"

#include <vector>

// What a row is made of: a line, or the sums of a group's lines of one product at one price.
struct ProfitLine {
    const CellValue& group; // the day, customer, POS or staff member, as shown
    const CellValue& productClass;
    const CellValue& code;
    const CellValue& name;
    const CellValue& norm;
    const CellValue& unit;
    const CellValue& price;
    double quantity = 0;
    double unitCost = 0;
    double amount = 0;

    double cost() const { return quantity * unitCost; }
    double profit() const { return amount - cost(); }
};

enum class ProfitField { Group, Class, Code, Name, Norm, Unit, Quantity, UnitCost, Cost, Price, Amount, Profit, Rate };

struct ProfitColumn {
    ProfitField field;
    GridColumn design;
    CellValue (*cell)(const ProfitLine& line); // none where the grid works the cell out
};

const std::vector<ProfitColumn>& profitColumns();
// The grid's number of the field's column, counted from 1.
int profitColumnOf(ProfitField field);
// A cell for each column, up to the last that has one made here.
ReportRow profitRowOf(const ProfitLine& line);
