#include "reports/graphs/chart_painting.h"

#include "platform/text/number.h"
#include "platform/ui/theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double gap = 4;
constexpr QColor gridColor(222, 228, 234);

// Round steps that take in 0 and every value.
struct Scale {
    double step = 1;
    int lowest = 0; // in steps
    int highest = 1;
};

Scale scaleOf(std::span<const ChartPoint> points) {
    constexpr double mostSteps = 8;
    double least = 0, most = 0;
    for (const ChartPoint& point : points) {
        least = std::min(least, point.value);
        most = std::max(most, point.value);
    }
    if (most == least)
        return {};
    const double rough = (most - least) / mostSteps;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    const double factors[] = {1, 2, 5};
    const auto factor = std::ranges::lower_bound(factors, rough / power);
    const double step = power * (factor == std::end(factors) ? 10 : *factor);
    return {step, int(std::floor(least / step)), int(std::ceil(most / step))};
}

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const QRectF& area, std::span<const ChartPoint> points, const ChartStyle& style)
        : m_painter(painter), m_metrics(painter.font()), m_style(style), m_area(area), m_scale(scaleOf(points)) {
        const double axisWidth = std::max(widthOf(valueText(m_scale.highest * m_scale.step)),
                                          widthOf(valueText(m_scale.lowest * m_scale.step)));
        const double labelRoom =
            std::clamp<double>(style.BottomMargin / ui::twipsPerPixel, 0, std::max(area.height() / 2, 0.0));
        const double headRoom = 2 * m_metrics.height() + (style.ShowValues ? axisWidth : 0);
        m_plot = area.adjusted(axisWidth + 4 * gap, headRoom, -3 * gap, -(labelRoom + m_metrics.height() + 2 * gap));
        m_columnWidth = m_plot.width() / std::clamp<int>(points.size(), 1, std::max(style.PageCols, 1));
    }

    void paint(std::span<const ChartPoint> shown) {
        paintScale();
        QPolygonF tops;
        for (const ChartPoint& point : shown)
            tops << QPointF(m_plot.left() + (tops.size() + 0.5) * m_columnWidth, yOf(point.value));
        if (m_style.ChartType != ChartKind::Line)
            paintBars(tops);
        if (m_style.ChartType != ChartKind::Bars)
            paintLine(tops);

        m_painter.setPen(ui::color::text);
        const bool upright = std::ranges::any_of(
            shown, [this](const ChartPoint& point) { return widthOf(point.label) > m_columnWidth; });
        for (int index = 0; index < tops.size(); ++index) {
            paintLabel(tops[index].x(), shown[index].label, upright);
            if (m_style.ShowValues)
                paintValue({tops[index].x(), std::min(tops[index].y(), yOf(0))}, valueText(shown[index].value));
        }
    }

private:
    double widthOf(const QString& text) const { return m_metrics.horizontalAdvance(text); }

    QString valueText(double value) const {
        const double units = value / chartUnits[m_style.ValueUnit].size;
        return text::formatNumber(units, units == std::round(units) ? u"#,##0" : u"#,##0.0#");
    }

    double yOf(double value) const {
        const double share = (value / m_scale.step - m_scale.lowest) / (m_scale.highest - m_scale.lowest);
        return m_plot.bottom() - share * m_plot.height();
    }

    void paintScale() {
        const double line = m_metrics.height();
        for (int step = m_scale.lowest; step <= m_scale.highest; ++step) {
            const double y = yOf(step * m_scale.step);
            m_painter.setPen(step == 0 ? ui::color::mutedText : gridColor);
            if (step == 0 || m_style.HorzLines)
                m_painter.drawLine(QLineF(m_plot.left(), y, m_plot.right(), y));
            m_painter.setPen(ui::color::mutedText);
            m_painter.drawText(QRectF(m_area.left(), y - line / 2, m_plot.left() - m_area.left() - gap, line),
                               Qt::AlignRight | Qt::TextDontClip, valueText(step * m_scale.step));
        }
        m_painter.drawLine(QLineF(m_plot.topLeft(), m_plot.bottomLeft()));
        if (m_style.ValueUnit > 0) {
            m_painter.drawText(m_area.topLeft() + QPointF(2 * gap, line),
                               QString("(단위: %1)").arg(chartUnits[m_style.ValueUnit].name));
        }
    }

    void paintBars(const QPolygonF& tops) {
        const double half = 0.35 * m_columnWidth;
        m_painter.setPen(m_style.BarColor);
        m_painter.setBrush(m_style.FillBars ? QBrush(m_style.BarColor) : QBrush());
        for (const QPointF& top : tops)
            m_painter.drawRect(QRectF(QPointF(top.x() - half, top.y()), QPointF(top.x() + half, yOf(0))).normalized());
    }

    void paintLine(const QPolygonF& tops) {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(QPen(m_style.LineColor, 2));
        m_painter.setBrush(m_style.LineColor);
        m_painter.drawPolyline(tops);
        for (const QPointF& top : tops)
            m_painter.drawEllipse(top, 2, 2);
    }

    // Reads upwards from `start`.
    void paintTurned(QPointF start, const QString& text) {
        m_painter.save();
        m_painter.translate(start);
        m_painter.rotate(-90);
        m_painter.drawText(QPointF(0, m_metrics.ascent() - m_metrics.height() / 2), text);
        m_painter.restore();
    }

    void paintValue(QPointF top, const QString& text) {
        if (widthOf(text) > m_columnWidth)
            paintTurned(top - QPointF(0, gap), text);
        else
            m_painter.drawText(top - QPointF(widthOf(text) / 2, gap), text);
    }

    void paintLabel(double x, const QString& label, bool upright) {
        const QRectF room(QPointF(x - m_columnWidth / 2, m_plot.bottom() + gap),
                          QPointF(x + m_columnWidth / 2, m_area.bottom()));
        if (upright && m_style.RotateLabels) {
            const QString fitted = m_metrics.elidedText(label, Qt::ElideRight, room.height());
            return paintTurned({x, room.top() + widthOf(fitted)}, fitted);
        }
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
};

} // namespace

void paintChart(QPainter& painter, const QRectF& area, std::span<const ChartPoint> points, int page,
                const ChartStyle& style) {
    painter.fillRect(area, Qt::white);
    const size_t columns = std::max(style.PageCols, 1);
    const size_t first = (page - 1) * columns;
    if (page < 1 || first >= points.size())
        return;

    QFont font = ui::textFont(9);
    font.setPixelSize(11); // the same on the screen and on paper
    painter.save();
    painter.setFont(font);
    ChartPainter(painter, area, points, style).paint(points.subspan(first, std::min(columns, points.size() - first)));
    painter.restore();
}
