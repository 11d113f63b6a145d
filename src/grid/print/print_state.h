// The print call in progress, which the preview and its dialogs work on, and what is stored for each report.
#pragma once

#include "grid/print/paginator.h"
#include "grid/print/print_setup.h"
#include "platform/sheet/cell_range.h"

#include <limits>
#include <optional>

class QWidget;
class Sheet;

// What to print of a grid. Pages count from 1.
struct PrintRange {
    std::optional<CellRange> block;
    int firstPage = 1;
    int lastPage = std::numeric_limits<int>::max();
};

struct GridPrintout {
    const Sheet& sheet;
    QString title;
    PrintSetup setup;

    // Both throw: for margins that leave no room, a range without pages, a missing or failing printer.
    Paginator paginate(std::optional<CellRange> block = {}) const;
    void print(const PrintRange& range = {}) const;
};

// Null outside SpreadPreview.
extern GridPrintout* g_oPrintSpread;
extern QString g_sPrintAppName;
// The report's section in the print settings.
extern QString g_sPrintRegKey;
// An index into previewZooms().
extern int g_nPrintZoomType;
// 0 when the report does not offer fit-to-page.
extern int g_nPrintScaling;
// The footer as it was built for the call, whatever has become of it since.
extern QString g_sPrintFooter;

// The numbers are part of the stored keys.
enum class PrintOption {
    ColumnHeaders,
    RowHeaders,
    GridLines,
    Border,
    DataCellsOnly,
    Color,
    Shadows,
    FitToPage,
    Footer
};
constexpr int printOptionCount = 9;

bool storedPrintOption(PrintOption option);
void storePrintOption(PrintOption option, bool on);
void applyPrintOption(PrintOption option, bool on);

// Puts the report's stored margins and orientation in the place of those in `setup`, and reads g_nPrintZoomType.
void loadPageSetup(PrintSetup& setup);
void storePageSetup(const PrintSetup& setup);

// As the user typed it.
QString storedCopies();
void storeCopies(const QString& copies);

// The printer of the grids, apart from that of the receipts; empty for the system's default.
QString gridPrinter();
void setUpGridPrinter(QWidget* parent);
