// Receipts and slips, placed by row (6 to the inch) and column (15 to the inch).
// A job is PrnInit, any number of placements, then finishPrinting.
#pragma once

#include "platform/print/print_surface.h"

#include <optional>

struct PrnOptions {
    QPointF offset; // in `unit`, added to every position
    int copies = 1; // 1 or less leaves the printer's count as it stands
    PrintUnit unit = PrintUnit::Inches;
    int fontSize = 9;
    PrintSurface* target = nullptr; // drawn on in the printer's place: never bold, with half as wide lines
};

enum class PrnAlign { Left, Center, Right };

struct PrnTextStyle {
    int fontSize = 0; // 0 keeps the size in force; any other stays in force afterwards
    bool bold = false;
    PrnAlign align = PrnAlign::Left;
    double rightX = 0; // the right column of a centred or right-aligned text
};

enum class PrnShape { Line, Box, FilledBox };

// An installed `printerName` becomes the program's printer, for later jobs too.
void PrnInit(const QString& printerName = {}, const PrnOptions& options = {});
void PrnSelectPrinter(const QString& deviceName);

// A zero keeps that axis where it is.
void PrnSetPos(double y, double x);
void PrnSetFont(int fontSize, std::optional<bool> bold = std::nullopt);
double PrnTextWidth(const QString& text);

// With y and x both 0 the text goes below the previous one.
void PrnText(double y, double x, const QString& text, const PrnTextStyle& style = {});
// One line, or two around row y when the text is wider than `maxBytes`; the rest is dropped.
void PrnTextTwoLines(const QString& text, int maxBytes, double y, double x);
// From the middle of one cell to the middle of another.
void PrnLine(double y1, double x1, double y2, double x2, int width = 1, const QColor& color = Qt::black,
             PrnShape shape = PrnShape::Line);
// Width and height are in the job's unit, not in columns and rows.
void PrnPicture(const QImage& picture, double y, double x, double width, double height);

// Ends the printer's document. When it cannot be printed, tells the user once and returns false.
bool finishPrinting();
