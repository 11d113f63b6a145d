// Works the program as a user does. Keys go to whichever control has the focus.
#pragma once

#include "platform/ui/window.h"

#include <QAction>
#include <QKeyCombination>
#include <QWidget>

#include <functional>
#include <stdexcept>

// Lets pending events run: activation, focus, layout.
void settle();

// Lets events run until the condition holds; false after the time limit.
bool waitUntil(const std::function<bool()>& condition, int limitMs = 5000);

// Loads and shows a window and gives it the keyboard.
template <class T>
T& openWindow() {
    T& window = ui::window<T>();
    window.open();
    settle();
    return window;
}

template <class Control = QWidget>
Control& control(const QWidget& window, const QString& name) {
    for (QObject* child : window.findChildren<QObject*>(name)) {
        if (auto* found = dynamic_cast<Control*>(child))
            return *found;
    }
    throw std::runtime_error("No such control of that kind: " + name.toStdString());
}

// The enabled, visible entry of a menu, menu bar or tool bar, or of its submenus, whose text holds `text`.
QAction* findAction(const QWidget& menu, const QString& text);

// The name of the focused control, or of the nearest named one around it.
QString focusedName();

void press(QKeyCombination key);
// "\n" is Enter and "\t" is Tab. Hangul is composed as by an input method, the last syllable left uncommitted only
// by compose().
void type(const QString& text);
void compose(const QString& syllable);

// Puts the focus on the field, selects its text and types over it.
void fill(QWidget& field, const QString& text);
void fill(const QWidget& window, const QString& name, const QString& text);

// Fails the test when the control is hidden.
void click(QWidget& control);
void click(const QWidget& window, const QString& name);
