/*
 * Searches a grid for text and moves its cursor to the match. ShowFindInSpread() hands over the
 * grid and the column limits before the window opens, and findNext() works on these. The search
 * terms outlive the window: closing stores them in lastSearch, and the constructor reads them
 * back.
 */
#include "grid/find_window.h"

#include "common/messages.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

namespace {

GridSearch lastSearch;

QLabel* captionFor(QWidget* field, const QString& text) {
    QLabel* label = ui::caption(text);
    label->setBuddy(field);
    return label;
}

} // namespace

void ShowFindInSpread(Sheet& sheet, const ColumnLimits& limits) {
    auto& window = ui::window<FrmFindInSpread>();
    window.SetFormInit(sheet, limits);
    window.showModal(&sheet);
}

FrmFindInSpread::FrmFindInSpread() : Window("FrmFindInSpread", "찾기") {
    txtFindWd->setMinimumWidth(260);
    txtFindWd->setText(lastSearch.text);
    cboFindDir->addItems({"행(가로방향)", "열(세로방향)"});
    // The index is cast to and from GridSearch::Direction, so the entries above must stand in the
    // order of its values.
    cboFindDir->setCurrentIndex(static_cast<int>(lastSearch.direction));
    chkSameAll->setChecked(lastSearch.wholeCell);
    setBody(ui::Column{
        ui::Form{{captionFor(txtFindWd, "찾을 내용(&F):"), txtFindWd},
                 {captionFor(cboFindDir, "검색 방향(&D):"), ui::Row{ui::grow(cboFindDir), chkSameAll}}},
        ui::ButtonRow{ui::pictured(cmdFind, "search"), ui::pictured(cmdClose, "close")},
    });

    ui::onFocusIn(txtFindWd, [this] { txtFindWd->selectAll(); });
    ui::onKey(txtFindWd, Qt::Key_Return, [this] { findNext(); });
    bindKey(Qt::Key_Escape, cmdClose);
    txtFindWd->selectAll();
}

void FrmFindInSpread::SetFormInit(Sheet& sheet, const ColumnLimits& limits) {
    m_sheet = &sheet;
    m_limits = limits;
}

void FrmFindInSpread::onClose() {
    lastSearch = search();
}

GridSearch FrmFindInSpread::search() const {
    return {txtFindWd->text(), static_cast<GridSearch::Direction>(cboFindDir->currentIndex()), chkSameAll->isChecked()};
}

void FrmFindInSpread::findNext() {
    if (!m_sheet)
        return;
    // The search starts from the active cell, and a match becomes the active cell, so pressing the
    // button again goes on from there. Without a match the cursor stays.
    const std::optional<CellAddress> found = findNextCell(*m_sheet, m_sheet->activeCell(), search(), m_limits);
    if (!found) {
        MsgInfo("일치하는 데이터가 없습니다.", "검색실패");
        return;
    }
    m_sheet->setActiveCell(found->row, found->column);
    m_sheet->setTopRow(found->row);
}
