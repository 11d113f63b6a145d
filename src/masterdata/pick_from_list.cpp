/*
 * Shows a lookup window and words the message for a search without result: an empty word means
 * that nothing is registered, another word that nothing matches.
 */
#include "masterdata/pick_from_list.h"

#include "common/messages.h"
#include "common/windows.h"

#include <QMdiArea>

void showUnderToolBar(ui::Window& window) {
    const QWidget* area = ui::mdiArea();
    ShowPopupBelow(window, area && area->isVisible() ? area : nullptr, Across::Centre, Down::Top);
    window.showModal();
}

void showNothingFound(const QString& title, const QString& word) {
    const QString text = word.isEmpty() ? "등록된 %1이(가) 없습니다." : "검색한 %1이(가) 등록되어 있지 않습니다.";
    MsgInfo(text.arg(title), title + " 검색");
}
