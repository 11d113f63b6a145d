#include "pos/figure_label.h"

#include "platform/ui/theme.h"

#include <QPainter>

FigureLabel::FigureLabel(double points, const QColor& color) {
    setFont(ui::textFont(points, true));
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui::setTextColor(this, color);
}

void FigureLabel::paintEvent(QPaintEvent*) {
    QFont fitting = font();
    if (const int needed = fontMetrics().horizontalAdvance(text()); needed > width())
        fitting.setPointSizeF(fitting.pointSizeF() * 0.97 * width() / needed);
    QPainter painter(this);
    painter.setFont(fitting);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, text());
}

QLabel* boardCaption(const QString& text, double points) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::textFont(points, true));
    ui::setTextColor(label, board_color::caption);
    return label;
}

QLabel* boxed(QLabel* label, int width, Qt::Alignment side) {
    ui::setColors(label, ui::color::field);
    label->setAlignment(side | Qt::AlignVCenter);
    label->setIndent(8);
    label->setFixedWidth(width);
    label->setMinimumHeight(32);
    return label;
}
