#include "common/focus.h"

#include "common/messages.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

bool moveFocusBy(const QKeyEvent& event, Qt::Key forward, Qt::Key back) {
    if (ui::isEnter(event) || event.key() == forward)
        ui::focusNext();
    else if (event.key() == back)
        ui::focusPrevious();
    else
        return false;
    return true;
}

void showRequiredBox(const QString& text) {
    MsgInfo(text, "필수입력");
}

bool refuse(QWidget* field, const QString& caption, void (*tell)(const QString& text)) {
    tell(caption.isEmpty() ? "필수 입력사항을 입력하지 않았습니다." : '[' + caption + "]은(는) 필수 입력 사항입니다.");
    SafeSetFocus(field);
    return true;
}

} // namespace

bool CanFocus(const QWidget* control) {
    // The frame around a child of the main window is hidden until that child opens, and again once it has closed.
    const ui::Window* form = ui::Window::of(control);
    return control->isVisibleTo(form && form->isLoaded() ? form : control->window()) && control->isEnabled();
}

void SafeSetFocus(QWidget* control) {
    if (CanFocus(control))
        control->setFocus();
}

void moveOnFrom(const QWidget* field) {
    ui::Window* window = ui::Window::of(field);
    if (window && window->isLoaded() && window->window()->focusWidget() == field)
        window->focusNextPrevChild(true);
}

void SelectAllOnFocus(QLineEdit* field) {
    ui::onFocusIn(field, [field] { field->selectAll(); });
    // The click that brings the focus goes on to place the caret.
    ui::onEvent(field, QEvent::FocusIn, [field](QEvent& event) {
        if (static_cast<QFocusEvent&>(event).reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
        return false;
    });
}

bool EnterToTab(const QKeyEvent& key) {
    return moveFocusBy(key, Qt::Key_Down, Qt::Key_Up);
}

bool SendTabKey(const QKeyEvent& key) {
    return moveFocusBy(key, Qt::Key_Right, Qt::Key_Left);
}

bool CheckRequired(QLineEdit* field, const QString& caption, ZeroIs zero) {
    return refuseEmpty(field, caption, zero, showRequiredBox);
}

bool CheckRequired(QComboBox* field, const QString& caption) {
    return field->currentText().isEmpty() && refuse(field, caption, showRequiredBox);
}

bool refuseEmpty(QLineEdit* field, const QString& caption, ZeroIs zero, void (*tell)(const QString& text)) {
    ui::commitComposition();
    const QString entry = field->text();
    const bool empty = entry.isEmpty() || (zero == ZeroIs::Empty && text::parseNumber(entry) == 0.0);
    return empty && refuse(field, caption, tell);
}

void demandEntry(QWidget* field, const QString& caption) {
    refuse(field, caption, showRequiredBox);
}
