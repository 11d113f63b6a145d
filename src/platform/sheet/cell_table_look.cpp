// The table's formats, sizes, spans and merging.
#include "platform/sheet/cell_table.h"

#include <algorithm>

namespace {

// Fallback for cellStyle when no format layer sets an alignment.
Qt::Alignment naturalAlignment(CellType type) {
    if (type == CellType::Text)
        return Qt::AlignLeft;
    return type == CellType::Check ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace

void CellTable::formatAll(const CellFormat& format) {
    m_format.overlay(format);
    onChange(Change::Look);
}

void CellTable::formatHeaders(const CellFormat& format) {
    m_headerFormat.overlay(format);
    onChange(Change::Layout);
}

void CellTable::formatColumn(int column, const CellFormat& format) {
    if (!hasColumn(column))
        return;
    // m_columns is indexed by the column number itself, whereas m_rows begins with row 1 and is
    // indexed by row - 1.
    m_columns[column].format.overlay(format);
    onChange(Change::Look);
}

// Reads the row's present layer, lays the new format over it and stores the result, so earlier
// settings survive where the new format says nothing. replaceRowFormat, by contrast, discards the
// earlier layer.
void CellTable::formatRow(int row, const CellFormat& format) {
    CellFormat layer = rowFormat(row);
    layer.overlay(format);
    replaceRowFormat(row, layer);
}

void CellTable::formatCell(int row, int column, const CellFormat& format) {
    CellFormat layer = cellFormat(row, column);
    layer.overlay(format);
    replaceCellFormat(row, column, layer);
}

// Writes into each cell's own layer, which cellStyle applies last, so a later formatRow or
// formatColumn doesn't override what is set here. Both ends are included, and a block whose bottom
// lies above its top changes nothing.
void CellTable::formatBlock(const CellRange& block, const CellFormat& format) {
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int column = block.left; column <= block.right; ++column)
            formatCell(row, column, format);
    }
}

CellFormat CellTable::columnFormat(int column) const {
    return columnAt(column).format;
}

CellFormat CellTable::rowFormat(int row) const {
    const RowExtras* extras = rowAt(row).extras.get();
    return extras ? extras->format : CellFormat();
}

CellFormat CellTable::cellFormat(int row, int column) const {
    const CellExtras* extras = findCellExtras(row, column);
    return extras ? extras->format : CellFormat();
}

void CellTable::replaceRowFormat(int row, const CellFormat& format) {
    if (!hasRow(row))
        return;
    rowExtras(row).format = format;
    onChange(Change::Look);
}

void CellTable::replaceCellFormat(int row, int column, const CellFormat& format) {
    if (!hasCell(row, column))
        return;
    // Indexing creates the cell's entry when there is none, so the check above must come first.
    rowExtras(row).cells[column].format = format;
    onChange(Change::Look);
}

void CellTable::setStripes(const QColor& oddRows, const QColor& evenRows) {
    m_oddRowColor = oddRows;
    m_evenRowColor = evenRows;
    onChange(Change::Look);
}

// Builds the style from the general to the particular: table, column, row, cell, with each overlay
// taking precedence over those before it. With a column at 2 decimals and one of its cells at 0,
// that cell gets 0. Row 0 and column 0 take the header format alone.
CellStyle CellTable::cellStyle(int row, int column) const {
    CellFormat format = m_headerFormat;
    if (row != 0 && column != 0) {
        format = m_format;
        format.overlay(columnAt(column).format);
        if (const RowExtras* extras = rowAt(row).extras.get())
            format.overlay(extras->format);
        if (const CellExtras* extras = findCellExtras(row, column))
            format.overlay(extras->format);
    }

    CellStyle style;
    style.type = format.type.value_or(style.type);
    style.decimals = format.decimals.value_or(style.decimals);
    style.separators = format.separators.value_or(style.separators);
    // Needs the type settled above, since the fallback depends on it.
    style.alignment = format.alignment.value_or(naturalAlignment(style.type));
    style.fontSize = format.fontSize.value_or(style.fontSize);
    style.bold = format.bold.value_or(style.bold);
    style.locked = format.locked.value_or(style.locked);
    style.fore = format.fore.value_or(style.fore);
    // Comes after the fore colour, so that red wins even over a colour set by a format.
    if (format.redNegatives.value_or(false) && style.isNumeric() && number(row, column) < 0)
        style.fore = Qt::red;
    // Stripes would cut a merged block into slices.
    const bool isStriped = row % 2 == 0 && !mergesUpward(row, column) && !mergesDownward(row, column);
    // Stripes go by row number, not by position among the shown rows: with row 2 hidden, rows 1
    // and 3 both get the odd colour. Merged cells take the odd colour whatever their row, and a
    // background set by a format goes ahead of both.
    style.back = format.back.value_or(isStriped ? m_evenRowColor : m_oddRowColor);
    return style;
}

double CellTable::columnWidth(int column) const {
    return columnAt(column).width;
}

void CellTable::setColumnWidth(int column, double width) {
    if (!hasColumn(column))
        return;
    m_columns[column].width = std::max(width, 0.0);
    onChange(Change::Layout);
}

bool CellTable::isColumnHidden(int column) const {
    return columnAt(column).hidden;
}

void CellTable::setColumnHidden(int column, bool hidden) {
    if (!hasColumn(column))
        return;
    m_columns[column].hidden = hidden;
    onChange(Change::Layout);
}

