// Placing, showing and closing windows, and the context menu.
#pragma once

#include "platform/ui/window.h"

#include <QList>
#include <QPoint>
#include <QString>

// Which edges of the pop-up and its anchor meet.
enum class Across { Left, Right, Centre };
enum class Down { Below, Above, Centre, Top };

// Places the pop-up, wholly on the screen, without showing it. Without an anchor it goes to the screen's centre.
void ShowPopupBelow(QWidget& popup, const QWidget* anchor, Across across = Across::Centre, Down down = Down::Below,
                    QPoint offset = {});

// Over the main window when the owner is one of its children.
inline void ShowModal(ui::Window& window, QWidget* owner) {
    window.showModal(owner);
}

// Brings a window of the back office to the front.
void FormFocus(ui::Window& window);

// Whether a window of that name, in any letter case, is loaded; it need not be shown.
bool IsFormLoaded(const QString& name);

// An open window is closed first, so that it starts afresh.
template <class T>
T& reloaded() {
    if (T* open = ui::loaded<T>())
        open->closeForAnotherAction();
    return ui::window<T>();
}

// Closes every loaded window, hidden ones too, but the one of that name, as a step of another action. Each may
// refuse.
void UnloadOtherForms(const QString& keptName);

// A list window is never made smaller than this.
void LimitFormMinSize(QWidget& window, QSize minimum = {309, 333});

// For developers: the control's name becomes its tool tip.
void MakeToolTip(QWidget* control);

// An item without a caption is a separator.
struct PopupItem {
    int command = 0;
    QString caption;
    bool checked = false;
    bool enabled = true;
};

// Shows the menu at the mouse pointer. Gives the chosen command, or 0 when it was dismissed.
int ShowPopupMenu(QWidget* owner, const QList<PopupItem>& items);
