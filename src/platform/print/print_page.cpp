/*
 * Measures, rearranges and paints pages made of marks. Marks keep inches and fonts keep points;
 * both become twips only when text is measured or a mark is drawn, so layout and painting use the
 * same font metrics. Appending moves marks through one transform, and cutting into sheets relies
 * on appending to shift up what is left over. Painting scales the painter once, so that the draw
 * overloads can work in twips on every device.
 */
#include "platform/print/print_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <optional>

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Text is laid out in twips, where every usual point size is a whole number of pixels.
QFont fontInTwips(const PrintFont& font) {
    QFont result = font.toQFont();
    // 9 points become 9 * 1440 / 72 = 180 pixels. The lower bound matters because setPixelSize
    // refuses sizes of 0 or less, and a QFont sized in pixels reports -1 points.
    result.setPixelSize(std::max(1, qRound(font.size * twipsPerInch / pointsPerInch)));
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}

// The width of the pen is not counted, so a level line has a box of zero height.
QRectF boundsOf(const PrintMark& mark) {
    return std::visit(
        Overloaded{[](const TextMark& text) { return text.bounds(); },
                   [](const LineMark& line) { return QRectF(line.line.p1(), line.line.p2()).normalized(); },
                   [](const auto& area) { return area.rect; }},
        mark);
}

// `transform` may move and scale, but not turn.
PrintMark transformed(PrintMark mark, const QTransform& transform) {
    // Fonts have a single size, so the horizontal scale stands for both directions. Pen widths are
    // not scaled.
    std::visit(Overloaded{[&](TextMark& text) {
                              text.topLeft = transform.map(text.topLeft);
                              text.font.size *= transform.m11();
                          },
                          [&](LineMark& line) { line.line = transform.map(line.line); },
                          [&](auto& area) { area.rect = transform.mapRect(area.rect); }},
               mark);
    return mark;
}

const QTransform& toTwips() {
    static const QTransform transform = QTransform::fromScale(twipsPerInch, twipsPerInch);
    return transform;
}

void draw(QPainter& painter, const TextMark& mark) {
    const QFont font = fontInTwips(mark.font);
    painter.setFont(font);
    painter.setPen(mark.color);
    // drawText takes the baseline, so the ascent is added to bring the top of the text to the
    // mark's corner.
    painter.drawText(toTwips().map(mark.topLeft) + QPointF(0, QFontMetricsF(font).ascent()), mark.text);
}

void draw(QPainter& painter, const LineMark& mark) {
    painter.setPen(QPen(mark.color, mark.penWidth * twipsPerInch));
    painter.drawLine(toTwips().map(mark.line));
}

void draw(QPainter& painter, const BoxMark& mark) {
    painter.fillRect(toTwips().mapRect(mark.rect), mark.color);
}

void draw(QPainter& painter, const PictureMark& mark) {
    painter.drawImage(toTwips().mapRect(mark.rect), mark.picture);
}

} // namespace

PrintFont PrintFont::of(const QFont& font) {
    return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

QFont PrintFont::toQFont() const {
    QFont font(name);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

double PrintFont::textWidth(const QString& text) const {
    return QFontMetricsF(fontInTwips(*this)).horizontalAdvance(text) / twipsPerInch;
}

double PrintFont::lineHeight() const {
    return QFontMetricsF(fontInTwips(*this)).height() / twipsPerInch;
}

QString PrintFont::elided(const QString& text, double width) const {
    return QFontMetricsF(fontInTwips(*this)).elidedText(text, Qt::ElideRight, width * twipsPerInch);
}

void PrintPage::addOutline(const QRectF& rect, double penWidth, const QColor& color) {
    for (const QLineF& side :
         {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
          QLineF(rect.bottomLeft(), rect.bottomRight()), QLineF(rect.topLeft(), rect.bottomLeft())})
        marks.emplace_back(LineMark{side, penWidth, color});
}

void PrintPage::append(PrintPage other, QPointF offset, double scale) {
    // Scales first and then shifts: with scale 0.5 and offset 1, a mark at 2 inches lands at 0.5 *
    // 2 + 1 = 2.
    const QTransform transform(scale, 0, 0, scale, offset.x(), offset.y());
    for (PrintMark& mark : other.marks)
        marks.push_back(transformed(std::move(mark), transform));
}

std::vector<PrintPage> PrintPage::cutIntoSheets(double length) const {
    std::vector<PrintPage> sheets;
    // Each pass splits off one sheet at the highest mark that crosses the end. With length 10 and
    // marks at 0-4, 8-12 and 11-13 the cut is at 8; the last two become 0-4 and 3-5 on the next
    // sheet. A mark that starts at the top and is still too long asks for no cut, so it stays
    // whole and the loop can end.
    for (PrintPage rest = *this; !rest.marks.empty();) {
        std::optional<double> cut;
        for (const PrintMark& mark : rest.marks) {
            const QRectF bounds = boundsOf(mark);
            if (bounds.bottom() > length && bounds.top() > 0)
                cut = std::min(cut.value_or(bounds.top()), bounds.top());
        }

        PrintPage sheet;
        PrintPage below;
        for (PrintMark& mark : rest.marks)
            (cut && boundsOf(mark).top() >= *cut ? below : sheet).marks.push_back(std::move(mark));
        // Nothing lies above the cut when the first mark starts past the end, so a long blank
        // stretch gives no empty sheet.
        if (!sheet.marks.empty())
            sheets.push_back(std::move(sheet));
        rest = {};
        // Without a cut nothing is below, and the empty rest ends the loop.
        rest.append(std::move(below), {0, -cut.value_or(0)});
    }
    return sheets;
}

void PrintPage::paint(QPainter& painter, double pixelsPerInch) const {
    painter.save();
    // At 600 pixels per inch the factor is 600 / 1440, so 1440 twips cover 600 pixels.
    painter.scale(pixelsPerInch / twipsPerInch, pixelsPerInch / twipsPerInch);
    for (const PrintMark& mark : marks)
        std::visit([&](const auto& each) { draw(painter, each); }, mark);
    painter.restore();
}
