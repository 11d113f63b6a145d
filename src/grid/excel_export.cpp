/*
 * Exports the shown rows and columns of a grid to a workbook and writes a small log beside it.
 * ExportToExcelFile() checks for data and asks the user, then has writeWorkbook() build the
 * layout, convert cell by cell and save. Errors from that stage end in one warning and an empty
 * path, and the file is opened only after success.
 */
#include "grid/excel_export.h"

#include "common/messages.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "platform/ui/application.h"
#include "platform/workbook/workbook_writer.h"

#include <QFile>

namespace {

constexpr double excelCharactersEach = 1.2; // Excel's characters are narrower than the grid's

workbook::Cell exportedCell(const CellTable& sheet, int row, int column) {
    const CellValue value = sheet.value(row, column);
    if (value.isEmpty())
        return {};
    const CellStyle style = sheet.cellStyle(row, column);
    // In a column without a numeric type, a value that is itself a number is still written as one,
    // but without a number format.
    if (!style.isNumeric())
        return value.isNumber() ? workbook::Cell{.number = value.number()} : workbook::Cell{.text = value.text()};
    // The value is not scaled for percent: 0.25 stays 0.25, and the % added to the pattern makes
    // Excel show it as 25%.
    if (const std::optional<double> number = value.wholeTextAsNumber())
        return {.number = number, .numberFormat = style.numberPattern() + (style.type == CellType::Percent ? "%" : "")};
    // Text in a numeric column that does not read as a number is kept as text rather than lost.
    return {.text = value.text()};
}

workbook::TableLayout tableLayout(const CellTable& sheet, const std::vector<int>& columns, const ExcelExport& options) {
    workbook::TableLayout layout{.sheetName = options.sheetName};
    if (options.period)
        layout.headings << QStringList{QString(), "일자:" + options.period->from + '~' + options.period->to};
    for (int captionRow = 0; options.withCaptions && captionRow < sheet.captionRowCount(); ++captionRow) {
        QStringList& captions = layout.headings.emplace_back();
        for (const int column : columns)
            captions << sheet.caption(column, captionRow);
    }
    // Widths, captions and cells all follow the order of `columns`, so the same list must serve
    // all three. A width of 10 becomes 12.
    for (const int column : columns)
        layout.columnWidths << sheet.columnWidth(column) * excelCharactersEach;
    return layout;
}

QString writeWorkbook(const CellTable& sheet, const ExcelExport& options) {
    const ui::WaitCursor waiting;
    const std::vector<int> columns = sheet.shownColumns();
    const std::vector<int> rows = sheet.shownRows();
    workbook::Writer writer(tableLayout(sheet, columns, options));
    workbook::Row cells;
    for (const int row : rows) {
        // One row buffer is reused, so it has to be emptied before each row.
        cells.clear();
        for (const int column : columns)
            cells.push_back(exportedCell(sheet, row, column));
        writer.addRow(cells);
        ui::keepPainted(); // a year's detail takes a while
    }

    const QString folder = options.folder.isEmpty() ? sys::programPath("ExpExcel") : options.folder;
    const QString name = options.baseName.isEmpty() ? "Exp" + sys::now().toString("yyMMdd_hhmmss") : options.baseName;
    const QString base = folder + '/' + name;
    sys::makeFolder(folder);
    const QString workbook = base + ".XLS";
    writer.save(workbook);
    // The counts cover data rows only, not headings. All three values are filled in by one arg()
    // call, so a % sign in the name is not taken for a placeholder.
    const QString log = QString("%1.XLS: %2 rows, %3 columns\r\n")
                            .arg(name, QString::number(rows.size()), QString::number(columns.size()));
    try {
        // The name is joined without a separator: base name Stock gives Stock.XLS and
        // StockLOG.TXT.
        sys::writeFile(base + "LOG.TXT", log.toUtf8());
    } catch (const Error&) {
        // The export is told as failed, so no workbook of it stays.
        QFile::remove(workbook);
        throw;
    }
    return workbook;
}

} // namespace

QString ExportToExcelFile(const CellTable& sheet, const ExcelExport& options) {
    // An empty path is returned in three cases: no data, a No to the question, or a failed export.
    if (!options.allowEmpty && sheet.lastFilledRow() == 0) {
        MsgInfo("엑셀로 보낼 데이터가 없습니다.\n자료 조회 후 엑셀로 보내세요.");
        return {};
    }
    if (options.ask && !MsgYesNo("엑셀로 자료를 내보내기 하시겠습니까?"))
        return {};

    const std::optional<QString> path =
        trap("ExportToExcelFile of Module modExcel", [&] { return writeWorkbook(sheet, options); });
    if (!path) {
        MsgWarn("엑셀로 내보내기에 실패했습니다.");
        return {};
    }
    if (options.openAfterwards)
        sys::launcher().openDocument(*path);
    return *path;
}
