// The columns of the profit report, in their order: what the window shows in each and how the query makes its cell.
#pragma once

#include "reports/frame/report_columns.h"

// What a row is made of: a line, or the sums of a group's lines of one product at one price.
struct ProfitLine {
    const CellValue& group;     // the day, customer, POS or staff member, as shown
    const CellValue& groupCode; // what tells the groups apart: a customer's code, or else the group as shown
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

enum class ProfitField {
    Group,
    Class,
    Code,
    Name,
    Norm,
    Unit,
    Quantity,
    UnitCost,
    Cost,
    Price,
    Amount,
    Profit,
    Rate,
    GroupCode, // last, so that the shown columns keep their numbers, by which each PC saved their widths
};

// The profit report's columns, whose cells the query makes of its lines.
const ReportColumns<ProfitField, ProfitLine>& profitColumns();
