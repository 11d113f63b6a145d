// Draws Code 128 barcodes, bare for receipts or with texts for labels. All lengths are millimetres.
// No quiet zone is added, and a text that Code 128 cannot hold draws nothing.
#pragma once

#include "platform/print/print_surface.h"

#include <array>

enum class BarOrientation {
    Upright,
    Turned, // runs downward from the given corner, with its bars to the left of it
};

// Where a label's two text lines stand; the numbers are stored in the label settings.
enum class LabelLayout {
    BarsOnly = 1,
    TwoLinesAbove = 2,
    OneLineAbove = 3,
    AboveAndBelow = 4,
    OneLineBelow = 5,
    TwoLinesBelow = 6,
};

struct BarCodeLabel {
    QString code;
    LabelLayout layout = LabelLayout::BarsOnly;
    // Left and right of the first line, then of the second; each is cut to the label's width.
    std::array<QString, 4> texts{};
    bool largeText = false;
    BarOrientation orientation = BarOrientation::Upright;
};

// Bars only, on the current page of `target` or of the program's printer, whose unit stays as it was.
void PrintBarCodeObj(const QString& code, const QRectF& area, PrintSurface* target = nullptr,
                     BarOrientation orientation = BarOrientation::Upright);

// `area` holds the bars and the texts. The surface must be set to millimetres; its font is changed.
void DrawBarCodeLabel(PrintSurface& surface, const QRectF& area, const BarCodeLabel& label);

// Draws a pattern of EncodeCode128 across the width of `area`, painting its spaces white.
void DrawBarPattern(PrintSurface& surface, const QRectF& area, BarOrientation orientation, const QString& pattern);
