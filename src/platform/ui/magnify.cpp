/*
 * Scales a finished window in place by walking its object tree from the leaves up to the window.
 * Sizes are multiplied where they stand, so a second call enlarges the window again.
 */
#include "platform/ui/magnify.h"

#include <QAbstractButton>
#include <QLayout>
#include <QWidget>

namespace ui {

namespace {

int magnifiedLimit(int pixels, double factor) {
    // QWIDGETSIZE_MAX means that there is no limit, and has to stay exactly that.
    return pixels == QWIDGETSIZE_MAX ? pixels : qRound(pixels * factor);
}

void magnifyFont(QWidget& control, double factor) {
    QFont font = control.font();
    font.setPointSizeF(font.pointSizeF() * factor);
    control.setFont(font);
}

void magnifyControl(QWidget& control, double factor) {
    if (control.testAttribute(Qt::WA_SetFont)) // the others inherit theirs
        magnifyFont(control, factor);
    const QSize least = control.minimumSize();
    // The maximum goes first, so that on enlarging the minimum never exceeds it: a fixed width of
    // 100 at factor 1.5 becomes 100 to 150, then 150 to 150.
    control.setMaximumSize(magnifiedLimit(control.maximumWidth(), factor),
                           magnifiedLimit(control.maximumHeight(), factor));
    control.setMinimumSize(least * factor);
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setIconSize(button->iconSize() * factor);
}

void magnifyLayout(QLayout& layout, double factor) {
    layout.setContentsMargins(layout.contentsMargins() * factor);
    if (layout.spacing() > 0)
        layout.setSpacing(qRound(layout.spacing() * factor));
    for (int i = 0; i < layout.count(); ++i) {
        if (QSpacerItem* room = layout.itemAt(i)->spacerItem()) {
            const QSize size = room->sizeHint() * factor;
            const QSizePolicy policy = room->sizePolicy();
            // The policies are passed along because changeSize() would otherwise reset them to
            // Minimum, and a stretching spacer would stop stretching.
            room->changeSize(size.width(), size.height(), policy.horizontalPolicy(), policy.verticalPolicy());
        }
    }
}

// Inner ones first: a layout without a spacing of its own reports that of the layout around it.
void magnifyChildren(const QObject& parent, double factor) {
    for (QObject* child : parent.children()) {
        magnifyChildren(*child, factor);
        if (auto* control = qobject_cast<QWidget*>(child))
            magnifyControl(*control, factor);
        else if (auto* layout = qobject_cast<QLayout*>(child))
            magnifyLayout(*layout, factor);
    }
}

} // namespace

void magnify(QWidget& window, double factor) {
    if (factor == 1)
        return;
    magnifyChildren(window, factor);
    // The window's font comes last. A bold label that inherits its 10 points would otherwise read
    // 15 from the window at factor 1.5 and be multiplied again to 22.5.
    magnifyFont(window, factor);
}

} // namespace ui
