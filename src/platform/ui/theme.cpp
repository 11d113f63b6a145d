/*
 * Sets the look of the whole application once and offers helpers for the exceptions. applyTheme()
 * installs style, palette and font. Colour changes to a single widget edit a copy of its palette
 * and leave the disabled group alone. Icons come from one table shared by the process, and the
 * remaining functions convert stored colours and fit sizes and positions to the screen.
 */
#include "platform/ui/theme.h"

#include "platform/ui/flat_style.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QScreen>

// A static library's resources are linked only when something names them, and that outside any namespace.
static void loadPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace ui {

namespace {

constexpr char textFamily[] = "NanumGothic";
constexpr char fixedFamily[] = "NanumGothicCoding";
constexpr double standardPoints = 10;

QPalette standardPalette() {
    QPalette palette(color::field, color::window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group, setColor() writes to all groups, so the disabled shade has to follow
        // it. The same goes for the disabled Base further down.
        palette.setColor(role, color::text);
        palette.setColor(QPalette::Disabled, role, color::mutedText.lighter(125));
    }
    palette.setColor(QPalette::Base, color::field);
    palette.setColor(QPalette::AlternateBase, color::window);
    palette.setColor(QPalette::Mid, color::border);
    palette.setColor(QPalette::Dark, color::border.darker(120));
    palette.setColor(QPalette::PlaceholderText, color::mutedText);
    palette.setColor(QPalette::Highlight, color::accent);
    palette.setColor(QPalette::HighlightedText, color::field);
    palette.setColor(QPalette::Link, color::accent);
    palette.setColor(QPalette::Disabled, QPalette::Base, color::window);
    palette.setColor(QPalette::Disabled, QPalette::Button, color::window);
    return palette;
}

QFont fontOf(const char* family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A disabled control keeps the theme's grey, so that it still looks disabled.
void setEnabledColors(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
    // Starts from the widget's present palette, so colours set earlier for other roles survive.
    QPalette palette = widget->palette();
    for (const auto role : roles) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

} // namespace

double screenScale() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The smaller ratio wins, so that the layout fits both ways: 1920 × 1080 gives min(1.875,
    // 1.406) = 1.406. Smaller screens stay at 1. A screen must exist, so the application has to be
    // made first.
    return std::max(1.0, std::min(screen.width() / 1024.0, screen.height() / 768.0));
}

void applyTheme() {
    // Fonts requested under these two family names are drawn with the replacement when the system
    // lacks them.
    QFont::insertSubstitution("굴림", textFamily);
    QFont::insertSubstitution("굴림체", fixedFamily);
    QApplication::setStyle(makeFlatStyle());
    QApplication::setPalette(standardPalette());
    QApplication::setFont(textFont(standardPoints));
}

QFont textFont(double points, bool bold) {
    return fontOf(textFamily, points, bold);
}

QFont fixedFont(double points, bool bold) {
    return fontOf(fixedFamily, points, bold);
}

QIcon picture(const QString& name) {
    // One icon a name: an icon keeps only its own drawings, so a fresh one in every window read and drew the same
    // built-in file again at each window's first paint. Left to the end of the process, which outlives the application.
    static auto* const loaded = new QHash<QString, QIcon>;
    if (const auto found = loaded->constFind(name); found != loaded->cend())
        return *found;
    // Needed before the first ":/icons/" path is read. It runs again for each new name, which does
    // no harm.
    loadPictures();
    return *loaded->insert(name, QIcon(":/icons/" + name + ".svg"));
}

QPushButton* pictured(QPushButton* button, const QString& name) {
    button->setIcon(picture(name));
    return button;
}

void setColors(QWidget* widget, const QColor& background, const QColor& text) {
    // The role to change depends on what the widget paints itself with: buttons use Button, fields
    // use Base, and a combo box may use either.
    if (widget->inherits("QPushButton") || widget->inherits("QToolButton")) {
        setEnabledColors(widget, {QPalette::Button}, background);
    } else if (widget->inherits("QLineEdit") || widget->inherits("QComboBox") ||
               widget->inherits("QAbstractScrollArea")) {
        setEnabledColors(widget, {QPalette::Base, QPalette::Button}, background);
    } else {
        // Labels and panels normally let their parent show through, so they must be told to fill
        // their background.
        widget->setBackgroundRole(QPalette::Window);
        widget->setAutoFillBackground(true);
        setEnabledColors(widget, {QPalette::Window}, background);
    }
    if (text.isValid())
        setTextColor(widget, text);
}

void setTextColor(QWidget* widget, const QColor& text) {
    setEnabledColors(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, text);
}

void setHoverColor(QWidget* button, const QColor& color) {
    button->setProperty(hoverColorProperty, color);
}

QColor colorFromNumber(int number) {
    // Red is the lowest byte: 13135397 is 0xC86E25 and gives red 37, green 110, blue 200. Bits
    // above the third byte are ignored.
    return {number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF};
}

int colorNumber(const QColor& color) {
    // Alpha is not stored, so a translucent colour comes back opaque.
    return color.blue() << 16 | color.green() << 8 | color.red();
}

QPoint keptOnScreen(const QRect& area) {
    // An area whose centre lies on no screen, such as a position saved with a monitor since
    // removed, goes to the primary one.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    const QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. On a room of 0 to 1023, an area 200
    // wide at 900 moves to 1024 - 200 = 824. If the area is larger than the room, the outer max
    // keeps its top left corner visible.
    return {std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())),
            std::max(room.top(), std::min(area.top(), room.bottom() + 1 - area.height()))};
}

} // namespace ui
