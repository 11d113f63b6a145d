/*
 * Fits a grid to touch screens by scaling its fonts, widths and heights, and moves its cursor by
 * buttons or keys. Both ways of moving set the active row relative to the present one.
 */
#include "grid/touch_list.h"

#include "controls/pos/pos_style.h"
#include "grid/design.h"
#include "platform/ui/theme.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace ui;

namespace {

constexpr double touchRowPoints = 33;

QPushButton* stepButton(Sheet& sheet, const QString& name, const QString& caption, int rows, double scale) {
    auto* button = styled(new QPushButton(caption), PosButton::Blue);
    button->setObjectName(name);
    button->setFont(textFont(13 * scale, true));
    button->setFixedSize(QSize(60, touchSize) * scale);
    button->setFocusPolicy(Qt::NoFocus);
    // Holding the button down sends clicked repeatedly, so the cursor keeps moving one step at a
    // time.
    button->setAutoRepeat(true);
    QObject::connect(button, &QPushButton::clicked, &sheet,
                     [&sheet, rows] { sheet.setActiveRow(sheet.activeRow() + rows); });
    return button;
}

} // namespace

void designTouchList(Sheet& sheet, const std::vector<GridColumn>& columns, QSize size) {
    setColumns(sheet, columns);
    PosSpreadDesign(sheet);
    // Widths and the header height are read back and multiplied, so this has to follow the two
    // design calls that set them up. Column 0 and row 0 are the headers. At a scale of 1.5 the
    // text gets 18 points and a row 49.5.
    const double scale = screenScale();
    for (int column = 0; column <= sheet.columnCount(); ++column)
        sheet.setColumnWidth(column, sheet.columnWidth(column) * scale);
    sheet.formatAll({.fontSize = 12 * scale});
    sheet.formatHeaders({.fontSize = 10 * scale});
    sheet.setDefaultRowHeight(touchRowPoints * scale);
    sheet.setRowHeight(0, sheet.rowHeight(0) * scale);
    sheet.setFixedSize(size);
}

Item rowStepButtons(Sheet& sheet, double scale) {
    return Row{stepButton(sheet, "btnUp", "▲", -1, scale), stepButton(sheet, "btnDown", "▼", 1, scale)}.spacing(4);
}

bool stepRow(Sheet& sheet, const QKeyEvent& key) {
    const int rows = key.key() == Qt::Key_Up         ? -1
                     : key.key() == Qt::Key_Down     ? 1
                     : key.key() == Qt::Key_PageUp   ? -sheet.rowsPerPage()
                     : key.key() == Qt::Key_PageDown ? sheet.rowsPerPage()
                                                     : 0;
    if (rows != 0)
        sheet.setActiveRow(sheet.activeRow() + rows);
    // Tells whether the key was one for moving, not whether the cursor found another row, so the
    // caller can pass other keys on.
    return rows != 0;
}
