// Something to draw pages on, with a unit, a font and a current position. The printer is one.
#pragma once

#include "platform/print/print_page.h"

enum class PrintUnit { Inches, Millimeters };

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Of every position and length that the operations below take or give.
    PrintUnit unit = PrintUnit::Inches;
    PrintFont font;
    // In dots of a receipt printer, about 1/200 inch each.
    int penWidth = 1;

    QPointF position() const;
    void moveTo(QPointF position);

    double textWidth(const QString& text) const;
    double textHeight() const;

    // Prints at the current position, which then moves to the left edge of the next line.
    void printLine(const QString& text);
    void drawLine(const QLineF& line, const QColor& color = Qt::black);
    void drawOutline(const QRectF& rect, const QColor& color = Qt::black);
    void fillBox(const QRectF& rect, const QColor& color = Qt::black);
    // Stretches the picture to `rect`. Throws when there is no picture.
    void drawPicture(const QRectF& rect, const QImage& picture);

    // A page on which nothing was drawn gives no sheet.
    void newPage();
    // Forgets what was drawn since the last new page.
    void discardPage();
    // Hands over everything drawn so far and starts afresh.
    std::vector<PrintPage> takePages();

private:
    double inchesPerUnit() const;
    double penInches() const;
    QRectF toInches(const QRectF& rect) const;

    std::vector<PrintPage> m_finishedPages;
    PrintPage m_page;
    QPointF m_position; // inches
};
