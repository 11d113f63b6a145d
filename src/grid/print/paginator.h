// Divides a grid into pages, down and then across, for the preview and the printer alike.
#pragma once

#include "grid/print/print_codes.h"
#include "grid/print/print_setup.h"
#include "grid/print/table_drawing.h"
#include "platform/sheet/cell_range.h"

#include <functional>
#include <optional>
#include <vector>

class Sheet;

class Paginator {
public:
    // `paper` is upright, with the margins that the printer cannot print in. With a `block`, only those cells are
    // printed. Throws when the margins leave no room. The sheet must stay as it is while this lives.
    Paginator(const Sheet& sheet, PrintSetup setup, QPageLayout paper, std::optional<CellRange> block = {});

    QPageLayout::Orientation orientation() const { return m_setup.orientation; }
    QSizeF paperSize() const { return m_paperSize; }
    int pageCount() const { return static_cast<int>(m_rowPages.size() * m_columnPages.size()); }
    PrintPage page(int index) const;

private:
    // The headers, which every page repeats, and what follows them.
    struct Axis {
        std::vector<PageBand> headers;
        std::vector<PageBand> cells;

        double length() const;
    };
    using Pages = std::vector<std::vector<PageBand>>;

    Axis columns(const CellRange& block) const;
    Axis rows(const CellRange& block) const;
    void fitToPage(const QPageLayout& paper, double width);
    void measurePaper(QPageLayout paper);
    static Pages divide(const Axis& axis, double room, const std::function<bool(int)>& breaksBefore);

    const Sheet& m_sheet;
    PrintSetup m_setup;
    CodeText m_header;
    CodeText m_footer;
    QSizeF m_paperSize;
    QRectF m_printArea; // within the margins
    double m_scale = 1;
    Pages m_rowPages;
    Pages m_columnPages;
};
