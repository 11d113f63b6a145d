// Draws the part of a grid that goes on one page.
#pragma once

#include "grid/print/print_setup.h"
#include "platform/print/print_page.h"

#include <span>

class Sheet;

// A row or a column with its place on the page.
struct PageBand {
    int index = 0; // 0 for a caption row or the row header
    double start = 0;
    double size = 0;

    double end() const { return start + size; }
};

// Merged cells and spans that began on an earlier page start again, with their text.
PrintPage drawTable(const Sheet& sheet, const PrintSetup& setup, std::span<const PageBand> rows,
                    std::span<const PageBand> columns);
