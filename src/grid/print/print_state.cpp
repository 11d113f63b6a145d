/*
 * Holds the state of the print call in progress and reads and writes the page setups, options and
 * printer choices behind it. Settings lie in a store named after g_sPrintAppName, a report's own
 * in the section g_sPrintRegKey, so both must be set before its values are read. The load and
 * store functions translate between stored numbers and PrintSetup. GridPrintout lays out its pages
 * for the grid printer's paper and hands them to the print system through a callback.
 */
#include "grid/print/print_state.h"

#include "common/file_trouble.h"
#include "grid/print/page_view.h"
#include "platform/print/print_system.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/system/program.h"
#include "platform/text/number.h"

#include <QMap>

#include <algorithm>

GridPrintout* g_oPrintSpread = nullptr;
QString g_sPrintAppName = g_sAppName;
QString g_sPrintRegKey;
int g_nPrintZoomType = pageHeightZoom;
int g_nPrintScaling = 0;
QString g_sPrintFooter;

namespace {

// Both numbers are written to the settings, so changing one would misread the setups already
// stored.
constexpr int storedPortrait = 1;
constexpr int storedLandscape = 2;
constexpr char copiesKey[] = "인쇄시여러장인쇄";
constexpr char printerOfPcKey[] = "PC별프린터기기";

// Loading and storing walk the same table, so a side has the same key in both.
constexpr std::pair<const char*, double PageMargins::*> marginSettings[] = {
    {"PrintMarginTop", &PageMargins::top},
    {"PrintMarginBottom", &PageMargins::bottom},
    {"PrintMarginLeft", &PageMargins::left},
    {"PrintMarginRight", &PageMargins::right},
};

// The choice for grids while printers are not kept per PC; it ends with the program.
QString printerOfThisRun;

// Opened anew at each use, so a name given by SetAppName counts from the next access on.
settings::Store printSettings() {
    return settings::Store(g_sPrintAppName + "_PritSetUp");
}

// Footer, the ninth option, gives CheckBox_8.
QString keyOf(PrintOption option) {
    return "CheckBox_" + QString::number(static_cast<int>(option));
}

int storedNumberOf(QPageLayout::Orientation orientation) {
    return orientation == QPageLayout::Landscape ? storedLandscape : storedPortrait;
}

bool usesPrinterOfPc() {
    return settings::own().readInt("Config", "PC별프린터사용") == 1;
}

} // namespace

Paginator GridPrintout::paginate(std::optional<CellRange> block) const {
    return {sheet, setup, printSystem().paper(printSystem().installedOrDefault(gridPrinter())), block};
}

void GridPrintout::print(const PrintRange& range) const {
    const Paginator pages = paginate(range.block);
    // Pages 3 and up of a five-page grid give first 3, last 5 and a count of 3. The callback's
    // index 0 then fetches pages.page(2), because page() counts from 0.
    const int first = std::max(range.firstPage, 1);
    const int last = std::min(range.lastPage, pages.pageCount());
    if (first > last)
        throw Error(Error::InvalidArgument, "지정한 범위에 인쇄할 페이지가 없습니다.");

    printSystem().print({.title = title,
                         .orientation = pages.orientation(),
                         .origin = PageOrigin::PaperEdge,
                         .pageCount = last - first + 1,
                         .page = [&](int index) { return pages.page(first - 1 + index); }},
                        gridPrinter());
}

// An option is on until the user turns it off. Fit-to-page is the exception: it starts off, and
// stays off where the report does not offer it, whatever is stored.
bool storedPrintOption(PrintOption option) {
    if (option == PrintOption::FitToPage)
        return g_nPrintScaling != 0 && printSettings().readInt(g_sPrintRegKey, keyOf(option), 0) != 0;
    return printSettings().readInt(g_sPrintRegKey, keyOf(option), 1) != 0;
}

void storePrintOption(PrintOption option, bool on) {
    rememberSetting(printSettings(), g_sPrintRegKey, keyOf(option), on ? 1 : 0);
}

// Needs a print call in progress, since it writes through g_oPrintSpread. DataCellsOnly meets
// neither branch and leaves the setup as it is.
void applyPrintOption(PrintOption option, bool on) {
    static const QMap<PrintOption, bool PrintSetup::*> flags{
        {PrintOption::ColumnHeaders, &PrintSetup::columnHeaders},
        {PrintOption::RowHeaders, &PrintSetup::rowHeaders},
        {PrintOption::GridLines, &PrintSetup::gridLines},
        {PrintOption::Border, &PrintSetup::border},
        {PrintOption::Color, &PrintSetup::color},
        {PrintOption::Shadows, &PrintSetup::shadows},
        {PrintOption::FitToPage, &PrintSetup::fitToPage},
    };
    // Switching off empties the setup's footer, so switching on again takes the text from
    // g_sPrintFooter.
    if (option == PrintOption::Footer)
        g_oPrintSpread->setup.footer = on ? g_sPrintFooter : QString();
    else if (flags.contains(option))
        g_oPrintSpread->setup.*flags[option] = on;
}

void loadPageSetup(PrintSetup& setup) {
    const settings::Store store = printSettings();
    // A side that is missing from the store or is not a number keeps the value it came with.
    for (const auto& [key, side] : marginSettings)
        setup.margins.*side = text::parseNumber(store.read(g_sPrintRegKey, key)).value_or(setup.margins.*side);
    const int orientation = store.readInt(g_sPrintRegKey, "PrintOrientation", storedNumberOf(setup.orientation));
    // Every stored number but 2 means portrait.
    setup.orientation = orientation == storedLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;

    g_nPrintZoomType = store.readInt(g_sPrintRegKey, "PrintZoomType", pageHeightZoom);
    // A stored index outside the list of zooms falls back to page height, since the global is used
    // as an index into that list.
    if (g_nPrintZoomType < 0 || g_nPrintZoomType >= std::ssize(previewZooms()))
        g_nPrintZoomType = pageHeightZoom;
}

void storePageSetup(const PrintSetup& setup) {
    const settings::Store store = printSettings();
    for (const auto& [key, side] : marginSettings)
        store.write(g_sPrintRegKey, key, text::numberText(setup.margins.*side));
    store.write(g_sPrintRegKey, "PrintOrientation", storedNumberOf(setup.orientation));
    store.write(g_sPrintRegKey, "PrintZoomType", g_nPrintZoomType);
}

QString storedCopies() {
    return printSettings().read(g_sPrintRegKey, copiesKey, "1");
}

void storeCopies(const QString& copies) {
    rememberSetting(printSettings(), g_sPrintRegKey, copiesKey, copies);
}

QString gridPrinter() {
    return usesPrinterOfPc() ? printSettings().read("Config", printerOfPcKey) : printerOfThisRun;
}

// A cancelled dialog leaves the former choice standing. The printer of the PC goes to the Config
// section and not to the report's, so the reports of one application share it.
void setUpGridPrinter(QWidget* parent) {
    const bool isForPc = usesPrinterOfPc();
    const auto chosen = printSystem().setUpPrinter(parent, isForPc ? QString() : printerOfThisRun);
    if (!chosen)
        return;
    if (!isForPc)
        printerOfThisRun = *chosen;
    else if (*chosen != printSystem().defaultPrinter())
        printSettings().write("Config", printerOfPcKey, *chosen);
}
