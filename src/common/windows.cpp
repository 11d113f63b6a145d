#include "common/windows.h"

#include "platform/system/error.h"
#include "platform/ui/prompts.h"
#include "platform/ui/theme.h"

#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QStyle>

namespace {

// The true height of a title bar is known only once the window is on the screen.
QSize outerSize(const QWidget& window) {
    if (window.frameSize() != window.size() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return window.frameSize();
    return window.size() + QSize(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

bool isNamed(const ui::Window* window, const QString& name) {
    return window->objectName().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

void ShowPopupBelow(QWidget& popup, const QWidget* anchor, Across across, Down down, QPoint offset) {
    if (!popup.testAttribute(Qt::WA_Resized))
        popup.adjustSize();

    const QRect target =
        anchor ? QRect(anchor->mapToGlobal(QPoint()), anchor->size()) : popup.screen()->availableGeometry();
    QRect area({}, outerSize(popup));
    area.moveCenter(target.center());
    if (anchor) {
        if (across == Across::Left)
            area.moveLeft(target.left());
        else if (across == Across::Right)
            area.moveRight(target.right());

        if (down == Down::Below)
            area.moveTop(target.bottom() + 1);
        else if (down == Down::Above)
            area.moveBottom(target.top() - 1);
        else if (down == Down::Top)
            area.moveTop(target.top());
    }
    popup.move(ui::keptOnScreen(area.translated(offset)));
}

void FormFocus(ui::Window& window) {
    trap("FormFocus of Module modFrmCtrl - " + window.objectName(), [&] { window.open(); });
}

bool IsFormLoaded(const QString& name) {
    return std::ranges::any_of(ui::loadedWindows(), [&](const ui::Window* window) { return isNamed(window, name); });
}

void UnloadOtherForms(const QString& keptName) {
    for (ui::Window* window : ui::loadedWindows()) {
        if (window->isLoaded() && !isNamed(window, keptName))
            window->closeForAnotherAction();
    }
}

void LimitFormMinSize(QWidget& window, QSize minimum) {
    window.setMinimumSize(minimum.expandedTo(window.minimumSizeHint()));
}

void MakeToolTip(QWidget* control) {
    control->setToolTip(control->objectName());
}

int ShowPopupMenu(QWidget* owner, const QList<PopupItem>& items) {
    QMenu menu(owner);
    for (const PopupItem& item : items) {
        QAction* action = item.caption.isEmpty() ? menu.addSeparator() : menu.addAction(item.caption);
        action->setData(item.command);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = ui::prompts().menu(menu, QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}
