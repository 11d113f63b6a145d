#include "masterdata/pick_from_list.h"

#include "common/messages.h"
#include "common/windows.h"

#include <QMdiArea>

void showUnderToolBar(ui::Window& window) {
    const QWidget* area = ui::mdiArea();
    ShowPopupBelow(window, area && area->isVisible() ? area : nullptr, Across::Centre, Down::Top);
    window.showModal();
}

bool settlePick(ui::Window& list, const QString& title, const QString& word, int found, OfferNew offer) {
    if (found > 1 || word.isEmpty())
        showUnderToolBar(list);
    list.close();

    if (found > 0)
        return false;
    if (offer == OfferNew::Yes)
        return !word.isEmpty();
    const QString miss = word.isEmpty() ? "등록된 %1이(가) 없습니다." : "검색한 %1이(가) 등록되어 있지 않습니다.";
    MsgInfo(miss.arg(title), title + " 검색");
    return false;
}
