// The pictures on the buttons of the print windows.
#pragma once

#include <QIcon>

enum class PrintIcon { Next, Previous, Zoom, Print, Setup, Close, Portrait, Landscape };

QIcon printIcon(PrintIcon icon);
