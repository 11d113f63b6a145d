// Moving the focus between fields, and refusing a required field that is empty.
#pragma once

#include <QString>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

// Visible and enabled. A window that is not on the screen yet counts as visible.
bool CanFocus(const QWidget* control);
// Does nothing unless the control can take the focus.
void SafeSetFocus(QWidget* control);

// What Tab does, unless the focus has meanwhile left the field. It works even straight after a modal window, when the
// field's own window is not active again yet.
void moveOnFrom(const QWidget* field);

// From now on the field's whole text is selected whenever it is entered, so that typing replaces it.
void SelectAllOnFocus(QLineEdit* field);

// Key handlers, true when they moved on: ui::onKey(chkHidden, EnterToTab). The program's own fields need neither.
// Enter and Down go to the next field, Up to the previous one.
bool EnterToTab(const QKeyEvent& key);
// For lists, where Up and Down choose: Enter and Right go to the next field, Left to the previous one.
bool SendTabKey(const QKeyEvent& key);

enum class ZeroIs { Value, Empty };

// True when the field is empty: the user has then been told, and the field has the focus.
bool CheckRequired(QLineEdit* field, const QString& caption = {}, ZeroIs zero = ZeroIs::Value);
bool CheckRequired(QComboBox* field, const QString& caption = {});

// The same with another kind of message box.
bool refuseEmpty(QLineEdit* field, const QString& caption, ZeroIs zero, void (*tell)(const QString& text));
// The message and the focus alone, for a field that judges its own emptiness.
void demandEntry(QWidget* field, const QString& caption);
