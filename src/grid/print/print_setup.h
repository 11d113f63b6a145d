// How a grid is put on paper.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QString>

// Inches from the paper's edges.
struct PageMargins {
    double left = 0.5;
    double right = 0.5;
    double top = 0.5;
    double bottom = 0.5;
};

struct PrintSetup {
    PageMargins margins;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // In the codes of print_codes.h.
    QString header;
    QString footer;

    bool columnHeaders = true;
    bool rowHeaders = true;
    bool gridLines = true;
    bool border = true;
    bool color = true;
    bool shadows = true; // headers are shaded
    // One page wide, turned and shrunk as far as that takes; the margins and orientation above do not apply.
    bool fitToPage = false;
    QColor gridLineColor{192, 192, 192};
};
