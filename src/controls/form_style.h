// The look of a back-office window, in one call.
#pragma once

#include "platform/ui/window.h"

// Whether buttons get their pictures and grids their colours.
inline bool g_bSkin = true;

enum class WindowIcon { Program, Own };

// First thing in onLoad(): centres the window, gives it the program's icon, gives each button the picture that goes
// with its name (see pictures.cpp) and applies the telephone rule.
void InitFormStyle(ui::Window* window, WindowIcon icon = WindowIcon::Program);

// A shop that prints English receipts has no Korean telephone numbers: its telephone fields take plain numbers.
void applyTelephoneRule(QWidget* window);
