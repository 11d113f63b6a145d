// A large figure at the right edge of its room. It shrinks to fit instead of being cut or moving the layout.
#pragma once

#include <QLabel>

class FigureLabel : public QLabel {
public:
    FigureLabel(double points, const QColor& color);

    QSize sizeHint() const override { return {0, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The colours of the dark board that shows what is to pay.
namespace board_color {
constexpr QColor back{18, 38, 66};
constexpr QColor caption{168, 192, 222};
constexpr QColor figure{255, 255, 255};
constexpr QColor due{255, 214, 74};
constexpr QColor change{126, 232, 168};
constexpr QColor credit{255, 150, 140};
} // namespace board_color

// A caption on that board.
QLabel* boardCaption(const QString& text, double points);

// Makes the label a white box for a value that is only read, and gives it back.
QLabel* boxed(QLabel* label, int width, Qt::Alignment side = Qt::AlignRight);
