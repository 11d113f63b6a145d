#include "common/input_mode.h"

#include <QWidget>

void SetHanMode(bool korean, QWidget* control) {
    control->setInputMethodHints(control->inputMethodHints().setFlag(Qt::ImhPreferLatin, !korean));
}

bool GetHanEngMode(const QWidget* control) {
    return !(control->inputMethodHints() & (Qt::ImhPreferLatin | Qt::ImhLatinOnly | Qt::ImhDigitsOnly));
}
