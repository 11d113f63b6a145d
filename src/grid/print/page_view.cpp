/*
 * Lays a block of consecutive sheets out on a desk-coloured viewport and scrolls over them. New
 * pages, a new zoom and paging lead through goTo, which clamps the page, refits the scroll bars,
 * returns to the top, schedules a repaint and tells listeners. No scale is stored: the bars and
 * the painting both derive it from pixelsPerInch, so they agree as long as both use it.
 */
#include "grid/print/page_view.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

using Fit = PreviewZoom::Fit;

// In pixels, both between sheets and around the whole block.
constexpr int gap = 14;
constexpr QColor deskColor(0x8A, 0x92, 0x9C);
constexpr QColor shadowColor(0x6C, 0x73, 0x7C);

constexpr PreviewZoom closeUp{"150%", Fit::Percent, 150};
constexpr PreviewZoom wholePage{"Whole Page", Fit::WholePages};
// The order matters beyond the list: pageHeightZoom must stay the position of "Page Height", entry
// 8 counted from 0.
constexpr PreviewZoom zooms[] = {
    {"200%", Fit::Percent, 200},
    closeUp,
    {"100%", Fit::Percent, 100},
    {"75%", Fit::Percent, 75},
    {"50%", Fit::Percent, 50},
    {"25%", Fit::Percent, 25},
    {"10%", Fit::Percent, 10},
    {"Page Width", Fit::Width},
    {"Page Height", Fit::Height},
    wholePage,
    {.caption = "Two Pages", .fit = Fit::WholePages, .across = 2},
    {.caption = "Three Pages", .fit = Fit::WholePages, .across = 3},
    {.caption = "Four Pages", .fit = Fit::WholePages, .across = 2, .down = 2},
    {.caption = "Six Pages", .fit = Fit::WholePages, .across = 3, .down = 2},
};

// Content of 1000 in a viewport of 600 scrolls from 0 to 400; content that fits gets the range 0
// to 0.
void setExtent(QScrollBar& bar, int content, int visible) {
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(2 * gap);
}

} // namespace

std::span<const PreviewZoom> previewZooms() {
    return zooms;
}

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent), m_chosenZoom(zooms[pageHeightZoom]), m_shownZoom(m_chosenZoom) {
    setFrameShape(QFrame::NoFrame);
}

// Keeps the reader on the same page when the new count still reaches it, and drops any earlier
// problem text.
void PageView::setPages(QSizeF paperInches, int count, std::function<PrintPage(int)> page) {
    m_paper = paperInches;
    m_pageCount = count;
    m_page = std::move(page);
    m_problem.clear();
    goTo(m_currentPage);
}

void PageView::showProblem(const QString& reason) {
    // Comes before the reason is set, because setPages clears it. With a count of 0, painting
    // never calls the empty page function.
    setPages(m_paper, 0, {});
    m_problem = reason;
}

void PageView::setZoom(const PreviewZoom& zoom) {
    m_chosenZoom = m_shownZoom = zoom;
    m_isToggled = false;
    goTo(m_currentPage);
}

void PageView::toggleCloseUp() {
    // A chosen 200% therefore switches to the whole page, and a chosen 75% to 150%. The next call
    // returns to the chosen zoom.
    const bool isClose = m_chosenZoom.fit == Fit::Percent && m_chosenZoom.percent >= closeUp.percent;
    m_isToggled = !m_isToggled;
    m_shownZoom = m_isToggled ? (isClose ? wholePage : closeUp) : m_chosenZoom;
    goTo(m_currentPage);
}

bool PageView::hasNext() const {
    // With two pages on screen and five in all, page 3 has a next block starting at 5, while page
    // 4 has none.
    return m_currentPage + pagesOnScreen() <= m_pageCount;
}

void PageView::showNext() {
    if (hasNext())
        goTo(m_currentPage + pagesOnScreen());
}

void PageView::showPrevious() {
    // May ask for a page below 1, which goTo raises to 1.
    goTo(m_currentPage - pagesOnScreen());
}

void PageView::goTo(int page) {
    // The upper bound is at least 1, since std::clamp needs bounds in order even when there are no
    // pages.
    m_currentPage = std::clamp(page, 1, std::max(1, m_pageCount));
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit pagesChanged();
}

double PageView::pixelsPerInch() const {
    // Room for a scroll bar is always left, or its coming and going would change the fit again.
    const int bar = verticalScrollBar()->sizeHint().width();
    const QSize room = maximumViewportSize() - QSize(bar + gap, bar + gap);
    // Takes off one gap for each sheet. A room of 828 for two sheets leaves 414 - 14 = 400 pixels
    // each, or 50 an inch on paper 8 inches wide. The floor of 1 keeps the scale positive in a
    // tiny window.
    const double byWidth = std::max(1, room.width() / m_shownZoom.across - gap) / m_paper.width();
    const double byHeight = std::max(1, room.height() / m_shownZoom.down - gap) / m_paper.height();
    switch (m_shownZoom.fit) {
    case Fit::Width:
        return byWidth;
    case Fit::Height:
        return byHeight;
    case Fit::WholePages:
        return std::min(byWidth, byHeight);
    default:
        return logicalDpiX() * m_shownZoom.percent / 100.0;
    }
}

QSize PageView::contentSize() const {
    const QSize sheet = (m_paper * pixelsPerInch()).toSize();
    return {(sheet.width() + gap) * m_shownZoom.across + gap, (sheet.height() + gap) * m_shownZoom.down + gap};
}

void PageView::updateScrollBars() {
    const QSize content = contentSize();
    setExtent(*horizontalScrollBar(), content.width(), viewport()->width());
    setExtent(*verticalScrollBar(), content.height(), viewport()->height());
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), deskColor);
    painter.setPen(Qt::white);
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, m_problem);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QSize sheet = (m_paper * pixelsPerInch()).toSize();
    // Centres content smaller than the viewport; larger content gets no negative offset.
    const QSize spare = (viewport()->size() - contentSize()).expandedTo({0, 0}) / 2;
    painter.translate(spare.width() + gap - horizontalScrollBar()->value(),
                      spare.height() + gap - verticalScrollBar()->value());

    for (int place = 0; place < pagesOnScreen() && m_currentPage + place <= m_pageCount; ++place) {
        const QRect paper({0, 0}, sheet);
        painter.save();
        // Fills row by row: with two across, place 3 is the second sheet of the second row.
        painter.translate(place % m_shownZoom.across * (sheet.width() + gap),
                          place / m_shownZoom.across * (sheet.height() + gap));
        painter.fillRect(paper.translated(3, 3), shadowColor);
        painter.fillRect(paper, Qt::white);
        // Keeps what overhangs the sheet off the desk and its neighbours, until restore lifts the
        // clip.
        painter.setClipRect(paper);
        m_page(m_currentPage + place - 1).paint(painter, pixelsPerInch());
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    // The fit follows the new size without goTo, so the current page stays and pagesChanged is not
    // emitted.
    updateScrollBars();
}
