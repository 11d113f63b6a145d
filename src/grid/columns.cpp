/*
 * Turns a table of column designs into the formats, captions, roles and traits of a grid, and
 * fills the grid from records. The field name stored in each column's role links the two halves:
 * setColumns() writes it, and fillSheet() looks it up in the records. Columns therefore have to be
 * set before rows are filled in.
 */
#include "grid/columns.h"

#include "core/options.h"

namespace {

CellFormat amountFormat(int decimals) {
    return {.type = CellType::Number, .decimals = decimals, .separators = true, .redNegatives = true};
}

CellFormat formatOf(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Text:
        break;
    case ColumnKind::Code:
        return {.alignment = Qt::AlignHCenter};
    case ColumnKind::Integer:
        return {.type = CellType::Number};
    case ColumnKind::Quantity:
        return amountFormat(g_nQtyDec);
    case ColumnKind::Price:
        return amountFormat(g_nPriceDec);
    case ColumnKind::Amount:
        return amountFormat(g_nAmtDec);
    case ColumnKind::Percent:
        return {.type = CellType::Percent, .decimals = 2, .redNegatives = true};
    case ColumnKind::Check:
        return {.type = CellType::Check};
    }
    return {};
}

} // namespace

void applyColumn(Sheet& sheet, int column, const GridColumn& design) {
    const ColumnTraits traits = design.traits;
    CellFormat format = formatOf(design.kind);
    if (traits & Centred)
        format.alignment = Qt::AlignHCenter;
    // Without either trait the lock stays unset here and the grid's own applies. With both, Locked
    // wins.
    if (traits & (Editable | Locked))
        format.locked = traits.testFlag(Locked);
    sheet.formatColumn(column, format);

    sheet.setCaption(column, design.caption);
    sheet.setColumnWidth(column, design.width);
    sheet.setColumnHidden(column, traits.testFlag(Hidden));
    sheet.setColumnRole(column, {.id = design.field, .field = design.field, .summed = traits.testFlag(Summed)});
    // Merged wins over MergedWithin if a column has both.
    if (traits & (Merged | MergedWithin))
        sheet.setColumnMerge(column, traits & Merged ? Merge::Always : Merge::Restricted, design.mergeKey);
    if (traits & Stretched)
        sheet.setStretchColumn(column);
    if (!design.formula.isEmpty())
        sheet.setColumnFormula(column, design.formula);
}

void setColumns(Sheet& sheet, const std::vector<GridColumn>& columns) {
    const Sheet::Batch batch(sheet);
    sheet.clearRows();
    // Dropping to no columns first keeps the new design from being laid over the old columns.
    // Column 0 is no data column, so the stretch setting is cleared too.
    sheet.setColumnCount(0);
    sheet.setStretchColumn(0);
    sheet.setColumnCount(static_cast<int>(columns.size()));
    for (int column = 1; column <= sheet.columnCount(); ++column)
        applyColumn(sheet, column, columns[column - 1]);
}

QStringList columnFields(const CellTable& sheet) {
    QStringList fields;
    for (int column = 1; column <= sheet.columnCount(); ++column)
        fields << sheet.columnRole(column).field;
    return fields;
}

void fillSheet(Sheet& sheet, const db::Recordset& records,
               const std::function<void(int row, const db::Row& record)>& complete) {
    fillSheet(sheet, std::vector<db::Row>(records.begin(), records.end()), complete);
}

void fillSheet(Sheet& sheet, const std::vector<db::Row>& records,
               const std::function<void(int row, const db::Row& record)>& complete) {
    std::vector<int> fields; // for each column, its place in a record or -1
    // Places are looked up once, in the first record, so all records must have their fields in the
    // same order. A field the query lacks gets -1 and leaves its cells empty.
    for (const QString& field : columnFields(sheet))
        fields.push_back(records.empty() ? -1 : records.front().columnIndex(field));

    // Read before the rows are cleared. With the cursor in row 7 and only 5 new records, it ends
    // in row 1, in the same column.
    const CellAddress cursor = sheet.activeCell();
    const Sheet::Batch batch(sheet);
    sheet.clearRows();
    for (const db::Row& record : records) {
        std::vector<CellValue> values;
        values.reserve(fields.size());
        for (const int field : fields)
            values.push_back(field < 0 ? CellValue() : CellValue(record[field]));
        const int row = sheet.appendRow(std::move(values));
        // Called once the row exists, so it can write to the row's cells by number.
        if (complete)
            complete(row, record);
    }
    sheet.setActiveCell(cursor.row <= sheet.rowCount() ? cursor.row : 1, cursor.column);
}
