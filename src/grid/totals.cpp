/*
 * Sums list columns and shows the result in a strip of its own, in a total row or as a formula.
 * summedColumns() picks the columns, and sumsOfDataRows() returns its sums in the same order, so
 * both vectors are walked with one index. Plain numbers are set once by the caller's request,
 * while the strip computes them again whenever the list reports changed content.
 */
#include "grid/totals.h"

#include "grid/design.h"

#include <QFontMetrics>

namespace {

// Builds a range in row and column numbers: column 3 with rows 1 to 9 gives "SUM(R1C3:R9C3)". The
// first arg() fills both places of %1, so the column has to come first.
QString sumFormula(int column, int firstRow, int lastRow) {
    return QString("SUM(R%2C%1:R%3C%1)").arg(column).arg(firstRow).arg(lastRow);
}

void copyNumberFormats(const CellTable& list, CellTable& totals) {
    for (int column = 1; column <= list.columnCount(); ++column) {
        CellFormat format = list.columnFormat(column);
        if (format.type != CellType::Number && format.type != CellType::Percent)
            continue;
        // The strip takes over the look of the numbers but not the list column's lock.
        format.locked.reset();
        totals.formatColumn(column, format);
    }
}

// The sums of a large shop outgrow columns that suit its lines.
void widenForSum(CellTable& list, const CellTable& totals, int row, int column) {
    constexpr int margins = 8;
    const QFontMetrics metrics(totals.cellStyle(row, column).font({}));
    const double needed = metrics.horizontalAdvance(totals.displayText(row, column)) + margins;
    // Column widths count characters while the text is measured in pixels, hence the conversion
    // both ways. A column is only ever widened, and a hidden one is left alone.
    if (list.isColumnShown(column) && needed > list.columnWidth(column) * Sheet::pixelsPerCharacter)
        list.setColumnWidth(column, needed / Sheet::pixelsPerCharacter);
}

} // namespace

std::vector<int> summedColumns(const CellTable& sheet) {
    std::vector<int> columns;
    for (int column = 1; column <= sheet.columnCount(); ++column) {
        if (sheet.columnRole(column).summed)
            columns.push_back(column);
    }
    return columns;
}

void InitSumSpread(Sheet& totals, Sheet& list, int labelColumn) {
    CommonSpreadDesign(totals, {.clearRows = false});
    totals.setSelectionMode(Sheet::Selection::None);
    totals.setFocusPolicy(Qt::NoFocus);
    totals.setRowCount(1);
    totals.followColumnsOf(list);
    copyNumberFormats(list, totals);

    totals.setValue(1, 0, " ");
    totals.setValue(1, labelColumn, GrandTotalRow().label);
    totals.formatRow(1, {.back = totalRowColor, .bold = true});
    Sheet::Colors colors = totals.colors();
    colors.emptyArea = totalRowColor;
    totals.setColors(colors);

    const auto showSums = [&totals, &list] {
        const std::vector<int> columns = summedColumns(list);
        const std::vector<double> sums = list.sumsOfDataRows(columns);
        for (size_t i = 0; i < columns.size(); ++i) {
            totals.setValue(1, columns[i], sums[i]);
            widenForSum(list, totals, 1, columns[i]);
        }
    };
    // A second call for the same pair would otherwise leave two handlers computing the same sums.
    // This drops whatever else connects the list's contentChanged to the strip, so such
    // connections must be made after this call.
    QObject::disconnect(&list, &Sheet::contentChanged, &totals, nullptr);
    // With the strip as context, the connection ends when either sheet is destroyed, so the
    // captured references are not used after that.
    QObject::connect(&list, &Sheet::contentChanged, &totals, showSums);
    showSums();
}

void AddGrandTotalRow(CellTable& sheet, int labelColumn, const GrandTotalRow& total) {
    const int count = sheet.rowCount();
    // A given row must already exist, since the total goes in before it: with 5 rows, 1 to 5 are
    // accepted and 6 is ignored. Without a given row the total becomes row 6.
    if (total.row && (*total.row < 1 || *total.row > count))
        return;
    const CellTable::Batch batch(sheet);
    const int row = total.row.value_or(count + 1);
    // Taken before the insertion, while count still names the last row of the list.
    const double height = count > 0 ? sheet.rowHeight(count) : sheet.defaultRowHeight();
    sheet.insertRows(row);
    sheet.setRowKind(row, RowKind::GrandTotal);
    sheet.setRowHeight(row, height);
    sheet.setValue(row, labelColumn, total.label);
    sheet.formatRow(row, {.back = total.back, .bold = total.bold, .locked = true});
}

void appendTotals(CellTable& sheet, int labelColumn) {
    if (sheet.rowCount() == 0)
        return;
    const CellTable::Batch batch(sheet);
    AddGrandTotalRow(sheet, labelColumn);
    // As SetColSumFormula2() for each column, in one pass over the rows.
    const int row = sheet.rowCount();
    const std::vector<int> columns = summedColumns(sheet);
    // Ends one row above the total that was just appended.
    const std::vector<double> sums = sheet.sumsOfDataRows(columns, 1, row - 1);
    for (size_t i = 0; i < columns.size(); ++i) {
        sheet.setValue(row, columns[i], sums[i]);
        widenForSum(sheet, sheet, row, columns[i]);
    }
}

// The total row is left out of its own sum by splitting the range around it. With 10 rows and the
// total in row 4, column 3 gets "SUM(R1C3:R3C3)+SUM(R5C3:R10C3)"; with the total in row 10 only
// rows 1 to 9 remain. A total row outside the list sets nothing.
void SetColSumFormula(CellTable& sheet, int column, std::optional<int> totalRow) {
    const int count = sheet.rowCount();
    const int row = totalRow.value_or(count);
    QStringList sums;
    if (row > 1 || row == count)
        sums << sumFormula(column, 1, row - 1);
    if (row < count)
        sums << sumFormula(column, row + 1, count);
    if (row >= 1 && row <= count)
        sheet.setFormula(row, column, sums.join('+'));
}

void SetColSumFormula2(CellTable& sheet, int column, std::optional<int> totalRow) {
    const int target = totalRow.value_or(sheet.rowCount());
    if (target < 1)
        return;
    double sum = 0;
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        // The row kind decides, not the position, so subtotals between the data rows are not
        // counted twice.
        if (row != target && sheet.rowKind(row) == RowKind::Data)
            sum += sheet.number(row, column);
    }
    sheet.setValue(target, column, sum);
}

void SetSumRowFormula(CellTable& sheet, int sourceColumn, int targetColumn) {
    const CellTable::Batch batch(sheet);
    sheet.clearColumn(targetColumn);
    sheet.setFormula(1, targetColumn, sumFormula(sourceColumn, 1, sheet.rowCount()));
}
