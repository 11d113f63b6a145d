#include "controls/pos/pos_style.h"

#include "controls/dates/date_box.h"
#include "controls/form_style.h"
#include "controls/pos/message_box.h"
#include "controls/text_box.h"
#include "platform/ui/theme.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr double standardPoints = 12;
constexpr QColor darkGreen{3, 55, 6};
constexpr QColor captionColor{183, 231, 243};
constexpr QColor captionTextColor{94, 117, 183};

struct ButtonColors {
    QColor face;
    QColor text;
    QColor hover = {};
};

ButtonColors colorsOf(PosButton style) {
    switch (style) {
    case PosButton::Grey:
        return {{212, 208, 200}, Qt::black};
    case PosButton::Pink:
        return {{241, 168, 195}, darkGreen, {241, 168, 195}};
    case PosButton::Blue:
        return {{187, 219, 232}, Qt::black};
    case PosButton::Standard:
        break;
    }
    return {{86, 172, 177}, darkGreen, {136, 195, 199}};
}

class TouchRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(0, ui::touchSize) * ui::screenScale());
    }
};

void offerFont(QWidget* control, const QFont& font) {
    if (!control->testAttribute(Qt::WA_SetFont))
        control->setFont(font);
}

void makeTouchable(QWidget* control, const QFont& font) {
    offerFont(control, font);
    control->setMinimumHeight(std::max(control->minimumHeight(), ui::touchSize));
}

void styleLabel(QLabel* label) {
    if (label->testAttribute(Qt::WA_SetFont))
        return;
    if (label->palette().window() == ui::color::caption)
        styled(label, PosLabel::Caption);
    else
        label->setFont(ui::fixedFont(standardPoints));
}

void styleButton(QPushButton* button) {
    if (!button->testAttribute(Qt::WA_SetPalette))
        styled(button, PosButton::Standard);
    makeTouchable(button, ui::textFont(standardPoints, true));
}

void styleTextBox(HCText* box) {
    if (!box->testAttribute(Qt::WA_SetFont))
        box->setEdge({.EdgeColor = ui::color::border, .EdgeFocusColor = ui::color::accent, .TopMagin = 5});
    makeTouchable(box, ui::fixedFont(16, true));
}

void styleControlsIn(const QWidget* container) {
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            styleButton(button);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            styleLabel(label);
        } else if (auto* box = qobject_cast<HCText*>(control)) {
            styleTextBox(box);
        } else if (qobject_cast<QLineEdit*>(control)) {
            makeTouchable(control, ui::fixedFont(18));
        } else if (qobject_cast<hcDate*>(control)) {
            makeTouchable(control, ui::fixedFont(16, true));
            for (QToolButton* part : control->findChildren<QToolButton*>())
                part->setFixedWidth(ui::touchSize);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            makeTouchable(combo, ui::fixedFont(standardPoints));
            combo->setItemDelegate(new TouchRows(combo));
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control) ||
                   qobject_cast<QTabBar*>(control)) {
            makeTouchable(control, ui::fixedFont(standardPoints));
        } else if (!qobject_cast<QAbstractScrollArea*>(control)) { // a grid has a design of its own
            if (qobject_cast<QGroupBox*>(control))
                offerFont(control, ui::fixedFont(standardPoints));
            styleControlsIn(control);
        }
    }
}

} // namespace

QPushButton* styled(QPushButton* button, PosButton style) {
    const ButtonColors colors = colorsOf(style);
    ui::setColors(button, colors.face, colors.text);
    ui::setHoverColor(button, colors.hover);
    return button;
}

QLabel* styled(QLabel* label, PosLabel style) {
    const double points = style == PosLabel::Large ? 20 : style == PosLabel::Medium ? 14 : standardPoints;
    label->setFont(ui::fixedFont(points, style == PosLabel::Caption));
    if (style == PosLabel::Caption) {
        ui::setColors(label, captionColor,
                      label->text().startsWith('*') ? ui::color::requiredCaption : captionTextColor);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(std::max(label->minimumWidth(), label->minimumSizeHint().width()));
    } else {
        ui::setTextColor(label, style == PosLabel::Alert ? Qt::red : Qt::black);
    }
    return label;
}

void InitPosForm(QWidget* window) {
    styleControlsIn(window);
    applyTelephoneRule(window);
}

bool CheckRequiredInput(QLineEdit* field, const QString& caption, ZeroIs zero) {
    return refuseEmpty(field, caption, zero, [](const QString& text) { PosMsgInfo(text); });
}
