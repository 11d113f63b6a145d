/*
 * Collects drawing calls as marks on one open page. The caller's unit is turned into inches on the
 * way in and back on the way out, so the position and the marks already made keep their place when
 * the unit changes between calls. Finished pages pile up until they are taken, which closes the
 * open page first.
 */
#include "platform/print/print_surface.h"

#include "platform/system/error.h"

#include <QRegularExpression>

#include <utility>

QPointF PrintSurface::position() const {
    return m_position / inchesPerUnit();
}

void PrintSurface::moveTo(QPointF position) {
    m_position = position * inchesPerUnit();
}

double PrintSurface::textWidth(const QString& text) const {
    return font.textWidth(text) / inchesPerUnit();
}

double PrintSurface::textHeight() const {
    return font.lineHeight() / inchesPerUnit();
}

void PrintSurface::printLine(const QString& text) {
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    for (const QString& line : text.split(lineBreak)) {
        if (!line.isEmpty())
            m_page.marks.emplace_back(TextMark{.topLeft = m_position, .text = line, .font = font});
        // An empty line makes no mark but still moves down. The next line starts at 0, even when
        // this one began further right.
        m_position = {0, m_position.y() + font.lineHeight()};
    }
}

void PrintSurface::drawLine(const QLineF& line, const QColor& color) {
    m_page.marks.emplace_back(LineMark{{line.p1() * inchesPerUnit(), line.p2() * inchesPerUnit()}, penInches(), color});
}

void PrintSurface::drawOutline(const QRectF& rect, const QColor& color) {
    m_page.addOutline(toInches(rect), penInches(), color);
}

void PrintSurface::fillBox(const QRectF& rect, const QColor& color) {
    m_page.marks.emplace_back(BoxMark{toInches(rect), color});
}

void PrintSurface::drawPicture(const QRectF& rect, const QImage& picture) {
    if (picture.isNull())
        throw Error(Error::InvalidArgument, "그림이 잘못되었습니다.");
    m_page.marks.emplace_back(PictureMark{toInches(rect), picture});
}

void PrintSurface::newPage() {
    if (!m_page.marks.empty())
        m_finishedPages.push_back(std::move(m_page));
    // Also replaces the page whose marks were just moved out.
    discardPage();
}

void PrintSurface::discardPage() {
    m_page = {};
    m_position = {};
}

std::vector<PrintPage> PrintSurface::takePages() {
    newPage();
    return std::exchange(m_finishedPages, {});
}

double PrintSurface::inchesPerUnit() const {
    return unit == PrintUnit::Millimeters ? 1 / millimetersPerInch : 1;
}

double PrintSurface::penInches() const {
    constexpr double dotsPerInch = 203;
    // A pen of 2 is 2 / 203, about 0.01 inch, whatever `unit` says.
    return penWidth / dotsPerInch;
}

QRectF PrintSurface::toInches(const QRectF& rect) const {
    // A rectangle drawn backwards, with a negative width or height, is turned the right way round.
    return QRectF(rect.topLeft() * inchesPerUnit(), rect.size() * inchesPerUnit()).normalized();
}
