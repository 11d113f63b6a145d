/*
 * Turns a test's steps into key, mouse and input-method events and lets the event loop run around
 * them, so the next step finds focus and layout up to date. The receiver is looked up anew for
 * each key, so when an Enter or Tab moves the focus or opens a window, the characters after it go
 * there. Clicks go straight to the given widget instead.
 */
#include "support/drivers.h"

#include "support/printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An open popup, such as a menu, gets the keys ahead of the focused control, as in Qt's own
// routing. Without a focused control the active window gets them.
QWidget* keyReceiver() {
    settle();
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!receiver)
        throw std::runtime_error("No window has the keyboard");
    return receiver;
}

void sendComposition(const QString& composing, const QString& committed) {
    QInputMethodEvent event(composing, {});
    event.setCommitString(committed);
    QApplication::sendEvent(keyReceiver(), &event);
}

} // namespace

void settle() {
    QApplication::processEvents();
    QApplication::processEvents(); // what the first round posted
}

bool waitUntil(const std::function<bool()>& condition, int limitMs) {
    return QTest::qWaitFor(condition, limitMs);
}

QAction* findAction(const QWidget& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        // A disabled or hidden entry is skipped together with its whole submenu.
        if (!action->isEnabled() || !action->isVisible())
            continue;
        // An entry that opens a submenu is never returned itself, even if its text matches; only
        // what lies inside it can be.
        if (!action->menu() && action->text().contains(text))
            return action;
        if (QAction* inner = action->menu() ? findAction(*action->menu(), text) : nullptr)
            return inner;
    }
    return nullptr;
}

QString focusedName() {
    settle();
    for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        // Qt gives its own inner parts names with "qt_", such as the line edit in a spin box; the
        // search climbs on to the control around them.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName();
    }
    return {};
}

void press(QKeyCombination key) {
    QTest::keyClick(keyReceiver(), key.key(), key.keyboardModifiers());
    settle();
}

void type(const QString& text) {
    // Going by code points keeps a character that takes two QChars whole.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n') {
            press(Qt::Key_Return);
        } else if (character == '\t') {
            press(Qt::Key_Tab);
        } else if (character >= ' ' && character <= '~') {
            QTest::keyClick(keyReceiver(), char(character));
        } else {
            // "가" is first shown as composing text; the second event clears that and commits it,
            // so it stands in the field once.
            compose(QString::fromUcs4(&character, 1));
            sendComposition({}, QString::fromUcs4(&character, 1));
        }
    }
    settle();
}

void compose(const QString& syllable) {
    sendComposition(syllable, {});
}

void fill(QWidget& field, const QString& text) {
    EXPECT_TRUE(field.isVisible() && field.isEnabled()) << field.objectName() << " cannot be reached";
    settle();
    field.setFocus(Qt::TabFocusReason);
    press(Qt::CTRL | Qt::Key_A);
    // Ordinary characters replace the selection by themselves. An empty text types nothing, and a
    // leading Enter or Tab would leave the field with the old text still in it.
    if (text.isEmpty() || text.startsWith('\n') || text.startsWith('\t'))
        press(Qt::Key_Backspace);
    type(text);
}

void fill(const QWidget& window, const QString& name, const QString& text) {
    fill(control(window, name), text);
}

void click(QWidget& control) {
    settle();
    EXPECT_TRUE(control.isVisible()) << control.objectName() << " is hidden";
    // These take a click only on their mark and text, which may not reach the middle.
    const bool marked = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    QTest::mouseClick(&control, Qt::LeftButton, {}, marked ? QPoint(6, control.height() / 2) : control.rect().center());
    settle();
}

void click(const QWidget& window, const QString& name) {
    click(control(window, name));
}
