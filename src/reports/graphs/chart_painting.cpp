/*
 * Lays out and paints one page of a chart. paintChart() picks the page's points, while a
 * ChartPainter takes its scale and column width from the whole series. Its constructor settles the
 * geometry and the size of the value font; paint() then draws the scale, the bars or line, the
 * labels and last the values, so that later layers cover earlier ones. valueBoxes() runs the same
 * layout without drawing. Both set the chart font before the ChartPainter is made, because it
 * measures with the painter's font.
 */
#include "reports/graphs/chart_painting.h"

#include "platform/text/number.h"
#include "platform/ui/theme.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double gap = 4;
constexpr int smallestValue = 7; // pixels
constexpr QColor gridColor(222, 228, 234);

// Round steps that take in 0 and every value.
struct Scale {
    double step = 1;
    int lowest = 0; // in steps
    int highest = 1;
};

// Aims at no more than eight steps over the spread and rounds the step up to 1, 2, 5 or 10 times a
// power of ten. For values up to 730 the rough step is 91.25 and the power 10; 9.125 exceeds every
// factor, so the step becomes 100 and the scale runs from 0 to 8 steps.
Scale scaleOf(std::span<const ChartPoint> points) {
    constexpr double mostSteps = 8;
    double least = 0, most = 0;
    for (const ChartPoint& point : points) {
        least = std::min(least, point.value);
        most = std::max(most, point.value);
    }
    // With no points, or only zeros, there is no spread to take a logarithm of; the default scale
    // from 0 to 1 keeps yOf() from dividing by zero.
    if (most == least)
        return {};
    const double rough = (most - least) / mostSteps;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    const double factors[] = {1, 2, 5};
    const auto factor = std::ranges::lower_bound(factors, rough / power);
    const double step = power * (factor == std::end(factors) ? 10 : *factor);
    return {step, int(std::floor(least / step)), int(std::ceil(most / step))};
}

struct ValueLabel {
    QRectF box;
    QString text;
    bool turned = false; // reads upwards
};

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const QRectF& area, std::span<const ChartPoint> points, const ChartStyle& style)
        : m_painter(painter), m_metrics(painter.font()), m_style(style), m_area(area), m_scale(scaleOf(points)) {
        // The scale's numbers stand left of the plot, so the wider of its two end values decides
        // the room; a negative end can be the wider one.
        const double axisWidth = std::max(widthOf(valueText(m_scale.highest * m_scale.step)),
                                          widthOf(valueText(m_scale.lowest * m_scale.step)));
        // The inner max() keeps the upper bound from falling below 0 when the area is tiny, as
        // std::clamp needs ordered bounds. Labels get at most half the height.
        const double labelRoom =
            std::clamp<double>(style.BottomMargin / ui::twipsPerPixel, 0, std::max(area.height() / 2, 0.0));
        // A turned value stands as tall as its text is wide, so showing values adds a text's width
        // above the plot.
        const double headRoom = 2 * m_metrics.height() + (style.ShowValues ? axisWidth : 0);
        m_plot = area.adjusted(axisWidth + 4 * gap, headRoom, -3 * gap, -(labelRoom + m_metrics.height() + 2 * gap));
        // Counts the points of the whole series: 3 points share the full width, while 120 points
        // with 50 columns a page make 50 columns, and the 20 on the last page stay just as narrow.
        m_columnWidth = m_plot.width() / std::clamp<int>(points.size(), 1, std::max(style.PageCols, 1));
        m_valueFont = painter.font();
        // Shrinks the font a pixel at a time until a line's height fits the column, which is what
        // a turned value needs. This relies on a font sized in pixels, since pixelSize() is -1 for
        // one sized in points.
        for (int pixels = m_valueFont.pixelSize(); pixels > smallestValue; --pixels) {
            if (QFontMetricsF(m_valueFont).height() <= m_columnWidth - 2)
                break;
            m_valueFont.setPixelSize(pixels - 1);
        }
    }

    void paint(std::span<const ChartPoint> shown) {
        paintScale();
        QPolygonF tops;
        // The polygon's size so far is the index of the next point, and the added half puts it in
        // the middle of its column.
        for (const ChartPoint& point : shown)
            tops << QPointF(m_plot.left() + (tops.size() + 0.5) * m_columnWidth, yOf(point.value));
        if (m_style.ChartType != ChartKind::Line)
            paintBars(tops);
        if (m_style.ChartType != ChartKind::Bars)
            paintLine(tops);

        m_painter.setPen(ui::color::text);
        // One label too wide for its column changes the way all labels of the page are written, so
        // that they match.
        const bool upright = std::ranges::any_of(
            shown, [this](const ChartPoint& point) { return widthOf(point.label) > m_columnWidth; });
        for (int index = 0; index < tops.size(); ++index)
            paintLabel(tops[index].x(), shown[index].label, upright);
        for (const ValueLabel& value : valueLabels(shown))
            paintValue(value);
    }

    // Each in its own column, above its bar or point: the values are written small enough to fit, and where even the
    // smallest would not, only every so many.
    std::vector<ValueLabel> valueLabels(std::span<const ChartPoint> shown) const {
        std::vector<ValueLabel> labels;
        if (!m_style.ShowValues)
            return labels;
        const QFontMetricsF metrics(m_valueFont);
        const double room = m_columnWidth - 2;
        const auto every = size_t(std::max(1.0, std::ceil((metrics.height() + 2) / m_columnWidth)));
        for (size_t index = 0; index < shown.size(); index += every) {
            const double x = m_plot.left() + (index + 0.5) * m_columnWidth;
            // y grows downwards, so min() takes the higher of the value and the zero line; a
            // negative value is therefore written above the zero line, clear of its bar.
            const double top = std::min(yOf(shown[index].value), yOf(0)) - gap;
            const QString text = valueText(shown[index].value);
            const double width = metrics.horizontalAdvance(text);
            const bool turned = width > room;
            const double thickness = metrics.height();
            // A turned box swaps the text's width and height and stays centred on the column.
            labels.push_back({turned ? QRectF(x - thickness / 2, top - width, thickness, width)
                                     : QRectF(x - width / 2, top - thickness, width, thickness),
                              text, turned});
        }
        return labels;
    }

