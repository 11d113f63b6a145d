// A printed page as a list of marks. Every length is in inches from the page's top-left corner.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

class QPainter;

constexpr double twipsPerInch = 1440;
constexpr double pointsPerInch = 72;
constexpr double millimetersPerInch = 25.4;

struct PrintFont {
    QString name = "굴림체";
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    static PrintFont of(const QFont& font);
    QFont toQFont() const;
    bool operator==(const PrintFont&) const = default;

    // Measured for no device in particular, so that preview, PDF and paper agree.
    double textWidth(const QString& text) const;
    double lineHeight() const;
    // The text, cut with an ellipsis where it is wider than `width`.
    QString elided(const QString& text, double width) const;
};

// One line of text.
struct TextMark {
    QPointF topLeft;
    QString text;
    PrintFont font;
    QColor color = Qt::black;

    QRectF bounds() const { return {topLeft, QSizeF(font.textWidth(text), font.lineHeight())}; }
};

struct LineMark {
    QLineF line;
    double penWidth;
    QColor color = Qt::black;
};

// A filled rectangle.
struct BoxMark {
    QRectF rect;
    QColor color = Qt::black;
};

struct PictureMark {
    QRectF rect;
    QImage picture;
};

using PrintMark = std::variant<TextMark, LineMark, BoxMark, PictureMark>;

struct PrintPage {
    // Later marks cover earlier ones.
    std::vector<PrintMark> marks;

    void addOutline(const QRectF& rect, double penWidth, const QColor& color);
    void append(PrintPage other, QPointF offset = {}, double scale = 1);

    // Cuts a page that is too long into sheets of `length`, never through a mark that would fit on one.
    std::vector<PrintPage> cutIntoSheets(double length) const;

    // Draws the page from the painter's origin.
    void paint(QPainter& painter, double pixelsPerInch) const;
};
