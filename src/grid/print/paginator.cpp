/*
 * Cuts the printed rows and the printed columns into pages separately; a printed page is one row
 * group combined with one column group. The constructor does all the measuring, in an order that
 * matters: header and footer texts, column widths, paper and scale, then the division. Afterwards
 * page only assembles the marks for an index. Lengths are in inches, and bands keep their unscaled
 * size: the room is divided by the scale instead.
 */
#include "grid/print/paginator.h"

#include "platform/sheet/sheet.h"
#include "platform/system/error.h"

#include <algorithm>

namespace {

// A grid prints as large as it is on a screen of 96 pixels an inch.
constexpr double inchesPerCharacter = Sheet::pixelsPerCharacter / 96.0;
constexpr double gapBelowHeader = 0.05;
constexpr double fittedMargin = 0.3;
// The room that must remain for cells beside the headers, before divide gives up.
constexpr double leastRoom = 0.2;
// A grid exactly as wide as the page must not spill over through rounding.
constexpr double tolerance = 1e-6;

double totalSize(const std::vector<PageBand>& bands) {
    double total = 0;
    for (const PageBand& band : bands)
        total += band.size;
    return total;
}

void appendBand(std::vector<PageBand>& page, int index, double size) {
    // Starts where the previous band ends, so the end of the last band is the length used so far.
    page.push_back({.index = index, .start = page.empty() ? 0 : page.back().end(), .size = size});
}

// Printers differ in which way they turn a page, so either long side's margin may come to be the left one.
QMarginsF unprintableMargins(const QPageLayout& paper, QPageLayout::Orientation orientation) {
    const QMarginsF upright = paper.margins(QPageLayout::Inch);
    if (orientation == QPageLayout::Portrait)
        return upright;
    // Upright margins of 0.5 top, 0.2 bottom, 0.1 left and 0.25 right become 0.5 at both sides and
    // 0.25 at top and bottom.
    const double sides = std::max(upright.top(), upright.bottom());
    const double ends = std::max(upright.left(), upright.right());
    return {sides, ends, sides, ends};
}

} // namespace

// The header and footer are parsed from m_setup, since the parameter has been moved from; m_setup
// must stay declared before them.
Paginator::Paginator(const Sheet& sheet, PrintSetup setup, QPageLayout paper, std::optional<CellRange> block)
    : m_sheet(sheet),
      m_setup(std::move(setup)),
      m_header(parsePrintCodes(m_setup.header)),
      m_footer(parsePrintCodes(m_setup.footer)) {
    // Counts from 1, because row 0 and column 0 are the headers.
    const CellRange printed = block.value_or(CellRange{1, 1, sheet.rowCount(), sheet.columnCount()});
    const Axis across = columns(printed);
    if (m_setup.fitToPage)
        fitToPage(paper, across.length());
    else
        measurePaper(paper);

    const double height = m_printArea.height() - m_header.height() - gapBelowHeader - m_footer.height();
    // At a scale of 0.5, a print area 7 inches wide has room for 14 inches of columns. Columns
    // have no forced breaks, unlike rows.
    m_columnPages = divide(across, m_printArea.width() / m_scale, [](int) { return false; });
    m_rowPages = divide(rows(printed), height / m_scale, [&](int row) { return sheet.hasPageBreakBefore(row); });
}

PrintPage Paginator::page(int index) const {
    // Goes down before across: with three row pages, index 4 is the second row page of the second
    // column page.
    const auto& rows = m_rowPages.at(index % m_rowPages.size());
    const auto& columns = m_columnPages.at(index / m_rowPages.size());

    PrintPage page;
    page.append(m_header.render(m_printArea.width(), index + 1, pageCount()), m_printArea.topLeft());
    // The scale is handed to the table alone; header and footer are laid out to the full width of
    // the print area.
    page.append(drawTable(m_sheet, m_setup, rows, columns),
                m_printArea.topLeft() + QPointF(0, m_header.height() + gapBelowHeader), m_scale);
    page.append(m_footer.render(m_printArea.width(), index + 1, pageCount()),
                m_printArea.bottomLeft() - QPointF(0, m_footer.height()));
    return page;
}

