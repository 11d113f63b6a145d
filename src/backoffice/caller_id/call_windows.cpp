/*
 * Shows the waiting and the received calls in two windows, whose lists are views on the shared
 * models standbyCalls and receivedCalls. Deleting in the waiting window therefore changes the
 * model itself. That window also stores its position in the settings when it closes and takes it
 * up again when it loads.
 */
#include "backoffice/caller_id/call_windows.h"

#include "common/desktop.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "common/text_files.h"
#include "controls/form_style.h"
#include "core/calls.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

constexpr char section[] = "환경설정";
constexpr char leftKey[] = "발신번호대기창x";
constexpr char topKey[] = "발신번호대기창y";

QString helpPath() {
    return sys::programPath("doc/발신번호안내.txt");
}

void openHelp() {
    if (FileExists(helpPath()))
        OpenWithShell(helpPath());
    else
        MsgInfo("도움말 파일을 찾을 수 없습니다.\r\n" + helpPath());
}

// The view does not own the model, so it can go while the calls stay. Editing is switched off
// because a QStringListModel accepts edits, and a double click could otherwise change a call.
QListView* showing(QStringListModel& calls, QListView* list) {
    list->setModel(&calls);
    list->setEditTriggers(QListView::NoEditTriggers);
    list->setSelectionMode(QListView::ExtendedSelection);
    return list;
}

} // namespace

FrmSeeIDStanbyList::FrmSeeIDStanbyList() : Window("FrmSeeIDStanbyList", "수신전화 처리대기") {
    List1->setMinimumWidth(320);
    on(cmdHelp, &QPushButton::clicked, openHelp);
    bindKey(Qt::Key_Escape, [this] { close(); });
    setBody(Column{
        showing(standbyCalls(), List1),
        Row{makeButton("btnAllList", "전체수신List", [] { ui::window<FrmSeeidList>().open(); }), cmdHelp, Stretch{},
            makeButton("btnDel", "삭제(&E)", [this] { removeSelected(); }),
            pictured(makeButton("btnAllDel", "전체삭제(&A)", [] { standbyCalls().setStringList({}); }), "delete")},
    });
}

void FrmSeeIDStanbyList::onLoad() {
    InitFormStyle(this);
    cmdHelp->setVisible(FileExists(helpPath()));
    // Positions are stored in twips and divided down to pixels. A missing value reads as -1, and
    // the window is then not moved.
    const QPoint twips(settings::own().readInt(section, leftKey, -1), settings::own().readInt(section, topKey, -1));
    if (twips.x() > 0 && twips.y() > 0)
        move(keptOnScreen({twips / twipsPerPixel, sizeHint()}));
}

void FrmSeeIDStanbyList::onClose() {
    // The same test as in onLoad: a window closed at the left edge, with x at 0, leaves the
    // position stored earlier.
    if (x() > 0 && y() > 0 && !isMinimized()) {
        rememberSetting(settings::own(), section, leftKey, x() * twipsPerPixel);
        rememberSetting(settings::own(), section, topKey, y() * twipsPerPixel);
    }
}

void FrmSeeIDStanbyList::removeSelected() {
    if (!List1->selectionModel()->hasSelection())
        return MsgInfo("삭제할 항목을 선택해 주세요.");
    QModelIndexList selected = List1->selectionModel()->selectedRows();
    // Rows are removed from the bottom up, because each removal shifts the rows below it. With
    // rows 1 and 3 selected, 3 goes first and 1 still means the same call; the other way round,
    // the old row 4 would go instead of 3.
    std::ranges::sort(selected, std::greater(), &QModelIndex::row);
    for (const QModelIndex& entry : selected)
        standbyCalls().removeRow(entry.row());
}

FrmSeeidList::FrmSeeidList() : Window("FrmSeeidList", "수신번호 내역", Kind::Sizable) {
    bindKey(Qt::Key_Escape, [this] { close(); });
    setBody(showing(receivedCalls(), make<QListView>("txtMsg")));
    resize(360, 400);
}
