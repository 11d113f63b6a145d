// Enlarges a window that has been laid out for a smaller screen.
#pragma once

class QWidget;

namespace ui {

// Multiplies the fonts, size limits, margins and gaps of everything in the window. What a grid shows stays as it is.
void magnify(QWidget& window, double factor);

} // namespace ui