double Paginator::Axis::length() const {
    return totalSize(headers) + totalSize(cells);
}

Paginator::Axis Paginator::columns(const CellRange& block) const {
    Axis axis;
    if (m_setup.rowHeaders && m_sheet.isColumnShown(0)) {
        const double digits = QString::number(m_sheet.rowCount()).size();
        // Leaves room for the longest row number and one character more: 1000 rows need at least 5
        // characters.
        appendBand(axis.headers, 0, std::max(m_sheet.columnWidth(0), digits + 1) * inchesPerCharacter);
    }
    for (const int column : m_sheet.shownColumns()) {
        if (column >= block.left && column <= block.right)
            appendBand(axis.cells, column, m_sheet.columnWidth(column) * inchesPerCharacter);
    }
    return axis;
}

Paginator::Axis Paginator::rows(const CellRange& block) const {
    Axis axis;
    const int captionRows = m_setup.columnHeaders && m_sheet.showsCaptions() ? m_sheet.captionRowCount() : 0;
    // Every caption row takes the height of row 0.
    for (int captionRow = 0; captionRow < captionRows; ++captionRow)
        appendBand(axis.headers, 0, m_sheet.rowHeight(0) / pointsPerInch);
    for (const int row : m_sheet.shownRows()) {
        if (row >= block.top && row <= block.bottom && m_sheet.rowHeight(row) > 0)
            appendBand(axis.cells, row, m_sheet.rowHeight(row) / pointsPerInch);
    }
    return axis;
}

// Replaces the margins and orientation of the setup. Portrait is tried first, then landscape, and
// only a grid too wide for both is shrunk, never enlarged. A grid of 13 inches on a landscape
// width of 10.4 gets the scale 0.8. Only the width is fitted; rows may still run over several
// pages.
void Paginator::fitToPage(const QPageLayout& paper, double width) {
    m_setup.margins = {fittedMargin, fittedMargin, fittedMargin, fittedMargin};
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        m_setup.orientation = orientation;
        measurePaper(paper);
        if (width <= m_printArea.width())
            return;
    }
    m_scale = m_printArea.width() / width;
}

void Paginator::measurePaper(QPageLayout paper) {
    // Read before the paper is turned, since unprintableMargins expects upright margins.
    const QMarginsF least = unprintableMargins(paper, m_setup.orientation);
    const PageMargins& wanted = m_setup.margins;
    paper.setOrientation(m_setup.orientation);
    m_paperSize = paper.fullRect(QPageLayout::Inch).size();
    m_printArea = QRectF({}, m_paperSize) -
                  QMarginsF(std::max(wanted.left, least.left()), std::max(wanted.top, least.top()),
                            std::max(wanted.right, least.right()), std::max(wanted.bottom, least.bottom()));
}

Paginator::Pages Paginator::divide(const Axis& axis, double room, const std::function<bool(int)>& breaksBefore) {
    const double roomForCells = room - totalSize(axis.headers);
    if (roomForCells < leastRoom)
        throw Error(Error::InvalidArgument, "여백이 너무 커서 인쇄할 자리가 없습니다. 여백을 줄여 주세요.");

    // Starts with one page of headers, so there is a page even without cells and page never
    // divides by zero.
    Pages pages{axis.headers};
    for (const PageBand& band : axis.cells) {
        // A band larger than a whole page is cut to the room, and so takes a page alone.
        const double size = std::min(band.size, roomForCells);
        // Guards the look at the last band and prevents pages without cells, even with a break
        // before the first row. With room 10, a header of 1 and bands of 4, the second ends at 9
        // and the third opens a new page.
        const bool hasCells = pages.back().size() > axis.headers.size();
        if (hasCells && (pages.back().back().end() + size > room + tolerance || breaksBefore(band.index)))
            pages.push_back(axis.headers);
        appendBand(pages.back(), band.index, size);
    }
    return pages;
}
