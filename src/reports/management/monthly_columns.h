// The monthly report's columns before those of the months, in their order: what the window shows in each and how
// the query makes its cell of a group.
#pragma once

#include "reports/frame/report_columns.h"

#include <optional>

// What a row is made of: a group, with its latest name and norm and its sums.
struct MonthlyLine {
    const CellValue& code;
    db::Value name;
    db::Value norm;
    std::optional<double> discount, total; // none where no record reached them
};

enum class MonthlyField { Code, Name, Norm, Discount, Total, NetTotal };

// A column for each month follows these.
const ReportColumns<MonthlyField, MonthlyLine>& monthlyColumns();
