// The touch screens' picture button. All it shows is the picture of its state, so the label is part of the pictures.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QPixmap>

struct ButtonPictures {
    QPixmap PictureNormal;
    QPixmap PictureOver; // also while it has the focus
    QPixmap PictureClick;
    QPixmap PictureDisEnable;
};

struct ButtonFace {
    QString label; // may have several lines; "&" marks the access key
    QSize size{116, 48};
    QColor color{37, 110, 200};
    double points = 13;
    QIcon icon = {}; // above the label on a tall button, otherwise before it
};

// Pictures that make a button of the face's size.
ButtonPictures paintButtonPictures(const ButtonFace& face);

// Its text only gives the access key. Space clicks it and Enter does not; the arrow keys move the focus.
// setCheckable() makes it a two-state button.
class ImageButton : public QAbstractButton {
    Q_OBJECT

public:
    ImageButton();
    explicit ImageButton(const ButtonFace& face);

    const ButtonPictures& pictures() const { return m_pictures; }
    // The button takes the size of the normal picture, less a rim that is cut off.
    void setPictures(const ButtonPictures& pictures);
    // Paints its pictures and takes its access key.
    void setFace(const ButtonFace& face);

    const QPixmap& currentPicture() const;

    // Between these two, changes are not painted.
    void DisableRefresh() { setUpdatesEnabled(false); }
    void Refresh() { setUpdatesEnabled(true); }
    static QString version() { return "2.0.6"; }

signals:
    void MouseOver();
    void MouseOut();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonPictures m_pictures;
};
