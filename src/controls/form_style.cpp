#include "controls/form_style.h"

#include "common/environment.h"
#include "common/windows.h"
#include "controls/pictures.h"
#include "controls/text_box.h"
#include "core/options.h"
#include "platform/ui/input.h"

#include <QPushButton>

#include <algorithm>

namespace {

void centre(ui::Window* window) {
    if (QWidget* frame = window->frame(); frame != window) {
        frame->move(std::max(0, (frame->parentWidget()->width() - frame->width()) / 2), 0);
        return;
    }
    // Only when it is shown is it known that neither its opener nor a saved position has placed it.
    ui::onEvent(window, QEvent::Show, [window](QEvent&) {
        if (window->isWindow() && !window->testAttribute(Qt::WA_Moved) && !window->isMaximized() &&
            !window->isFullScreen()) {
            ShowPopupBelow(*window, nullptr);
            window->placeDesigned(window->pos());
        }
        return false;
    });
}

} // namespace

void InitFormStyle(ui::Window* window, WindowIcon icon) {
    centre(window);
    if (icon == WindowIcon::Program)
        window->frame()->setWindowIcon(programIcon());
    if (!g_bSkin)
        return;

    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (const QIcon picture = buttonPicture(button->objectName()); !picture.isNull())
            button->setIcon(picture);
    }
    applyTelephoneRule(window);
    if (g_bInIDE)
        std::ranges::for_each(window->findChildren<QWidget*>(), MakeToolTip);
}

void applyTelephoneRule(QWidget* window) {
    QList<HCText*> fields = window->findChildren<HCText*>();
    fields.removeIf([](const HCText* field) { return field->AcceptType() != InputType::Telephone; });
    if (fields.isEmpty() || GetOption("영문영수증", "0") != "1")
        return;
    for (HCText* field : fields)
        field->setAcceptType(InputType::Number);
}
