// Draws one page of a bar or line chart. Lengths are pixels of the screen; a printout scales its painter.
#pragma once

#include <QColor>
#include <QString>

#include <span>
#include <vector>

class QPainter;
class QRectF;

struct ChartPoint {
    double value = 0;
    QString label;
};

enum class ChartKind { Bars, Line, BarsAndLine };

struct ChartUnit {
    const char* name;
    double size;
};

inline constexpr ChartUnit chartUnits[] = {{"기본", 1}, {"천", 1e3}, {"만", 1e4}, {"백만", 1e6}, {"억", 1e8}};

struct ChartStyle {
    int PageCols = 50;
    int BottomMargin = 500; // twips of room for the labels, beyond one line
    ChartKind ChartType = ChartKind::Bars;
    int ValueUnit = 0; // of chartUnits
    QColor BarColor = Qt::red;
    QColor LineColor = Qt::blue;
    bool ShowValues = false;
    bool HorzLines = true;
    bool FillBars = true;
    bool RotateLabels = false; // a label too wide for its column is turned, not written a letter under a letter
};

// `page` counts from 1. All pages have the same scale and column width, so that they can be compared.
void paintChart(QPainter& painter, const QRectF& area, std::span<const ChartPoint> points, int page,
                const ChartStyle& style);

// Where the page writes its values, one box for each value that it shows.
std::vector<QRectF> valueBoxes(const QRectF& area, std::span<const ChartPoint> points, int page,
                               const ChartStyle& style);
