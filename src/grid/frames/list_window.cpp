#include "grid/frames/list_window.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "common/windows.h"
#include "controls/form_style.h"
#include "core/codes.h"
#include "core/connection.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "grid/excel_export.h"
#include "grid/grid_menu.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"

#include <QBoxLayout>

namespace {

// The caption that the line starts with, if it does.
QLabel* leadingCaption(QLayoutItem* line) {
    while (line && line->layout())
        line = line->layout()->itemAt(0);
    return line ? qobject_cast<QLabel*>(line->widget()) : nullptr;
}

// So that the first fields of the bars start one under the other.
void alignLeadingCaptions(const QLayout* bars) {
    if (!qobject_cast<const QVBoxLayout*>(bars))
        return;
    QList<QLabel*> captions;
    int widest = 0;
    for (int line = 0; line < bars->count(); ++line) {
        if (QLabel* caption = leadingCaption(bars->itemAt(line))) {
            captions << caption;
            widest = std::max(widest, caption->sizeHint().width());
        }
    }
    for (QLabel* caption : captions)
        caption->setMinimumWidth(std::max(widest, caption->minimumWidth()));
}

} // namespace

ListWindow::ListWindow(const QString& name, const QString& title, QSize size, Kind kind, const QString& gridName)
    : Window(name, title, kind), spList(make<Sheet>(gridName)) {
    resize(size);
    CommonSpreadDesign(*spList);
}

void ListWindow::setList(const ui::Item& bars, const ui::Item& content) {
    m_bars = ui::card(bars);
    alignLeadingCaptions(bars.layout());
    m_bars->setObjectName("pnlTop");
    setBody(ui::Column{m_bars, ui::grow(content)});
    layout()->setContentsMargins(6, 6, 6, 6);
}

void ListWindow::onLoad() {
    InitFormStyle(this);
    addGridTools(*this, *spList);
    spList->setFocus();
}

SearchBar* ListWindow::makeSearchBar(std::vector<SearchKey> keys, int preselected) {
    auto* bar = make<SearchBar>("searchBar", std::move(keys), preselected);
    bindKey(Qt::Key_F3, [bar] { SafeSetFocus(bar->htName); });
    bindKey(Qt::SHIFT | Qt::Key_F3, [bar] { SafeSetFocus(bar->cmbFindKey); });
    bindKey(Qt::CTRL | Qt::Key_F3, [bar] { SafeSetFocus(bar->cmbFindOP); });
    ui::onKey(bar->htName, Qt::Key_Return, [this] { query(); });
    return bar;
}

QPushButton* ListWindow::makeKeyedButton(const QString& name, const QString& caption, Qt::Key key,
                                         std::function<void()> action) {
    QPushButton* button = makeButton(name, caption + ' ' + QKeySequence(key).toString(), std::move(action));
    bindKey(key, button);
    return button;
}

std::function<void()> ListWindow::thenFocusGrid(std::function<void()> action) {
    return [this, action = std::move(action)] {
        action();
        SafeSetFocus(spList);
    };
}

QPushButton* ListWindow::makeQueryButton() {
    return makeKeyedButton("btnQuery", "조회", Qt::Key_F5, [this] { query(); });
}

QPushButton* ListWindow::makeAddButton(std::function<void()> add) {
    return makeKeyedButton("btnRecAdd", "추가", Qt::Key_F2, thenFocusGrid(std::move(add)));
}

QPushButton* ListWindow::makeEditButton(std::function<void()> edit) {
    QPushButton* button = makeButton("btnRecEdit", "수정 &E", thenFocusGrid(std::move(edit)));
    on(spList, &Sheet::rowActivated, [button] { button->click(); });
    return button;
}

QPushButton* ListWindow::makeDeleteButton(std::function<void()> remove) {
    return makeKeyedButton("btnRecDel", "삭제", Qt::Key_F4, thenFocusGrid(std::move(remove)));
}

QPushButton* ListWindow::makePrintButton(std::function<GridReport()> report) {
    return makeKeyedButton("btnPrint", "인쇄", Qt::Key_F7, [this, report] { printList(*spList, report()); });
}

QPushButton* ListWindow::makeExcelButton() {
    return makeKeyedButton("btnExcel", "엑셀", Qt::Key_F8, [this] { ExportToExcelFile(*spList); });
}

QPushButton* ListWindow::makeHelpButton() {
    return makeButton("btnHelp", "도움말", [] { MsgInfo("도움말이 곧 업데이트 될 예정입니다."); });
}

void ListWindow::query() {
    Refresh_Sheet();
    if (spList->rowCount() > 0)
        SafeSetFocus(spList);
}

void ListWindow::fillList(const db::Sql& sql, const std::function<void(int, const db::Row&)>& complete) {
    try {
        const ui::WaitCursor hourglass;
        fillSheet(*spList, db::query(sql), complete);
    } catch (const Error& error) {
        spList->clearRows();
        showQueryFailure(error, sql);
    }
}

void ListWindow::fillList(const std::function<std::vector<db::Row>()>& read,
                          const std::function<void(int, const db::Row&)>& complete) {
    try {
        const ui::WaitCursor hourglass;
        fillSheet(*spList, read(), complete);
    } catch (const Error& error) {
        spList->clearRows();
        showQueryFailure(error, {});
    }
}

void ListWindow::noticeIfEmpty() {
    if (spList->rowCount() == 0 && isVisible())
        ShowFloatingNotice(phrase::nothingFound);
}

void ListWindow::syncRow(EditMode mode, std::vector<CellValue> values) {
    const int row = mode == EditMode::Add ? spList->appendRow() : spList->activeRow();
    spList->setRow(row, std::move(values));
    spList->setActiveRow(row);
}

std::optional<QString> ListWindow::activeCode(int column, const QString& purpose) {
    const QString code = spList->activeRow() > 0 ? spList->text(spList->activeRow(), column) : QString();
    if (!code.isEmpty())
        return code;
    MsgInfo("먼저 그리드에서 " + purpose + "할 자료를 선택하세요.");
    return std::nullopt;
}

std::optional<QString> ListWindow::codeToEdit(int column) {
    return activeCode(column, "수정");
}

std::optional<QString> ListWindow::codeToDelete(int column) {
    return activeCode(column, "삭제");
}

void ListWindow::showEditor(ui::Window& dialog) {
    ShowPopupBelow(dialog, m_bars);
    dialog.showModal(this);
}

bool ListWindow::deleteActiveRow(const Deletion& deletion) {
    const auto isInUse = [&](const Usage& usage) {
        return CheckInUseBeforeDelete(usage.table, deletion.column, deletion.code, usage.caption);
    };
    if (std::ranges::any_of(deletion.usages, isInUse) || !MsgYesNo(phrase::reallyDelete))
        return false;

    try {
        // Another PC may have begun to use the record while the question was on the screen.
        if (!deleteUnlessInUse(deletion.usages, deletion.column, deletion.code, deletion.remove)) {
            if (std::ranges::none_of(deletion.usages, isInUse))
                MsgWarn(notDeletedText);
            return false;
        }
    } catch (const Error& error) {
        MsgError(deletion.errorText, error);
        return false;
    }
    DeleteSpreadRow(*spList);
    return true;
}

void ListWindow::refuseDeletingSystemRecord() {
    MsgInfo("시스템의 기본자료이므로 삭제할 수 없습니다.\r\n현재자료를 수정후 사용하세요.");
}
