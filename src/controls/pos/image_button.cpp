#include "controls/pos/image_button.h"

#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr QMargins cutRim{1, 1, 1, 2};
constexpr double cornerRadius = 5;
constexpr int iconGap = 5;
constexpr int tallFace = 68;
constexpr QColor disabledFace{216, 221, 228};

enum class State { Normal, Over, Down, Disabled };

QColor inkOn(const QColor& face) {
    return qGray(face.rgb()) < 150 ? QColor(Qt::white) : ui::color::text;
}

void paintContent(QPainter& painter, QRect room, const ButtonFace& face, QIcon::Mode mode) {
    constexpr int textFlags = Qt::AlignCenter | Qt::TextHideMnemonic;
    if (!face.icon.isNull()) {
        const QSize label =
            face.label.isEmpty() ? QSize(-iconGap, -iconGap) : painter.fontMetrics().size(textFlags, face.label);
        const bool above = face.size.height() >= tallFace;
        QRect icon({}, above ? QSize(32, 32) : QSize(24, 24));
        icon.moveCenter(room.center());
        if (above) {
            icon.translate(0, -(label.height() + iconGap) / 2);
            room.setTop(room.top() + icon.height() + iconGap);
        } else {
            icon.translate(-(label.width() + iconGap) / 2, 0);
            room.setLeft(room.left() + icon.width() + iconGap);
        }
        face.icon.paint(&painter, icon, Qt::AlignCenter, mode);
    }
    painter.drawText(room, textFlags, face.label);
}

QPixmap paintPicture(const ButtonFace& face, State state) {
    const double density = qGuiApp->devicePixelRatio();
    QPixmap picture(face.size.grownBy(cutRim) * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);

    const bool disabled = state == State::Disabled;
    const QColor plain = disabled ? disabledFace : face.color;
    const QColor ink = disabled ? ui::color::mutedText : inkOn(plain);
    const QRect whole({cutRim.left(), cutRim.top()}, face.size);
    // The key stands on a darker base, and sinks onto it when pressed.
    const QRect key = state == State::Down ? whole.adjusted(0, 2, 0, 0) : whole.adjusted(0, 0, 0, -2);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plain.darker(135));
    painter.drawRoundedRect(whole, cornerRadius, cornerRadius);
    painter.setBrush(plain.lighter(state == State::Down ? 86 : state == State::Over ? 106 : 100));
    painter.drawRoundedRect(key, cornerRadius, cornerRadius);

    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    if (state == State::Over)
        painter.drawRoundedRect(QRectF(key).adjusted(3.25, 3.25, -3.25, -3.25), cornerRadius - 2, cornerRadius - 2);
    painter.setFont(ui::textFont(face.points, true));
    paintContent(painter, key, face, disabled ? QIcon::Disabled : QIcon::Normal);
    return picture;
}

} // namespace

ButtonPictures paintButtonPictures(const ButtonFace& face) {
    return {paintPicture(face, State::Normal), paintPicture(face, State::Over), paintPicture(face, State::Down),
            paintPicture(face, State::Disabled)};
}

ImageButton::ImageButton() {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

ImageButton::ImageButton(const ButtonFace& face) : ImageButton() {
    setFace(face);
}

void ImageButton::setPictures(const ButtonPictures& pictures) {
    m_pictures = pictures;
    if (!pictures.PictureNormal.isNull())
        setFixedSize(pictures.PictureNormal.deviceIndependentSize().toSize().shrunkBy(cutRim));
    update();
}

void ImageButton::setFace(const ButtonFace& face) {
    setText(face.label);
    setPictures(paintButtonPictures(face));
}

const QPixmap& ImageButton::currentPicture() const {
    if (!isEnabled())
        return m_pictures.PictureDisEnable;
    if (isDown() || isChecked())
        return m_pictures.PictureClick;
    return underMouse() || hasFocus() ? m_pictures.PictureOver : m_pictures.PictureNormal;
}

void ImageButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) // another key calls off the click of a held Space
        setDown(false);

    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return ui::focusPrevious();
    case Qt::Key_Right:
    case Qt::Key_Down:
        return ui::focusNext();
    case Qt::Key_Space:
        return QAbstractButton::keyPressEvent(event);
    default:
        event->ignore();
    }
}

void ImageButton::enterEvent(QEnterEvent*) {
    if (isEnabled())
        emit MouseOver();
}

void ImageButton::leaveEvent(QEvent*) {
    emit MouseOut();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(-cutRim.left(), -cutRim.top(), currentPicture());
}
