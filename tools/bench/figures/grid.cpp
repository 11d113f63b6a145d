/*
 * Measures the grid by itself, with made-up rows and no database. Each figure builds its own
 * Report, fills it with rows, totals and subtotals, and takes the time or the memory of the
 * filling, the scrolling or the export. The sheet is shown, so painting is part of what filling
 * and scrolling cost.
 */
#include "bench/bench.h"

#include "grid/columns.h"
#include "grid/design.h"
#include "grid/excel_export.h"
#include "grid/subtotals.h"
#include "grid/totals.h"

#include <QApplication>

#include <malloc.h>

namespace {

constexpr int textColumns = 10;
constexpr int numberColumns = 10;
constexpr int groupSize = 4;

// A report of twenty columns, the first three merged. No two texts share their memory, as after a query.
class Report {
public:
    Report() {
        std::vector<GridColumn> columns;
        for (int i = 0; i < textColumns; ++i)
            columns.push_back({"상품명", 8, ColumnKind::Text, {}, i < 3 ? MergedWithin : ColumnTraits()});
        columns.insert(columns.end(), numberColumns, {"금액", 8, ColumnKind::Amount, {}, Summed});
        setColumns(sheet, columns);
        CommonSpreadDesign(sheet);
        sheet.resize(1024, 700);
        sheet.show();
    }

    // Meant for an empty report and called once: it clears nothing, and the check at its end
    // counts the rows of a single filling.
    void fill(int rows) {
        {
            const Sheet::Batch batch(sheet);
            for (int row = 0; row < rows; ++row)
                sheet.appendRow(valuesOf(row));
            appendTotals(sheet, 1);
            InsertSubTotal(sheet, {.keyColumn = 1, .labelColumn = 4});
        }
        // Runs after the batch has ended with its block, so that the events left by the filling
        // are handled within the measured time.
        QApplication::processEvents();
        // 100,000 rows give 25,000 subtotals and one total, 125,001 in all. The number of rows
        // must be a multiple of groupSize, or the last, shorter group would not be counted.
        bench::require(sheet.rowCount() == rows + rows / groupSize + 1, "a subtotal for every group");
    }

    Sheet sheet;

private:
    static std::vector<CellValue> valuesOf(int row) {
        std::vector<CellValue> values;
        values.reserve(textColumns + numberColumns);
        // The first three columns change only every fourth row, which gives the merging and the
        // subtotals their groups: rows 4 to 7 all hold 품1 there.
        for (int i = 0; i < textColumns; ++i)
            values.emplace_back(QChar(u'품') + QString::number(i < 3 ? row / groupSize : row + i));
        for (int i = 0; i < numberColumns; ++i)
            values.emplace_back(row % 997 * 10 + i);
        return values;
    }
};

double fillMs(int rows) {
    // Built outside the timing, so that setting up the columns and showing the window are not
    // counted.
    Report report;
    return bench::elapsedMs([&] { report.fill(rows); });
}

double filledMegabytes() {
    Report report;
    malloc_trim(0); // or memory freed by earlier figures would be used again unnoticed
    const double before = bench::residentMegabytes();
    report.fill(100'000);
    return bench::residentMegabytes() - before;
}

double scrollMs() {
    Report report;
    report.fill(100'000);
    Sheet& sheet = report.sheet;
    sheet.setTopRow(60'000);
    const double median = bench::medianMs(50, [&](int) {
        sheet.setTopRow(sheet.topRow() + sheet.rowsPerPage());
        QApplication::processEvents();
    });
    // Fifty pages from row 60,000 pass 61,000 only if a page moves the sheet by more than 20 rows
    // on average.
    bench::require(sheet.topRow() > 61'000, "pages that were scrolled");
    return median;
}

double exportMs() {
    Report report;
    report.fill(50'000);
    return bench::elapsedMs([&] {
        // Asks nothing and opens nothing, so no dialog or other program holds up the timing.
        const QString path = ExportToExcelFile(report.sheet, {.ask = false, .openAfterwards = false});
        bench::require(!path.isEmpty(), "a workbook");
    });
}

const bench::Figures figures{
    {"grid_fill_100000_rows", 1000, "ms", [] { return fillMs(100'000); }},
    {"grid_memory_100000_rows", 200, "MB", filledMegabytes},
    // Four times the rows: 4 when linear, 16 when quadratic.
    {"grid_fill_growth", 6, "times", [] { return fillMs(200'000) / fillMs(50'000); }},
    {"grid_scroll_page", 16, "ms", scrollMs},
    {"grid_export_50000_rows", 2000, "ms", exportMs},
};

} // namespace
