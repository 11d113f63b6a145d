/*
 * Attaches key, focus and validation behaviour to controls from outside, without subclassing them.
 * Handlers run in event filters that belong to the watched object, while validators are plain
 * child objects that do nothing until mayLeaveFocus() looks for them. That function walks from the
 * focused part up towards the form and asks what it finds on the way. Text still being composed is
 * kept in one shared record, which trackComposition() fills and commitComposition() empties, so
 * that validators see the entry complete.
 */
#include "platform/ui/input.h"

#include "platform/ui/window.h"

#include <QApplication>
#include <QInputMethod>
#include <QPointer>
#include <QScopedValueRollback>

#include <memory>
#include <utility>

namespace ui {

namespace {

constexpr char skipsValidationProperty[] = "skipsValidation";

class EventHook : public QObject {
public:
    // The watched object becomes the parent, so the hook is deleted with it and nobody has to keep
    // a pointer. Qt asks the filter installed last first, so a later hook that returns true hides
    // the event from earlier ones.
    EventHook(QObject* object, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(object), m_type(type), m_handler(std::move(handler)) {
        object->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == m_type && m_handler(*event); }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent&)> m_handler;
};

class Validator : public QObject {
public:
    Validator(QWidget* control, std::function<bool()> isValid) : QObject(control), m_isValid(std::move(isValid)) {}

    // A validator that moves the focus on by itself is not asked again meanwhile.
    bool passes() {
        // Without this, a validator that moves the focus would lead back to itself and recurse;
        // the inner question is answered with yes, and the outer one still decides.
        if (m_asking)
            return true;
        const QScopedValueRollback asking(m_asking, true);
        return m_isValid();
    }

private:
    std::function<bool()> m_isValid;
    bool m_asking = false;
};

// The mark also counts when it sits on a container, so marking a button bar exempts each button in
// it. A null control gives false, so a move to nowhere in particular is validated.
bool skipsValidation(const QWidget* control) {
    for (; control; control = control->parentWidget()) {
        if (control->property(skipsValidationProperty).toBool())
            return true;
    }
    return false;
}

// A compound control hands its focus to one of its parts.
QWidget* focusedPart(QWidget* control) {
    // A proxy outside the control is not followed, because events there belong to another control.
    while (control->focusProxy() && control->isAncestorOf(control->focusProxy()))
        control = control->focusProxy();
    return control;
}

void moveFocus(bool forward) {
    if (Window* window = Window::of(QApplication::focusWidget()))
        window->focusNextPrevChild(forward);
}

// One record is enough, since only the focused control composes. The QPointer turns null when the
// control is deleted, while the text may remain.
struct Composition {
    QPointer<QWidget> control;
    QString text;
} composition;

} // namespace

QKeyCombination keyOf(const QKeyEvent& event) {
    const Qt::Key key = event.key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(event.key());
    return QKeyCombination(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), key);
}

bool isEnter(const QKeyEvent& event) {
    return keyOf(event).key() == Qt::Key_Return;
}

void onEvent(QObject* object, QEvent::Type type, std::function<bool(QEvent&)> handler) {
    new EventHook(object, type, std::move(handler));
}

void onKey(QWidget* control, std::function<bool(QKeyEvent&)> handler) {
    // The part is looked up now, so a focus proxy must be set before the handler is attached. The
    // cast holds because the hook passes on KeyPress events only.
    onEvent(focusedPart(control), QEvent::KeyPress,
            [handler = std::move(handler)](QEvent& event) { return handler(static_cast<QKeyEvent&>(event)); });
}

void onKey(QWidget* control, QKeyCombination key, std::function<void()> handler) {
    onKey(control, [key, handler = std::move(handler)](QKeyEvent& event) {
        // Modifiers must match exactly: a handler for F5 leaves Shift+F5 to the control. Ask for
        // Qt::Key_Return, as keyOf() never yields Qt::Key_Enter.
        if (keyOf(event) != key)
            return false;
        handler();
        return true;
    });
}

bool isFocusMove(const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

void onFocusIn(QWidget* control, std::function<void()> handler) {
    // The first control of a window gets the focus by the window's activation, and is entered all the same.
    auto entered = std::make_shared<bool>(false);
    // Cleared by real moves only. Switching to another program and back leaves it true, so the
    // return does not count as a new entry.
    onFocusOut(control, [entered] { *entered = false; });
    onEvent(focusedPart(control), QEvent::FocusIn, [entered, handler = std::move(handler)](QEvent& event) {
        // The exchange stands first so that the flag is set on every arrival, whatever the reason.
        if (!std::exchange(*entered, true) || isFocusMove(static_cast<QFocusEvent&>(event)))
            handler();
        return false;
    });
}

void onFocusOut(QWidget* control, std::function<void()> handler) {
    onEvent(focusedPart(control), QEvent::FocusOut, [handler = std::move(handler)](QEvent& event) {
        if (isFocusMove(static_cast<QFocusEvent&>(event)))
            handler();
        return false;
    });
}

// The validator hangs on the control itself, not on its focused part; the outward walk in
// mayLeaveFocus() still reaches it.
void onValidate(QWidget* control, std::function<bool()> isValid) {
    new Validator(control, std::move(isValid));
}

void skipValidation(QWidget* control) {
    control->setProperty(skipsValidationProperty, true);
}

bool mayLeaveFocus(const QWidget* form, const QWidget* target) {
    QWidget* focused = form->focusWidget();
    // A control that was disabled or hidden while it had the focus must not hold the user back.
    if (!focused || !focused->isEnabled() || !focused->isVisibleTo(form))
        return true;

    // Comes before the validators, which would otherwise judge a text that lacks its last
    // syllable.
    commitComposition();
    if (skipsValidation(target))
        return true;

    // From the focused part outwards, as far as the move leaves compound controls.
    for (QWidget* control = focused; control != form && !control->isAncestorOf(target);
         control = control->parentWidget()) {
        // With the focus moving between two parts of one compound control, only validators up to
        // that compound are asked, not its own. The child list is copied, so a validator may add
        // children without disturbing the loop.
        for (QObject* child : QObjectList(control->children())) {
            // Validator has no Q_OBJECT, so qobject_cast would not do here.
            auto* validator = dynamic_cast<Validator*>(child);
            if (validator && !validator->passes())
                return false;
        }
    }
    return true;
}

void focusNext() {
    moveFocus(true);
}

void focusPrevious() {
    moveFocus(false);
}

void commitComposition() {
    if (composition.text.isEmpty())
        return;
    // An input method that answers sends an event with an empty preedit text; once
    // trackComposition() has seen it, the text is empty and the fallback below is skipped.
    QGuiApplication::inputMethod()->commit();

    // Not every input method answers that request.
    if (composition.control && !composition.text.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(composition.text);
        QCoreApplication::sendEvent(composition.control, &commit);
        // Makes the input method forget the syllable, which it could otherwise enter a second
        // time.
        QGuiApplication::inputMethod()->reset();
    }
    composition = {};
}

// Each input method event replaces the record, and an empty preedit text ends the composition. A
// FocusOut of some other control leaves it alone.
void trackComposition(QWidget* control, const QEvent& event) {
    if (event.type() == QEvent::InputMethod)
        composition = {control, static_cast<const QInputMethodEvent&>(event).preeditString()};
    else if (event.type() == QEvent::FocusOut && control == composition.control)
        composition = {};
}

} // namespace ui
