/*
 * Lays out a label as text lines and a barcode and paints both on a print surface. The label's
 * code is first encoded into a pattern of characters, and an empty pattern ends the work before
 * anything is drawn. The remaining height of the area is then split between text lines above, the
 * bars, and text lines below. The bare form only picks the surface, switches it to millimetres for
 * the call and goes the same way with no texts.
 */
#include "grid/print/barcode_print.h"

#include "platform/print/code128.h"
#include "platform/print/printer.h"

#include <QScopedValueRollback>

namespace {

constexpr double normalTextSize = 8;
constexpr double largeTextSize = 10;
constexpr double largeTextAllowance = 3.5;
// Both in heights of the normal text.
constexpr double lineSpacing = 1.3;
constexpr double gapBelowBars = 0.3;

struct TextLines {
    int above = 0;
    int below = 0;
};

// The default branch covers BarsOnly and also any stored number outside the enum, which then
// prints bars without text.
TextLines textLinesOf(LabelLayout layout) {
    switch (layout) {
    case LabelLayout::TwoLinesAbove:
        return {.above = 2};
    case LabelLayout::OneLineAbove:
        return {.above = 1};
    case LabelLayout::AboveAndBelow:
        return {.above = 1, .below = 1};
    case LabelLayout::OneLineBelow:
        return {.below = 1};
    case LabelLayout::TwoLinesBelow:
        return {.below = 2};
    default:
        return {};
    }
}

// Keeps the character that reaches the edge.
QString cutToWidth(const PrintSurface& surface, const QString& text, double width) {
    // Starting at one character means that even a very narrow width keeps something. With
    // characters 4 wide and a width of 10, the prefixes measure 4, 8 and 12, so three characters
    // stay.
    qsizetype length = 1;
    while (length < text.size() && surface.textWidth(text.left(length)) < width)
        ++length;
    return text.left(length);
}

void PrintLabelText(PrintSurface& surface, double x, double y, const QString& text) {
    surface.moveTo({x, y});
    surface.printLine(text);
}

void printTextLine(PrintSurface& surface, const QRectF& area, double y, const BarCodeLabel& label, int line) {
    const QString left = cutToWidth(surface, label.texts[2 * line], area.width());
    const QString right = cutToWidth(surface, label.texts[2 * line + 1], area.width());
    PrintLabelText(surface, area.left(), y, left);
    PrintLabelText(surface, area.right() - surface.textWidth(right), y, right);
}

} // namespace

void PrintBarCodeObj(const QString& code, const QRectF& area, PrintSurface* target, BarOrientation orientation) {
    PrintSurface& surface = target ? *target : printer();
    // The previous unit comes back when this goes out of scope, also when drawing stops early or
    // throws.
    const QScopedValueRollback inMillimeters(surface.unit, PrintUnit::Millimeters);
    DrawBarCodeLabel(surface, area, {.code = code, .orientation = orientation});
}

void DrawBarCodeLabel(PrintSurface& surface, const QRectF& area, const BarCodeLabel& label) {
    const QString pattern = EncodeCode128(label.code);
    if (pattern.isEmpty())
        return;

    // The height is measured at the normal size before the font may grow, so large text keeps the
    // normal line pitch.
    surface.font = {.size = normalTextSize};
    const double textHeight = surface.textHeight();
    const double pitch = lineSpacing * textHeight;
    if (label.largeText)
        surface.font.size = largeTextSize;

    const auto [above, below] = textLinesOf(label.layout);
    const double allowance = label.largeText && above + below > 0 ? largeTextAllowance : 0;
    // With a normal text height of 3 the pitch is 3.9: two lines above move the top of the bars
    // down by 7.8. One large line below raises their bottom by 3.9 + 3.5 = 7.4, and that text
    // starts 0.9 under the bars.
    const QRectF bars = area.adjusted(0, above * pitch, 0, -below * pitch - allowance);

    for (int line = 0; line < above; ++line)
        printTextLine(surface, area, area.top() + line * pitch, label, line);
    DrawBarPattern(surface, bars, label.orientation, pattern);
    for (int line = 0; line < below; ++line)
        printTextLine(surface, area, bars.bottom() + gapBelowBars * textHeight + line * pitch, label, above + line);
}

void DrawBarPattern(PrintSurface& surface, const QRectF& area, BarOrientation orientation, const QString& pattern) {
    // One box for each bar or space: boxes that merely touch can show hairlines between them.
    for (qsizetype first = 0, end = 0; first < pattern.size(); first = end) {
        // `end` enters equal to `first`, so it moves on by at least one and the outer loop ends.
        while (end < pattern.size() && pattern[end] == pattern[first])
            ++end;
        // Each box is placed from its index and not from the box before it, so rounding does not
        // add up. "11011" across 50 gives black 0 to 20, white 20 to 30, black 30 to 50.
        const double start = area.width() * first / pattern.size();
        const double thickness = area.width() * (end - first) / pattern.size();
        // When turned, the area's width runs down the page and its height runs left from x. An
        // area at (100, 20) of 50 by 10 covers x 90 to 100 and y 20 to 70.
        const QRectF box = orientation == BarOrientation::Upright
                               ? QRectF(area.x() + start, area.y(), thickness, area.height())
                               : QRectF(area.x() - area.height(), area.y() + start, area.height(), thickness);
        surface.fillBox(box, pattern[first] == u'1' ? Qt::black : Qt::white);
    }
}
