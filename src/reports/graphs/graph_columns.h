// The columns of the trade analysis graph, in their order: what the window shows in each and how the query makes
// its cell.
#pragma once

#include "reports/frame/report_columns.h"

// A group: its key, its label and its total.
struct GraphLine {
    const CellValue& key;
    const CellValue& label;
    const CellValue& total;
};

enum class GraphField { Key, Label, Total, Bar };

// The graph's columns, whose cells the query makes of its groups; the window paints the bar.
const ReportColumns<GraphField, GraphLine>& graphColumns();
