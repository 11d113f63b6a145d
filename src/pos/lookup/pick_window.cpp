#include "pos/lookup/pick_window.h"

#include "grid/design.h"
#include "grid/find_result.h"
#include "platform/ui/input.h"

using namespace ui;

namespace {

constexpr QSize listSize{800, 428};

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
