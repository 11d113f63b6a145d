// The base of the touch screens' pop-ups: a frame of our own with the title and a close button.
#pragma once

#include "controls/pos/pos_style.h"
#include "platform/ui/window.h"

#include <optional>

// It is dragged by anything that is no control, and Esc closes it unless that key is bound anew.
class PosWindow : public ui::Window {
protected:
    enum class Frame { Titled, Plain };

    PosWindow(const QString& name, const QString& title, Frame frame = Frame::Titled);

    // Lays the controls out inside the frame and gives them the touch screens' look, on the scale of the sale screen.
    void setBody(const ui::Item& body);

    QPushButton* makeButton(const QString& name, const QString& caption, std::function<void()> action = {},
                            PosButton style = PosButton::Standard);
    QPushButton* makeCloseButton(const QString& name = "btnClose", const QString& caption = "닫기(&C)");
    QLabel* makeLabel(const QString& name, const QString& text = {}, PosLabel style = PosLabel::Small);

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* makeTitleBar();

    Frame m_frame;
    QLabel* m_caption = nullptr;
    std::optional<QPoint> m_grip; // where in the window the drag holds it
};
