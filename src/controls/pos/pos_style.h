// The look of the touch screens: large fonts, coloured buttons, and controls that a finger can hit.
#pragma once

#include "common/focus.h"

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pos_color {
constexpr QColor frame{28, 76, 132};
constexpr QColor background{234, 243, 249};
} // namespace pos_color

enum class PosButton { Standard, Grey, Pink, Blue };

// Small, Medium and Large are 12, 14 and 20 points. Alert is red, and Caption the tinted one beside a field.
enum class PosLabel { Small, Medium, Large, Alert, Caption };

// Each styles the control and gives it back.
QPushButton* styled(QPushButton* button, PosButton style);
QLabel* styled(QLabel* label, PosLabel style);

// Styles every control in the window that has no font or colours of its own yet, and applies the telephone rule.
// PosWindow::setBody() calls it; call it again for controls that are added later.
void InitPosForm(QWidget* window);

// CheckRequired() with the touch screens' message box.
bool CheckRequiredInput(QLineEdit* field, const QString& caption = {}, ZeroIs zero = ZeroIs::Value);
