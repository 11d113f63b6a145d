// The print preview.
#include "bench/bench.h"
#include "grid/design.h"
#include "grid/print/preview_window.h"
#include "grid/print/print_service.h"

#include <QTimer>

namespace {

// Every 100 rows share one category: rows 0 to 99 show 0 and row 100 starts 1, so the
// always-merging first column has long runs to join. The batch lasts to the end of the function
// and is over before the sheet is previewed.
void fillLongList(Sheet& sheet) {
    sheet.setColumnCount(12);
    CommonSpreadDesign(sheet);
    sheet.setColumnMerge(1, Merge::Always);
    const Sheet::Batch batch(sheet);
    for (int column = 3; column <= sheet.columnCount(); ++column)
        SetColCurrency(sheet, column);
    for (int row = 0; row < 50'000; ++row) {
        std::vector<CellValue> values{QString("분류 %1").arg(row / 100), QString("상품 %1").arg(row)};
        // The ten columns after the two texts all get the same amount: row 7 holds 70 in columns 3
        // to 12.
        values.resize(sheet.columnCount(), row * 10);
        sheet.appendRow(std::move(values));
    }
}

// The timer has to be queued before printList, because its callback runs from the event loop while
// the preview is open, and closes it. The callback writes to a local by reference, so it must fire
// before this function returns.
void previewFirstPage(const Sheet& sheet) {
    int pageCount = 0;
    QTimer::singleShot(0, [&] {
        auto& preview = ui::window<FrmSPPrint_Preview>();
        preview.grab();
        pageCount = preview.findChild<PageView*>()->pageCount();
        preview.close();
    });
    printList(sheet, {.title = "품목 리스트"});
    // A callback that never ran leaves 0 here and fails as well.
    bench::require(pageCount > 1000, "all the pages");
}

const bench::Figures figures{
    {"first_preview_page", 1000, "ms",
     [] {
         Sheet sheet;
         fillLongList(sheet);
         return bench::elapsedMs([&] { previewFirstPage(sheet); });
     }},
};

} // namespace
