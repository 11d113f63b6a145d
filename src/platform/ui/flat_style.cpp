/*
 * Paints Qt's controls flat, as a proxy over the Fusion style. Qt calls the overrides to draw,
 * measure and place the parts of a control; the cases handled here are answered directly, and the
 * rest goes on to Fusion. Scroll bars and title bars are drawn whole, with their parts placed by
 * the same subControlRect() that Qt consults for clicks, so picture and click area agree. The
 * style keeps no state of its own: what it paints follows from the option, the widget and the
 * theme's colours.
 */
#include "platform/ui/flat_style.h"

#include "platform/ui/theme.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace ui {

namespace {

constexpr int buttonMinimumWidth = 80;
constexpr int picturedButtonWidth = 86; // holds "인쇄 F7", so that the buttons of two bars stand in columns
constexpr int listRowHeight = 22;
constexpr double cornerRadius = 3;
constexpr QColor trackColor{224, 229, 236};

void drawRounded(QPainter& painter, const QRect& rect, const QBrush& fill, const QColor& outline, int lineWidth = 1) {
    // The pen is centred on the path, so half its width is taken off on each side. A 2 pixel
    // outline is inset by 1 and stays inside the rectangle instead of being clipped.
    const double inset = lineWidth / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, lineWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
    painter.restore();
}

// A line through points that are given from the middle of `rect`.
void drawGlyph(QPainter& painter, const QRect& rect, const QPolygonF& points, const QColor& ink) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Points are offsets from the centre with y growing downwards, so one glyph fits a button of
    // whatever size.
    painter.drawPolyline(points.translated(QRectF(rect).center()));
    painter.restore();
}

void drawProgress(const QStyleOptionProgressBar& bar, QPainter& painter) {
    QRect done = bar.rect;
    // Progress 50 of 0 to 200 on a bar 300 pixels wide fills 75. At the minimum the width is 0 and
    // nothing is drawn, not even an outline.
    done.setWidth(QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.progress, done.width()));
    if (!done.isEmpty())
        drawRounded(painter, done, color::accent, color::accent);
}

