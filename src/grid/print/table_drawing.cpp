/*
 * Draws the rows and columns of one page as marks for text, boxes and lines, measured in inches.
 * TableDrawing goes through the cells once and sorts their marks into three layers, which draw()
 * joins in the order backgrounds, contents, lines. Merged cells are worked out from the bands on
 * this page alone: a cell that continues its neighbour above or to the left draws neither text nor
 * the line between them, and the first one on the page draws for the whole block.
 */
#include "grid/print/table_drawing.h"

#include "platform/sheet/sheet.h"

#include <algorithm>

namespace {

constexpr double padding = 0.035;
constexpr double gridLineWidth = 0.4 / pointsPerInch;
constexpr double borderWidth = 0.8 / pointsPerInch;
constexpr QColor greyShade(225, 225, 225);

// A long text is cut; a number is made smaller instead, since a cut one would be a wrong one.
void addText(PrintPage& page, const QRectF& cell, QString text, PrintFont font, const CellStyle& style) {
    // A cell narrower than its two paddings still gets a positive room: a width of 0.05 gives
    // 0.035 instead of -0.02, which would make the font size below negative.
    const double room = std::max(cell.width() - 2 * padding, padding);
    if (const double width = font.textWidth(text); width > room) {
        // A number 1.2 wide in a room of 0.9 has its font scaled by 0.75, so 10 points become 7.5.
        if (style.isNumeric())
            font.size *= room / width;
        else
            text = font.elided(text, room + padding);
    }

    // Measured again, because the text or its font may just have changed.
    const double spare = room - font.textWidth(text);
    double left = cell.left() + padding;
    if (style.alignment.testFlag(Qt::AlignRight))
        left += spare;
    else if (style.alignment.testFlag(Qt::AlignHCenter))
        left += spare / 2;
    page.marks.emplace_back(TextMark{{left, cell.center().y() - font.lineHeight() / 2}, text, font, style.fore});
}

void addCheckBox(PrintPage& page, QPointF center, bool checked) {
    constexpr double half = 0.055;
    page.addOutline({center - QPointF(half, half), center + QPointF(half, half)}, gridLineWidth, Qt::black);
    if (!checked)
        return;
    // With y growing downward the tip lies below the centre, and the two strokes rise from it to
    // the left and to the right.
    const QPointF tip = center + QPointF(-0.2, 0.5) * half;
    for (const QPointF end : {QPointF(-0.6, 0), QPointF(0.6, -0.5)})
        page.marks.emplace_back(LineMark{{tip, center + end * half}, borderWidth});
}

class TableDrawing {
public:
    TableDrawing(const Sheet& sheet, const PrintSetup& setup, std::span<const PageBand> rows,
                 std::span<const PageBand> columns)
        : m_sheet(sheet), m_setup(setup), m_rows(rows), m_columns(columns) {}

    // Moves the layers out, so it works once, on an object that is about to go. Both lists of
    // bands must have an entry for back(), which drawTable sees to.
    PrintPage draw() && {
        for (size_t down = 0; down < m_rows.size(); ++down) {
            for (size_t across = 0; across < m_columns.size(); ++across)
                drawCell(down, across);
        }
        if (m_setup.border)
            m_lines.addOutline({0, 0, m_columns.back().end(), m_rows.back().end()}, borderWidth, Qt::black);
        m_backs.append(std::move(m_contents));
        m_backs.append(std::move(m_lines));
        return std::move(m_backs);
    }

private:
    void drawCell(size_t down, size_t across) {
        const int row = m_rows[down].index;
        const int column = m_columns[across].index;
        const QRectF cell(m_columns[across].start, m_rows[down].start, m_columns[across].size, m_rows[down].size);
        const CellRange span = m_sheet.spanAt(row, column);
        // Zero on the page's first row and right below a caption row, so the first data row never
        // joins upward and shows a merged text again.
        const int rowAbove = down > 0 ? m_rows[down - 1].index : 0;
        const bool joinsUp = rowAbove > 0 && (rowAbove >= span.top || m_sheet.mergesUpward(row, column));
        // In a span over columns 3 to 5, column 4 joins 3, but 3 does not join 2. On a page where
        // 4 comes first or follows the row header, it does not join either and draws the text.
        const bool joinsLeft = across > 0 && m_columns[across - 1].index >= span.left;

        // Style and content come from the span's first cell, even when that cell lies on an
        // earlier page.
        const CellStyle style = styleOf(span.top, span.left);
        if (style.back != Qt::white)
            m_backs.marks.emplace_back(BoxMark{cell, style.back});
        // The place on the page doubles as the number of the caption line, so the caption rows
        // have to be the first bands.
        if (row == 0)
            drawCaption(cell, m_sheet.caption(column, static_cast<int>(down)), style);
        else if (!joinsUp && !joinsLeft)
            drawContent({cell.topLeft(), QPointF(endOf(m_columns, span.right), endOf(m_rows, span.bottom))},
                        {span.top, span.left}, style);

        // A cell draws its top and left edges only, and the last row and column close the table. A
        // shared edge is thus drawn once, and edges inside a merged block are left out.
        if (!joinsUp)
            drawGridLine(cell.topLeft(), cell.topRight());
        if (!joinsLeft)
            drawGridLine(cell.topLeft(), cell.bottomLeft());
        if (down + 1 == m_rows.size())
            drawGridLine(cell.bottomLeft(), cell.bottomRight());
        if (across + 1 == m_columns.size())
            drawGridLine(cell.topRight(), cell.bottomRight());
    }

