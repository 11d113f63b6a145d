// Private to the theme: the style that paints Qt's controls.
#pragma once

class QStyle;

namespace ui {

// The property of a button that holds its colour under the mouse.
constexpr char hoverColorProperty[] = "hoverColor";

QStyle* makeFlatStyle();

} // namespace ui
