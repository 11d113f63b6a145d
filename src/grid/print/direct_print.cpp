/*
 * Keeps one print job for the whole program and places text, lines and pictures on it by row and
 * column. PrnInit chooses the surface and the offset, and the later calls reach that surface
 * through a check that throws when no job was ever begun. Rows and columns become surface
 * positions in a single function, which also adds the offset. Font, pen and position live on the
 * surface itself, so what one call sets can affect the next.
 */
#include "grid/print/direct_print.h"

#include "common/byte_text.h"
#include "grid/print/try_printing.h"
#include "platform/print/printer.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

#include <algorithm>

namespace {

constexpr double rowsPerUnit = 6;
constexpr double columnsPerUnit = 15;
// Not 15: the columns of every receipt were laid out with this figure.
constexpr double alignedColumnsPerUnit = 14.284;

struct Job {
    PrintSurface* surface = nullptr;
    QPointF offset;
} job;

PrintSurface& surface() {
    if (!job.surface)
        throw Error(Error::Internal, "인쇄가 시작되지 않았습니다.");
    return *job.surface;
}

// Compared by address, so a job whose target is the printer itself also counts as printing on it.
bool isOnPrinter() {
    return job.surface == &printer();
}

// Row 3, column 30 lies 2 units across and 0.5 down, before the offset. The offset is not scaled.
QPointF pointAt(double y, double x) {
    return QPointF(x / columnsPerUnit, y / rowsPerUnit) + job.offset;
}

// Measures with the font in force, so the font must be set first. A text 1 unit wide with rightX
// 60 starts at 45.716 when right-aligned; centred with x 30, it starts halfway between the two, at
// 37.858.
double startColumn(double x, const QString& text, const PrnTextStyle& style) {
    if (style.align == PrnAlign::Left)
        return x;
    const double flushRight = style.rightX - PrnTextWidth(text) * alignedColumnsPerUnit;
    return style.align == PrnAlign::Right ? flushRight : (x + flushRight) / 2;
}

} // namespace

void PrnInit(const QString& printerName, const PrnOptions& options) {
    // Must come first: isOnPrinter() and surface() below both read the job.
    job = {.surface = options.target ? options.target : &printer(), .offset = options.offset};
    if (isOnPrinter()) {
        if (!printerName.isEmpty())
            PrnSelectPrinter(printerName);
        if (options.copies > 1)
            printer().copies = options.copies;
        printer().continuous = true;
        printer().discardPage(); // a job that failed half-way must not show through this one
    }
    surface().unit = options.unit;
    surface().font = {.size = static_cast<double>(options.fontSize)};
}

void PrnSelectPrinter(const QString& deviceName) {
    printer().select(deviceName);
}

void PrnSetPos(double y, double x) {
    const QPointF current = surface().position();
    const QPointF wanted = pointAt(y, x);
    // The zero test looks at the arguments, not at the converted point, so the offset does not
    // matter to it. PrnSetPos(12, 0) goes to row 12 and keeps the current x.
    surface().moveTo({x == 0 ? current.x() : wanted.x(), y == 0 ? current.y() : wanted.y()});
}

void PrnSetFont(int fontSize, std::optional<bool> bold) {
    PrintFont& font = surface().font;
    font.size = fontSize;
    font.bold = bold.value_or(font.bold);
}

double PrnTextWidth(const QString& text) {
    return text.isEmpty() ? 0 : surface().textWidth(text);
}

void PrnText(double y, double x, const QString& text, const PrnTextStyle& style) {
    if (style.fontSize != 0)
        PrnSetFont(style.fontSize);
    // Set anew for each text, so bold does not carry over from the previous one. It comes before
    // startColumn because that measures the text.
    surface().font.bold = style.bold && isOnPrinter();
    // With both at 0 the alignment is not applied either.
    if (y != 0 || x != 0)
        PrnSetPos(y, startColumn(x, text, style));
    surface().printLine(text);
}

void PrnTextTwoLines(const QString& text, int maxBytes, double y, double x) {
    const QStringList pieces = SplitByBytes(text, maxBytes);
    if (pieces.size() < 2) {
        // value(0) yields an empty text when there are no pieces. For y 10 a single line stands at
        // 10.2, the middle of the pair at 9.7 and 10.7.
        PrnText(y + 0.2, x, pieces.value(0));
        return;
    }
    PrnText(y - 0.3, x, pieces[0]);
    PrnText(y + 0.7, x, pieces[1]);
}

void PrnLine(double y1, double x1, double y2, double x2, int width, const QColor& color, PrnShape shape) {
    const QPointF from = pointAt(y1 + 0.5, x1 + 0.5);
    const QPointF to = pointAt(y2 + 0.5, x2 + 0.5);
    // The lower limit keeps a line of width 1 from being halved to nothing.
    surface().penWidth = isOnPrinter() ? width : std::max(1, text::toInt(width / 2.0));
    switch (shape) {
    case PrnShape::Line:
        return surface().drawLine({from, to}, color);
    case PrnShape::Box:
        return surface().drawOutline({from, to}, color);
    case PrnShape::FilledBox:
        return surface().fillBox({from, to}, color);
    }
}

void PrnPicture(const QImage& picture, double y, double x, double width, double height) {
    trap("PrnPicture of Module modVBPrint", [&] {
        surface().drawPicture({pointAt(y, x), QSizeF(width, height)}, picture);
    });
}

// Works on printer() whatever surface the job drew on, and leaves the job set.
bool finishPrinting() {
    return tryPrinting([] { printer().endDocument(); });
}