QColor titleColor(bool active) {
    return active ? color::accent : color::mutedText.lighter(125);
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
        case PE_FrameWindow:
            // The frame takes the colour of the title bar, so the two look like one piece and
            // change together when the window becomes active.
            return painter->fillRect(option->rect, titleColor(option->state & State_Active));
        case PE_Frame:
            painter->save();
            painter->setPen(color::border);
            // With a pen one pixel wide, drawRect reaches one pixel past the width and height;
            // without the -1 the right and bottom lines would fall outside.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return painter->restore();
        case PE_FrameFocusRect:
            // Other widgets still get Fusion's focus rectangle, since drawButton() gives the thick
            // outline to a QPushButton alone.
            if (widget && widget->inherits("QPushButton")) // its outline shows the focus
                return;
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ProgressBarGroove) // or an idle bar looks like a field to type in
            return drawRounded(*painter, option->rect, trackColor, trackColor);
        // The cast gives null for options of another kind, so bar has to be tested before use.
        const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        // A bar whose maximum equals its minimum shows no share of work but that something is
        // busy; Fusion draws that animation.
        if (element == CE_ProgressBarContents && bar && bar->maximum > bar->minimum)
            return drawProgress(*bar, *painter);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar)
            return drawScrollBar(*option, *painter, widget);
        if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option); bar && control == CC_TitleBar)
            return drawTitleBar(*bar, *painter, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        // Fusion's size is the starting point, and the cases below can enlarge it but not shrink
        // it. A 0 in expandedTo() leaves that direction as it was.
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            // A button without text keeps Fusion's size, or a small one that shows just a picture
            // would be stretched to the width of a worded one.
            if (button && button->text.isEmpty())
                return size;
            // With contents 40 pixels wide the least width is 80, or 86 beside a picture; with
            // contents 100 wide it is 120. Buttons with short words thus come out equally wide.
            const int least = button && !button->icon.isNull() ? picturedButtonWidth : buttonMinimumWidth;
            return size.expandedTo({std::max(least, contents.width() + 20), buttonHeight});
        }
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox:
            return size.expandedTo({0, fieldHeight});
        case CT_ItemViewItem:
            return size.expandedTo({0, listRowHeight});
        case CT_TabBarTab:
            // The widget here is the tab bar: giving it a minimum height makes its tabs that tall
            // as well.
            return size.expandedTo({0, widget ? widget->minimumHeight() : 0});
        default:
            return size;
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        // On a touch screen the arrow is as wide as a finger, since nothing else opens a list that can be typed in.
        if (const auto* combo = qobject_cast<const QComboBox*>(widget);
            control == CC_ComboBox && combo && combo->isEditable() && combo->minimumHeight() >= touchSize) {
            // The arrow and the text field are cut at the same x, so they neither overlap nor
            // leave a gap. In a box 200 pixels wide at x 0 with a minimum height of 48, right() is
            // 199: the arrow starts at 151 and the field ends at 150.
            const int arrowLeft = option->rect.right() - combo->minimumHeight();
            if (part == SC_ComboBoxArrow)
                return {QPoint(arrowLeft, rect.top()), rect.bottomRight()};
            if (part == SC_ComboBoxEditField)
                return {rect.topLeft(), QPoint(arrowLeft - 1, rect.bottom())};
        }
        // A group's title lines up with its content instead of touching the frame.
        const bool isTitle = control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox);
        // The label and the check box move by the same amount, which keeps them side by side in a
        // checkable group. The frame and contents rectangles are not moved.
        return isTitle ? rect.translated(10, 5) : rect;
    }

    // A check box or option button that has been made tall for a finger takes a click at any height.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        // Left edge and width stay Fusion's, so a click beside the text still does nothing.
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
            // Applies to a layout set on a widget without margins of its own; setContentsMargins()
            // on the layout overrides it.
            return 10;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: // a control that has been made tall for a finger shows a mark to match
            // A check box with a minimum height of 40 gets a mark of at least 20. Without a
            // minimum height the second value is 0 and Fusion's size stands.
            return std::max(QProxyStyle::pixelMetric(metric, option, widget),
                            widget && widget->inherits("QAbstractButton") ? widget->minimumHeight() / 2 : 0);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        switch (hint) {
        // False makes a combo box drop a list below itself; Fusion would open it like a menu, over
        // the box.
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return false;
        case SH_LineEdit_PasswordCharacter:
            return '*';
        case SH_DialogButtonLayout:
            // Fixes the order of the buttons in a dialog, which would otherwise follow the desktop
            // the program runs on.
            return QDialogButtonBox::WinLayout;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }

    // Qt's message boxes ask the style for their icon, so these four show the theme's pictures
    // without the callers doing anything.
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
    void drawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
        const auto place = [&](SubControl part) { return subControlRect(CC_ScrollBar, &option, part, widget); };
        painter.fillRect(option.rect, color::window);

        const bool held = option.activeSubControls & SC_ScrollBarSlider;
        const QColor handle = held ? color::border.darker(120) : color::border;
        // The handle is drawn 2 pixels smaller on each side than the area that can be grabbed.
        drawRounded(painter, place(SC_ScrollBarSlider).adjusted(2, 2, -2, -2), handle, handle);

        const QPolygonF up{{-3, 1.5}, {0, -1.5}, {3, 1.5}};
        // One arrow serves all four directions. Turned by -90 it points left for a horizontal bar,
        // and a further 180 makes the opposite arrow: down, or right.
        const int turn = option.state & State_Horizontal ? -90 : 0;
        drawGlyph(painter, place(SC_ScrollBarSubLine), QTransform().rotate(turn).map(up), color::mutedText);
        drawGlyph(painter, place(SC_ScrollBarAddLine), QTransform().rotate(turn + 180).map(up), color::mutedText);
    }

    void drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter, const QWidget* widget) const {
        // Glyphs are offsets from the centre of their button. The cross is a single line that goes
        // back through the middle, so that no stroke joins two of its ends. A QRectF becomes a
        // closed outline.
        static const std::pair<SubControl, QPolygonF> buttons[]{
            {SC_TitleBarMinButton, {{-4, 3}, {4, 3}}},
            {SC_TitleBarMaxButton, QRectF(-4, -4, 8, 8)},
            {SC_TitleBarNormalButton, QRectF(-4, -2, 8, 5)},
            {SC_TitleBarCloseButton, {{-4, -4}, {4, 4}, {0, 0}, {4, -4}, {-4, 4}}},
        };
        const auto place = [&](SubControl part) { return subControlRect(CC_TitleBar, &bar, part, widget); };
        const QColor face = titleColor(bar.titleBarState & int(State_Active));

        painter.save();
        painter.fillRect(bar.rect, face);
        bar.icon.paint(&painter, place(SC_TitleBarSysMenu));
        painter.setPen(color::field);
        painter.setFont(textFont(10, true));
        painter.drawText(place(SC_TitleBarLabel).adjusted(6, 0, 0, 0), Qt::AlignVCenter, bar.text);
        // Restored before the glyphs, so the title's font and pen do not leak into what is painted
        // next.
        painter.restore();

        for (const auto& [button, glyph] : buttons) {
            const QRect rect = place(button);
            // A button that the window lacks has no valid place. This also picks between maximize
            // and restore, which are both in the table.
            if (!rect.isValid())
                continue;
            if (bar.activeSubControls & button)
                drawRounded(painter, rect, face.darker(125), face.darker(125));
            drawGlyph(painter, rect, glyph, color::field);
        }
    }

    static void drawButton(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
        const QColor plain = option.palette.button().color();
        // A widget without the property yields an invalid colour, and the hover shade is then
        // derived from the button's own colour.
        const QColor hover = widget ? widget->property(hoverColorProperty).value<QColor>() : QColor();
        QColor face = plain;
        // Being pressed or checked goes before hovering, so a checked button keeps its dark face
        // under the mouse.
        if (option.state & (State_Sunken | State_On))
            face = plain.darker(118);
        else if (option.state & State_MouseOver && option.state & State_Enabled)
            face = hover.isValid() ? hover : plain.darker(105);

        // The focus outline replaces the usual one. Without focus, a face that is nearly grey,
        // with a saturation below 16 of 255, gets the common border colour, and a coloured one a
        // darker shade of itself.
        if (option.state & State_HasFocus)
            drawRounded(painter, option.rect, face, color::accent, widget && widget->inherits("QPushButton") ? 2 : 1);
        else
            drawRounded(painter, option.rect, face, plain.saturation() < 16 ? color::border : plain.darker(122));
    }
};

} // namespace

// The caller owns the result; QApplication::setStyle() takes it over.
QStyle* makeFlatStyle() {
    return new FlatStyle;
}

} // namespace ui
