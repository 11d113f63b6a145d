// The one look of the program: colours, fonts and measures.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

class QPushButton;
class QWidget;

namespace ui {

namespace color {
constexpr QColor window{244, 246, 249};
constexpr QColor field{255, 255, 255};
constexpr QColor border{190, 199, 210};
constexpr QColor text{24, 30, 38};
constexpr QColor mutedText{104, 115, 130};
constexpr QColor accent{37, 110, 200};
constexpr QColor warning{204, 36, 36};
constexpr QColor caption{204, 226, 244};
constexpr QColor requiredCaption{0, 0, 255};
} // namespace color

constexpr int fieldHeight = 26;
constexpr int buttonHeight = 30;
constexpr int touchSize = 44;

// Only stored positions and sizes are in twips.
constexpr int twipsPerPixel = 15;

// 1 on the 1024 × 768 screen that everything is measured for, and more on a larger one.
double screenScale();

// Application does this when it is made.
void applyTheme();

// 굴림 and 굴림체. In the second a Hangul syllable is exactly twice as wide as a Latin letter.
QFont textFont(double points, bool bold = false);
QFont fixedFont(double points, bool bold = false);

// One of resources/icons/, by its file name without the ending: "save", "calendar".
QIcon picture(const QString& name);

// Gives the button that picture, and the button back.
QPushButton* pictured(QPushButton* button, const QString& name);

// Colours a field, button, label or panel; without `text` that colour stays.
void setColors(QWidget* widget, const QColor& background, const QColor& text = {});
void setTextColor(QWidget* widget, const QColor& text);
// The face of a button under the mouse, where a slightly darker one is not wanted.
void setHoverColor(QWidget* button, const QColor& color);

// A colour as settings store it: blue * 65536 + green * 256 + red.
QColor colorFromNumber(int number);
int colorNumber(const QColor& color);

// The top left corner nearest to that of `area` at which all of it is on its screen.
QPoint keptOnScreen(const QRect& area);

} // namespace ui
