#include "controls/pos/pos_window.h"

#include "controls/pictures.h"
#include "platform/ui/input.h"
#include "platform/ui/magnify.h"
#include "platform/ui/theme.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int edgeWidth = 3;
constexpr int titledMargin = 14;
constexpr int plainMargin = 5;

class CrossButton : public QAbstractButton {
public:
    CrossButton() {
        setFixedSize(ui::touchSize, ui::touchSize);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setAccessibleName("닫기");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(QRectF(rect()).center());
        painter.scale(double(width()) / ui::touchSize, double(height()) / ui::touchSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(214, 69, 65).lighter(isDown() ? 80 : underMouse() ? 112 : 100));
        painter.drawEllipse(QPointF(), 13, 13);
        painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(-5, -5, 5, 5);
        painter.drawLine(5, -5, -5, 5);
    }
};

} // namespace

PosWindow::PosWindow(const QString& name, const QString& title, Frame frame)
    : Window(name, title, Kind::Borderless), m_frame(frame) {
    setWindowIcon(programIcon());
    ui::setColors(this, pos_color::background);
    bindKey(Qt::Key_Escape, [this] { close(); });
}

void PosWindow::setBody(const ui::Item& body) {
    const bool titled = m_frame == Frame::Titled;
    Window::setBody(ui::Column{body}.margin(edgeWidth + (titled ? titledMargin : plainMargin)));
    layout()->setContentsMargins({});
    InitPosForm(this);
    if (titled)
        layout()->setMenuBar(makeTitleBar());
    ui::magnify(*this, ui::screenScale());
}

QWidget* PosWindow::makeTitleBar() {
    m_caption = make<QLabel>("lblCaption", windowTitle());
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(ui::fixedFont(14.25, true));

    auto* cross = make<CrossButton>("btnFrameClose");
    ui::skipValidation(cross);
    on(cross, &QAbstractButton::clicked, [this] { close(); });

    QWidget* bar = ui::panel(ui::Row{ui::Space(edgeWidth + titledMargin), m_caption, ui::Stretch{}, cross});
    ui::setColors(bar, pos_color::frame, Qt::white);
    return bar;
}

QPushButton* PosWindow::makeButton(const QString& name, const QString& caption, std::function<void()> action,
                                   PosButton style) {
    return styled(Window::makeButton(name, caption, std::move(action)), style);
}

QPushButton* PosWindow::makeCloseButton(const QString& name, const QString& caption) {
    return styled(Window::makeCloseButton(name, caption), PosButton::Grey);
}

QLabel* PosWindow::makeLabel(const QString& name, const QString& text, PosLabel style) {
    QLabel* label = make<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return styled(label, style);
}

void PosWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && m_caption)
        m_caption->setText(windowTitle());
    Window::changeEvent(event);
}

void PosWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - rect().adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth));
    painter.fillRect(rect(), pos_color::frame);
}

void PosWindow::mousePressEvent(QMouseEvent* event) {
    m_grip = event->pos();
}

void PosWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_grip)
        move(event->globalPosition().toPoint() - *m_grip);
}

void PosWindow::mouseReleaseEvent(QMouseEvent*) {
    m_grip.reset();
}
