// Keys, focus and validation of single controls.
#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace ui {

// The key with its modifiers, the numeric pad not told apart: both Enter keys are Qt::Key_Return.
QKeyCombination keyOf(const QKeyEvent& event);
bool isEnter(const QKeyEvent& event);

// Calls `handler` for each event of that type before the object sees it; true swallows the event.
void onEvent(QObject* object, QEvent::Type type, std::function<bool(QEvent&)> handler);
void onKey(QWidget* control, std::function<bool(QKeyEvent&)> handler);
// Takes that one key from the control.
void onKey(QWidget* control, QKeyCombination key, std::function<void()> handler);

// Whether a focus event is a move between controls, and not a menu, a message box or another window coming or going.
bool isFocusMove(const QFocusEvent& event);
void onFocusIn(QWidget* control, std::function<void()> handler);
void onFocusOut(QWidget* control, std::function<void()> handler);

// Asks `isValid` before the user leaves the control, by key, click or shortcut. False cancels the move and the click
// that caused it. Moves made by code are not checked. A control may have several; they are asked in order.
void onValidate(QWidget* control, std::function<bool()> isValid);

// Lets the user reach this control, such as a close button, while another one holds an invalid entry.
void skipValidation(QWidget* control);

// Ends the composition in the focused control of `form` and asks its validators whether the user may go on to
// `target`, or anywhere when that is null.
bool mayLeaveFocus(const QWidget* form, const QWidget* target = nullptr);

// What Tab and Shift+Tab do, validation included.
void focusNext();
void focusPrevious();

// Enters the Hangul syllable that is still being composed.
void commitComposition();

// For Application, which sees every event.
void trackComposition(QWidget* control, const QEvent& event);

} // namespace ui
