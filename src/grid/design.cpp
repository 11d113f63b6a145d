/*
 * Gives grids their standard looks and offers short ways to format, lock and read their cells. The
 * list and POS designs both start from applySharedDesign(), which sets locking, selection, stripes
 * and rows, and then add their own sorting and colours. Later calls override earlier ones, so a
 * caller's own column formats belong after the design. By default a design also empties the grid.
 */
#include "grid/design.h"

#include "controls/form_style.h"
#include "platform/settings/store.h"
#include "platform/ui/theme.h"

namespace {

constexpr QColor defaultEvenRowColor(243, 249, 251);

void applySharedDesign(Sheet& sheet, const SpreadDesign& design) {
    if (design.locked) {
        // Without rowSelection the selection mode stays as it was.
        if (design.rowSelection)
            sheet.setSelectionMode(Sheet::Selection::Row);
        sheet.setAllowsBlocks(false);
        sheet.formatAll({.locked = true});
    } else {
        sheet.setSelectionMode(Sheet::Selection::Cell);
        sheet.setAllowsBlocks(true);
        sheet.formatAll({.locked = false});
        sheet.setAlwaysEditing(true);
    }
    if (design.striped)
        sheet.setStripes(GetOddRowColor(), GetEvenRowColor());
    if (design.clearRows) {
        sheet.clearRows();
        if (sheet.showsRowHeaders())
            sheet.setCaption(0, "No");
    }
}

} // namespace

void CommonSpreadDesign(Sheet& sheet, const SpreadDesign& design) {
    applySharedDesign(sheet, design);
    // Sorting is only switched on here: with sortable false, a grid that could already be sorted
    // stays so.
    if (design.sortable)
        sheet.setSortable(true);
    if (g_bSkin)
        sheet.formatHeaders({.back = QColor(204, 226, 244), .fore = Qt::black});
    sheet.setColors({.selectionBack = QColor(254, 254, 186)});
}

void SimpleSpreadDesign(Sheet& sheet, int editableColumn, bool sortable, bool striped) {
    CommonSpreadDesign(sheet, {.sortable = sortable, .rowSelection = false, .striped = striped});
    // The common design has just locked every cell and switched blocks off, so this column, the
    // blocks and the selection colours have to be set after it.
    sheet.formatColumn(editableColumn, {.locked = false});
    sheet.setAllowsBlocks(true);
    sheet.setColors({.selectionBack = QColor(0, 80, 250), .selectionFore = Qt::white});
}

void PosSpreadDesign(Sheet& sheet, const SpreadDesign& design, bool posFont) {
    applySharedDesign(sheet, design);
    if (design.locked)
        sheet.setShowsScrollBars(false);
    sheet.setSortable(false);
    if (g_bSkin)
        sheet.formatHeaders({.back = QColor(85, 170, 255), .fore = Qt::white, .bold = true});
    sheet.setColors({.selectionBack = QColor(102, 187, 255)});
    if (posFont)
        PosSpreadFontSize(sheet);
}

void PosSpreadFontSize(Sheet& sheet) {
    sheet.formatAll({.fontSize = 12});
    sheet.setDefaultRowHeight(20);
    sheet.formatHeaders({.fontSize = 10});
    // Row 0 is the caption row, which the default row height above is not meant to decide.
    sheet.setRowHeight(0, 22);
}

QString GetSpreadText(const Sheet& sheet, int column, std::optional<int> row) {
    // An empty grid has no active row to read, so the text is empty. A row that is given is read
    // without this check.
    if (!row && sheet.rowCount() == 0)
        return {};
    return sheet.text(row.value_or(sheet.activeRow()), column);
}

void SetColNumber(CellTable& sheet, int column, int decimals, const NumberLook& look) {
    CellFormat format{.type = CellType::Number, .decimals = decimals, .separators = true};
    // When not wanted, the property is left unset rather than set to false, and so is the
    // alignment below.
    if (look.redNegatives)
        format.redNegatives = true;
    if (look.centred)
        format.alignment = Qt::AlignHCenter;
    if (look.row)
        sheet.formatCell(*look.row, column, format);
    else
        sheet.formatColumn(column, format);
}

void SetColCurrency(CellTable& sheet, int column) {
    // Whole numbers with separators, and negatives not made red.
    SetColNumber(sheet, column, 0, {.redNegatives = false});
}

void SetColInteger(CellTable& sheet, int column) {
    sheet.formatColumn(column, {.type = CellType::Number, .decimals = 0});
}

void SetColLock(CellTable& sheet, int column, bool colored, bool locked) {
    sheet.formatColumn(column, {.locked = locked});
    // Unlocking with `colored` paints the column white, whatever colour it had before.
    if (colored)
        sheet.formatColumn(column, {.back = locked ? GetLockedCellColor() : QColor(Qt::white)});
}

void SetRowLock(CellTable& sheet, int row, bool colored, bool locked) {
    sheet.formatRow(row, {.locked = locked});
    // Only locking paints the row; unlocking leaves its background alone.
    if (colored && locked)
        sheet.formatRow(row, {.back = GetLockedCellColor()});
}

void SetBlockBackColor(CellTable& sheet, const CellRange& block, const QColor& color) {
    sheet.formatBlock(block, {.back = color});
}

QColor GetOddRowColor() {
    return Qt::white;
}

QColor GetEvenRowColor() {
    const int number = settings::shared().readInt("Config", "그리드짝수줄배경색");
    // A stored 0 counts as no choice and gives the default colour.
    return number == 0 ? defaultEvenRowColor : ui::colorFromNumber(number);
}

QColor GetLockedCellColor() {
    return {225, 225, 225};
}