private:
    double widthOf(const QString& text) const { return m_metrics.horizontalAdvance(text); }

    QString valueText(double value) const {
        // ValueUnit must be a valid index of chartUnits. In units of 1e3, 12000 shows as 12
        // without decimals and 12500 as 12.5.
        const double units = value / chartUnits[m_style.ValueUnit].size;
        return text::formatNumber(units, units == std::round(units) ? u"#,##0" : u"#,##0.0#");
    }

    double yOf(double value) const {
        // The share of the plot's height above the lowest step: with steps of 100 from 0 to 8, a
        // value of 400 gives 4 / 8, the middle.
        const double share = (value / m_scale.step - m_scale.lowest) / (m_scale.highest - m_scale.lowest);
        return m_plot.bottom() - share * m_plot.height();
    }

    void paintScale() {
        const double line = m_metrics.height();
        for (int step = m_scale.lowest; step <= m_scale.highest; ++step) {
            const double y = yOf(step * m_scale.step);
            m_painter.setPen(step == 0 ? ui::color::mutedText : gridColor);
            // The zero line is drawn even with the horizontal lines switched off, as the bars
            // stand on it.
            if (step == 0 || m_style.HorzLines)
                m_painter.drawLine(QLineF(m_plot.left(), y, m_plot.right(), y));
            m_painter.setPen(ui::color::mutedText);
            m_painter.drawText(QRectF(m_area.left(), y - line / 2, m_plot.left() - m_area.left() - gap, line),
                               Qt::AlignRight | Qt::TextDontClip, valueText(step * m_scale.step));
        }
        m_painter.drawLine(QLineF(m_plot.topLeft(), m_plot.bottomLeft()));
        // The first unit has size 1 and changes no number, so it gets no caption.
        if (m_style.ValueUnit > 0) {
            m_painter.drawText(m_area.topLeft() + QPointF(2 * gap, line),
                               QString("(단위: %1)").arg(chartUnits[m_style.ValueUnit].name));
        }
    }

    void paintBars(const QPolygonF& tops) {
        // A bar takes 70 % of its column and leaves the rest as space between neighbours.
        const double half = 0.35 * m_columnWidth;
        m_painter.setPen(m_style.BarColor);
        m_painter.setBrush(m_style.FillBars ? QBrush(m_style.BarColor) : QBrush());
        // A negative value lies below the zero line, which would give the rectangle a negative
        // height; normalized() swaps its edges.
        for (const QPointF& top : tops)
            m_painter.drawRect(QRectF(QPointF(top.x() - half, top.y()), QPointF(top.x() + half, yOf(0))).normalized());
    }

    void paintLine(const QPolygonF& tops) {
        // The hint stays on for what is painted after the line, until paintChart() restores the
        // painter.
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(QPen(m_style.LineColor, 2));
        m_painter.setBrush(m_style.LineColor);
        m_painter.drawPolyline(tops);
        for (const QPointF& top : tops)
            m_painter.drawEllipse(top, 2, 2);
    }

    // Reads upwards from `start`.
    void paintTurned(QPointF start, const QString& text) {
        // After the turn, x runs up the page and y to the right, so the offset of the baseline
        // centres the line of text on `start`. Restoring the painter keeps the turn from reaching
        // later drawing.
        m_painter.save();
        m_painter.translate(start);
        m_painter.rotate(-90);
        m_painter.drawText(QPointF(0, m_metrics.ascent() - m_metrics.height() / 2), text);
        m_painter.restore();
    }

    // On a ground of its own, through which the line and the scale's lines show only faintly.
    void paintValue(const ValueLabel& value) {
        m_painter.save();
        m_painter.setFont(m_valueFont);
        // The ground is a pixel wider than the box on each side and is filled before the painter
        // is turned, since the box is already in page coordinates.
        m_painter.fillRect(value.box.adjusted(-1, -1, 1, 1), QColor(255, 255, 255, 220));
        const QFontMetricsF metrics(m_valueFont);
        if (value.turned) {
            m_painter.translate(value.box.center().x(), value.box.bottom());
            m_painter.rotate(-90);
            m_painter.drawText(QPointF(0, metrics.ascent() - metrics.height() / 2), value.text);
        } else {
            m_painter.drawText(value.box.bottomLeft() - QPointF(0, metrics.descent()), value.text);
        }
        m_painter.restore();
    }

    void paintLabel(double x, const QString& label, bool upright) {
        const QRectF room(QPointF(x - m_columnWidth / 2, m_plot.bottom() + gap),
                          QPointF(x + m_columnWidth / 2, m_area.bottom()));
        if (upright && m_style.RotateLabels) {
            // A turned label runs along the height of the room, so that is what limits it.
            // Starting its own width below the top makes it end right under the plot.
            const QString fitted = m_metrics.elidedText(label, Qt::ElideRight, room.height());
            return paintTurned({x, room.top() + widthOf(fitted)}, fitted);
        }
        // Keeps as many letters as lines fit: a room of 40 with lines of 13 holds 3. Splitting at
        // the empty string also yields empty parts at both ends, which would become blank lines.
        const QString stacked =
            label.left(int(room.height() / m_metrics.height())).split("", Qt::SkipEmptyParts).join('\n');
        m_painter.drawText(room, Qt::AlignHCenter | Qt::TextDontClip, upright ? stacked : label);
    }

    QPainter& m_painter;
    const QFontMetricsF m_metrics;
    const ChartStyle& m_style;
    const QRectF m_area;
    const Scale m_scale;
    QRectF m_plot;
    double m_columnWidth;
    QFont m_valueFont;
};

