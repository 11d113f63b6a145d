#include "platform/ui/theme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

// A static library's resources are linked only when something names them, and that outside any namespace.
static void loadPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace ui {

namespace {

constexpr char textFamily[] = "NanumGothic";
constexpr char fixedFamily[] = "NanumGothicCoding";
constexpr char hoverColorProperty[] = "hoverColor";
constexpr double standardPoints = 10;
constexpr int buttonMinimumWidth = 80;
constexpr double cornerRadius = 3;

void drawRounded(QPainter& painter, const QRect& rect, const QBrush& fill, const QColor& outline, int lineWidth = 1) {
    const double inset = lineWidth / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, lineWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
    painter.restore();
}

// Fusion without its gradients. It paints from the palette, so the colours a window sets are the ones shown.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool focused = option->state & State_HasFocus;
        switch (element) {
        case PE_PanelButtonCommand:
            return drawButton(*option, *painter, widget);
        case PE_FrameLineEdit:
            return drawRounded(*painter, option->rect, Qt::NoBrush, focused ? color::accent : color::border);
        case PE_FrameGroupBox:
            return drawRounded(*painter, option->rect, Qt::NoBrush, color::border);
        case PE_Frame:
            painter->save();
            painter->setPen(color::border);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return painter->restore();
        case PE_FrameFocusRect:
            if (widget && widget->inherits("QPushButton")) // its outline shows the focus
                return;
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (button && button->text.isEmpty())
                return size;
            return size.expandedTo({std::max(buttonMinimumWidth, contents.width() + 20), buttonHeight});
        }
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox:
            return size.expandedTo({0, fieldHeight});
        case CT_TabBarTab:
            return size.expandedTo({0, widget ? widget->minimumHeight() : 0});
        default:
            return size;
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        // A group's title lines up with its content instead of touching the frame.
        const bool isTitle = control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox);
        return isTitle ? rect.translated(10, 5) : rect;
    }

    // A check box or option button that has been made tall for a finger takes a click at any height.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
            return {rect.left(), option->rect.top(), rect.width(), option->rect.height()};
        return rect;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            return 10;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return false;
        case SH_LineEdit_PasswordCharacter:
            return '*';
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
            return picture("information");
        case SP_MessageBoxQuestion:
            return picture("question");
        case SP_MessageBoxWarning:
            return picture("warning");
        case SP_MessageBoxCritical:
            return picture("stop");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    static void drawButton(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
        const QColor plain = option.palette.button().color();
        const QColor hover = widget ? widget->property(hoverColorProperty).value<QColor>() : QColor();
        QColor face = plain;
        if (option.state & (State_Sunken | State_On))
            face = plain.darker(118);
        else if (option.state & State_MouseOver && option.state & State_Enabled)
            face = hover.isValid() ? hover : plain.darker(105);

        if (option.state & State_HasFocus)
            drawRounded(painter, option.rect, face, color::accent, widget && widget->inherits("QPushButton") ? 2 : 1);
        else
            drawRounded(painter, option.rect, face, plain.saturation() < 16 ? color::border : plain.darker(122));
    }
};

QPalette standardPalette() {
    QPalette palette(color::field, color::window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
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
    QPalette palette = widget->palette();
    for (const auto role : roles) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

} // namespace

void applyTheme() {
    QFont::insertSubstitution("굴림", textFamily);
    QFont::insertSubstitution("굴림체", fixedFamily);
    QApplication::setStyle(new FlatStyle);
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
    loadPictures();
    return QIcon(":/icons/" + name + ".svg");
}

void setColors(QWidget* widget, const QColor& background, const QColor& text) {
    if (widget->inherits("QPushButton") || widget->inherits("QToolButton")) {
        setEnabledColors(widget, {QPalette::Button}, background);
    } else if (widget->inherits("QLineEdit") || widget->inherits("QComboBox") ||
               widget->inherits("QAbstractScrollArea")) {
        setEnabledColors(widget, {QPalette::Base, QPalette::Button}, background);
    } else {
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
    return {number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF};
}

int colorNumber(const QColor& color) {
    return color.blue() << 16 | color.green() << 8 | color.red();
}

QPoint keptOnScreen(const QRect& area) {
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    const QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    return {std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())),
            std::max(room.top(), std::min(area.top(), room.bottom() + 1 - area.height()))};
}

} // namespace ui