std::vector<int> CellTable::shownColumns() const {
    std::vector<int> columns;
    for (int column = 1; column <= columnCount(); ++column) {
        if (isColumnShown(column))
            columns.push_back(column);
    }
    return columns;
}

void CellTable::setDefaultRowHeight(double height) {
    m_rowHeight = height;
    // Heights set for single rows are dropped, so that they follow the new default; the caption's
    // height stays.
    for (Row& row : m_rows) {
        if (row.extras)
            row.extras->height.reset();
    }
    onChange(Change::Layout);
}

double CellTable::rowHeight(int row) const {
    if (row == 0)
        return m_captionHeight;
    const RowExtras* extras = rowAt(row).extras.get();
    return extras ? extras->height.value_or(m_rowHeight) : m_rowHeight;
}

void CellTable::setRowHeight(int row, double height) {
    // Row 0 is the caption line, whose height is kept apart. Another row's height is stored only
    // when it differs from the present one, which spares ordinary rows their extras.
    if (row == 0)
        m_captionHeight = height;
    else if (hasRow(row) && height != rowHeight(row))
        rowExtras(row).height = height;
    onChange(Change::Layout);
}

bool CellTable::isRowHidden(int row) const {
    return rowAt(row).hidden;
}

void CellTable::setRowHidden(int row, bool hidden) {
    if (!hasRow(row))
        return;
    m_rows[row - 1].hidden = hidden;
    onChange(Change::Layout);
}

std::vector<int> CellTable::shownRows() const {
    std::vector<int> rows;
    rows.reserve(m_rows.size());
    for (int row = 1; row <= rowCount(); ++row) {
        if (!m_rows[row - 1].hidden)
            rows.push_back(row);
    }
    return rows;
}

bool CellTable::hasPageBreakBefore(int row) const {
    return rowAt(row).pageBreak;
}

void CellTable::setPageBreakBefore(int row, bool breaks) {
    if (hasRow(row))
        m_rows[row - 1].pageBreak = breaks;
}

void CellTable::addSpan(const CellRange& block) {
    if (!hasCell(block.top, block.left))
        return;
    // The span is kept at its top left corner alone, so spanAt has to search for that corner from
    // the cells it covers.
    CellExtras& corner = rowExtras(block.top).cells[block.left];
    // Both ends count: a block from row 2 to row 4 spans 3 rows.
    corner.spannedRows = block.bottom - block.top + 1;
    corner.spannedColumns = block.right - block.left + 1;
    m_tallestSpan = std::max(m_tallestSpan, corner.spannedRows);
    onChange(Change::Look);
}

// Looks for a corner whose span reaches the cell, from the cell's own row upwards. With
// m_tallestSpan at 3 and row 5, it tries rows 5, 4 and 3, as no span starting at row 2 reaches
// that far. Spans are cut to the table's present size. A cell outside any span comes back as a
// block of itself.
CellRange CellTable::spanAt(int row, int column) const {
    for (int top = row; top > row - m_tallestSpan; --top) {
        const RowExtras* extras = rowAt(top).extras.get();
        if (!extras)
            continue;
        for (const auto& [left, cell] : extras->cells) {
            const CellRange span{top, left, std::min(top + cell.spannedRows - 1, rowCount()),
                                 std::min(left + cell.spannedColumns - 1, columnCount())};
            if (!span.isSingleCell() && span.contains(row, column))
                return span;
        }
    }
    return {row, column, row, column};
}

Merge CellTable::columnMerge(int column) const {
    return columnAt(column).merge;
}

// A key above 0 names a further column whose values must also agree before cells of this one
// merge.
void CellTable::setColumnMerge(int column, Merge merge, int key) {
    if (column < 1 || column > columnCount())
        return;
    m_columns[column].merge = merge;
    m_columns[column].mergeKey = key;
    onChange(Change::Look);
}

bool CellTable::mergesUpward(int row, int column) const {
    return mergesToward(row, column, -1);
}

bool CellTable::mergesDownward(int row, int column) const {
    return mergesToward(row, column, +1);
}

bool CellTable::mergesToward(int row, int column, int step) const {
    if (columnMerge(column) == Merge::Never || !hasRow(row) || value(row, column).isEmpty())
        return false;
    int neighbour = row + step;
    // Hidden rows are stepped over, so row 5 can merge with row 7 while row 6 is hidden. The walk
    // relies on isRowHidden being false just outside the list.
    while (isRowHidden(neighbour))
        neighbour += step;
    return hasRow(neighbour) && sharesBlock(row, neighbour, column);
}

// Blocks nest: a column's cells merge only where the merging columns to its left agree as well.
// With "North" and "South" in column 1 and "A" twice in column 2, column 2 stays split, unless it
// is set to Merge::Always, which ends the walk before column 1.
bool CellTable::sharesBlock(int row, int otherRow, int column) const {
    for (; column >= 1; --column) {
        const Column& each = columnAt(column);
        if (each.merge == Merge::Never)
            continue;
        if (value(row, column) != value(otherRow, column))
            return false;
        if (each.mergeKey > 0 && value(row, each.mergeKey) != value(otherRow, each.mergeKey))
            return false;
        if (each.merge == Merge::Always)
            break;
    }
    return true;
}
