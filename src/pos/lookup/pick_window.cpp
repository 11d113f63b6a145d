#include "pos/lookup/pick_window.h"

#include "grid/design.h"
#include "grid/find_result.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

constexpr QSize listSize{800, 428};
constexpr double touchRowPoints = 33;

QPushButton* stepButton(Sheet& sheet, const QString& name, const QString& caption, int rows, double scale) {
    auto* button = styled(new QPushButton(caption), PosButton::Blue);
    button->setObjectName(name);
    button->setFont(textFont(13 * scale, true));
    button->setFixedSize(QSize(60, touchSize) * scale);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    QObject::connect(button, &QPushButton::clicked, &sheet,
                     [&sheet, rows] { sheet.setActiveRow(sheet.activeRow() + rows); });
    return button;
}

} // namespace

PosPickWindow::PosPickWindow(const QString& name, const QString& title, int codeColumn, int nameColumn)
    : PosWindow(name, title), ColCode(codeColumn), ColName(nameColumn) {
    on(spList, &Sheet::rowActivated, [this] { pick(); });
}

void PosPickWindow::layOut(const std::vector<GridColumn>& columns, const Item& top, const Item& extras) {
    designTouchList(*spList, columns, listSize);

    QPushButton* ok = makeButton("btnOK", "선택(&O)", [this] { pick(); });
    setBody(Column{top, spList,
                   Row{rowStepButtons(*spList), extras, Stretch{}, sized(ok, 120), sized(makeCloseButton(), 120)}}
                .spacing(8));
}

void PosPickWindow::pick() {
    if (spList->rowCount() == 0)
        return;
    g_sFindName = GetSpreadText(*spList, ColName);
    g_vntFindCode = GetSpreadText(*spList, ColCode);
    close();
}

void designTouchList(Sheet& sheet, const std::vector<GridColumn>& columns, QSize size) {
    setColumns(sheet, columns);
    PosSpreadDesign(sheet);
    sheet.setDefaultRowHeight(touchRowPoints);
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
    return rows != 0;
}