    // Where the last of this page's bands up to `index` ends.
    static double endOf(std::span<const PageBand> bands, int index) {
        // The bands must be in ascending order of index. With columns 0, 3 and 4 on the page, a
        // span that ends at 6 stops where 4 ends. The cell's own band never lies past its span, so
        // there is one to step back to.
        return std::prev(std::ranges::upper_bound(bands, index, {}, &PageBand::index))->end();
    }

    CellStyle styleOf(int row, int column) const {
        CellStyle style = m_sheet.cellStyle(row, column);
        const bool isHeader = row == 0 || column == 0;
        // Without colour all cells are black on white, except that headers turn grey while shadows
        // are on. With colour but without shadows only the headers lose theirs.
        if (!m_setup.color || (isHeader && !m_setup.shadows)) {
            style.back = isHeader && m_setup.shadows ? greyShade : QColor(Qt::white);
            style.fore = Qt::black;
        }
        return style;
    }

    PrintFont fontOf(const CellStyle& style) const {
        return {.name = m_sheet.font().family(), .size = style.fontSize, .bold = style.bold};
    }

    void drawCaption(const QRectF& cell, const QString& caption, const CellStyle& style) {
        const PrintFont font = fontOf(style);
        const QStringList lines = caption.split('\n', Qt::SkipEmptyParts);
        for (qsizetype line = 0; line < lines.size(); ++line) {
            // Two lines move half a line height up and down, three move by -1, 0 and 1, which
            // keeps the block centred in the cell.
            const double shift = (line - (lines.size() - 1) / 2.0) * font.lineHeight();
            addText(m_contents, cell.translated(0, shift), lines[line].trimmed(), font, style);
        }
    }

    void drawContent(const QRectF& cell, CellAddress at, const CellStyle& style) {
        // Outside data rows, as in a subtotal, a check column shows its value as text.
        if (style.type == CellType::Check && m_sheet.rowKind(at.row) == RowKind::Data)
            addCheckBox(m_contents, cell.center(), m_sheet.isChecked(at.row, at.column));
        else if (QString text = style.display(m_sheet.value(at.row, at.column)); !text.isEmpty())
            addText(m_contents, cell, text.remove('\r').replace('\n', ' '), fontOf(style), style);
    }

    void drawGridLine(QPointF from, QPointF to) {
        if (m_setup.gridLines)
            m_lines.marks.emplace_back(LineMark{{from, to}, gridLineWidth, m_setup.gridLineColor});
    }

    // Both references and both spans belong to the caller and must last until draw() returns.
    const Sheet& m_sheet;
    const PrintSetup& m_setup;
    std::span<const PageBand> m_rows;
    std::span<const PageBand> m_columns;
    // Three layers, so that no cell's colour covers its neighbour's text or lines.
    PrintPage m_backs;
    PrintPage m_contents;
    PrintPage m_lines;
};

} // namespace

PrintPage drawTable(const Sheet& sheet, const PrintSetup& setup, std::span<const PageBand> rows,
                    std::span<const PageBand> columns) {
    if (rows.empty() || columns.empty())
        return {};
    return TableDrawing(sheet, setup, rows, columns).draw();
}
