// Whether a control wants Korean or English typed into it. This is a hint, which the input method may follow.
#pragma once

class QWidget;

void SetHanMode(bool korean, QWidget* control);
// True for Korean.
bool GetHanEngMode(const QWidget* control);
