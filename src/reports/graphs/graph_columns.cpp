/*
 * Builds the column table once, on the first call, and returns that same object from then on, so
 * the window and the query agree on where each cell belongs.
 */
#include "reports/graphs/graph_columns.h"

const ReportColumns<GraphField, GraphLine>& graphColumns() {
    using enum GraphField;
    using K = ColumnKind;
    using Line = const GraphLine&;
    static const ReportColumns<GraphField, GraphLine> columns({
        {Key, {"년월", 8, K::Code, {}, Merged}, [](Line line) { return line.key; }},
        {Label, {"일", 20.62, K::Text, {}, MergedWithin}, [](Line line) { return line.label; }},
        {Total, {"합계금액", 13, K::Amount}, [](Line line) { return line.total; }},
        {Bar, {"그래프", 40, K::Text, {}, Stretched}},
    });
    return columns;
}