std::span<const ChartPoint> pointsOf(std::span<const ChartPoint> points, int page, const ChartStyle& style) {
    // At least one column, as in the layout and in PageCount(). Page 3 with 50 columns starts at
    // index 100; a page outside the series gives an empty span.
    const size_t columns = std::max(style.PageCols, 1);
    const size_t first = (page - 1) * columns;
    if (page < 1 || first >= points.size())
        return {};
    return points.subspan(first, std::min(columns, points.size() - first));
}

QFont chartFont() {
    QFont font = ui::textFont(9);
    font.setPixelSize(11); // the same on the screen and on paper
    return font;
}

} // namespace

void paintChart(QPainter& painter, const QRectF& area, std::span<const ChartPoint> points, int page,
                const ChartStyle& style) {
    // The ground is filled even when the page has no points, which leaves a blank chart.
    painter.fillRect(area, Qt::white);
    const std::span<const ChartPoint> shown = pointsOf(points, page, style);
    if (shown.empty())
        return;
    painter.save();
    painter.setFont(chartFont());
    ChartPainter(painter, area, points, style).paint(shown);
    painter.restore();
}

std::vector<QRectF> valueBoxes(const QRectF& area, std::span<const ChartPoint> points, int page,
                               const ChartStyle& style) {
    // The layout needs a painter only to measure text, so an image of one pixel is enough.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(chartFont());
    std::vector<QRectF> boxes;
    for (const ValueLabel& label :
         ChartPainter(painter, area, points, style).valueLabels(pointsOf(points, page, style)))
        boxes.push_back(label.box);
    return boxes;
}
