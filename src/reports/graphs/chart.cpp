/*
 * Keeps the points of a widget and hands them to paintChart() for the screen and for paper alike.
 * The widget passes itself as the style, since it inherits ChartStyle. Printing turns each page
 * into a picture and sets it between a title and a page number. Adding a point does not repaint;
 * DrawPage() and ClearPoints() do.
 */
#include "reports/graphs/chart.h"

#include "platform/print/print_system.h"
#include "platform/print/printer.h"

#include <QComboBox>
#include <QPainter>

namespace {

constexpr double screenDotsPerInch = 96;
constexpr double printScale = 3;
constexpr double paperMargin = 0.5; // inches

QImage chartPicture(QSizeF inches, std::span<const ChartPoint> points, int page, const ChartStyle& style) {
    // The chart is laid out at screen density and enlarged only by the painter: a plot 10 inches
    // wide is 960 units to paintChart() and 2880 pixels in the picture.
    const QSizeF size = inches * screenDotsPerInch;
    QImage picture((size * printScale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(printScale, printScale);
    paintChart(painter, {{}, size}, points, page, style);
    return picture;
}

} // namespace

void ZKGraph::ClearPoints() {
    m_points.clear();
    update();
}

int ZKGraph::PageCount() const {
    // Rounds up, so 101 points in 50 columns give 100 / 50 + 1 = 3 pages.
    return m_points.empty() ? 0 : (PointCount() - 1) / std::max(PageCols, 1) + 1;
}

void ZKGraph::DrawPage(int page) {
    m_page = page;
    update();
}

void ZKGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, rect(), m_points, m_page, *this);
}

void ZKGraph::PrintChart(const QString& title) const {
    if (m_points.empty())
        return;
    const QString device = printer().deviceName();
    // The sheet's sides are swapped to match the landscape orientation given to print(), and the
    // marks are measured in inches from the paper's edge.
    const QSizeF paper = printSystem().paper(device).fullRect(QPageLayout::Inch).size().transposed();
    const QRectF body = QRectF({}, paper).adjusted(paperMargin, paperMargin, -paperMargin, -paperMargin);

    // The print system counts pages from 0, the chart and the printed number from 1.
    const auto page = [&](int index) {
        const PrintFont titleFont{.name = "굴림", .size = 16, .bold = true};
        const PrintFont footFont;
        const QString heading = titleFont.elided(title, body.width());
        const QString number = QString("%1/%2").arg(index + 1).arg(PageCount());
        const QRectF plot = body.adjusted(0, 1.5 * titleFont.lineHeight(), 0, -footFont.lineHeight());
        return PrintPage{{
            TextMark{{body.center().x() - titleFont.textWidth(heading) / 2, body.top()}, heading, titleFont},
            PictureMark{plot, chartPicture(plot.size(), m_points, index + 1, *this)},
            TextMark{{body.center().x() - footFont.textWidth(number) / 2, plot.bottom()}, number, footFont},
        }};
    };
    printSystem().print({.title = title,
                         .orientation = QPageLayout::Landscape,
                         .origin = PageOrigin::PaperEdge,
                         .pageCount = PageCount(),
                         .page = page},
                        device);
}

void ZKGraph::FillTypeList(QComboBox* combo) {
    combo->addItems({"막대", "꺾은선", "막대+꺾은선"});
}

void ZKGraph::FillUnitList(QComboBox* combo) {
    for (const ChartUnit& unit : chartUnits)
        combo->addItem(unit.name);
}
