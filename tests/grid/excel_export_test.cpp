/*
 * Exports a sheet to a workbook and reads the file back, to check that it holds what the user sees
 * and that a failed export leaves no workbook behind. ExportToExcelFile returns the path, or an
 * empty text when nothing was exported, and each test checks that result together with the
 * prompts. Whether the file was opened is read from launcher.opened.
 */
#include "grid/excel_export.h"

#include "grid/list_window.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/ui/application.h"
#include "platform/workbook/workbook_reader.h"
#include "support/app_test.h"
#include "support/full_disk.h"

#include <QTimer>

namespace {

struct ExcelExportTest : AppTest {
    Sheet& list = *ui::window<ListWindow>().list;
};

// Numbers are marked with "#".
QStringList linesOf(const QString& path) {
    QStringList lines;
    // Reads the first worksheet only. The mark on numbers is needed because a text "2" and the
    // number 2 would otherwise compare as equal.
    const std::vector<workbook::Worksheet> sheets = workbook::read(path).value();
    for (const workbook::Row& row : sheets.at(0).rows) {
        QStringList cells;
        for (const workbook::Cell& cell : row)
            cells << (cell.number ? '#' + cell.text : cell.text);
        lines << cells.join('|');
    }
    return lines;
}

TEST_F(ExcelExportTest, WritesWhatIsShownAndOpensIt) {
    list.setCaptionRowCount(2);
    list.setCaption(ListWindow::Amount, "(원)", 1);
    // The hidden price is left out of the file, yet the amount still needs it: 2 x 1500 = 3000.
    list.setColumnHidden(ListWindow::Price, true);
    // The text that looks like a formula must arrive as text, while the "2" typed for a quantity
    // column must arrive as a number.
    list.appendRow({"000123", "=1+1", "2", 1500});
    list.setRowHidden(list.appendRow({"숨김"}), true);
    list.appendRow({"똠방각하", {}, -0.5, 100});

    prompts.expectYes("엑셀로 자료를 내보내기 하시겠습니까?");
    const QString path = ExportToExcelFile(list, {.period = {{"2024-03-01", "2024-03-15"}}});

    EXPECT_EQ(path, sys::programPath("ExpExcel/Exp240315_103000.XLS"));
    EXPECT_EQ(launcher.opened, QStringList{path});
    EXPECT_TRUE(QFile::exists(sys::programPath("ExpExcel/Exp240315_103000LOG.TXT")));
    // The period goes into a title row above the two caption rows. Each row has four cells, as the
    // price column is hidden, and the hidden row is missing altogether.
    EXPECT_EQ(linesOf(path), (QStringList{"|일자:2024-03-01~2024-03-15||", "고객|상품|수량|금액", "|||(원)",
                                          "000123|=1+1|#2|#3000", "똠방각하||#-0.5|#-50"}));
}

TEST_F(ExcelExportTest, TheWindowsArePaintedWhileTheRowsAreWritten) {
    // With no waiting time between paints, even an export of three rows gives the event loop a
    // turn.
    ui::PaintPace always{.everyMs = 0};
    const sys::Override<ui::PaintPace> pace(always);
    for (int row = 0; row < 3; ++row)
        list.appendRow({"고객"});
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(0);

    EXPECT_NE(ExportToExcelFile(list, {.ask = false, .openAfterwards = false}), "");
    // Nothing else here runs the event loop, so the timer can have ticked only from within the
    // export.
    EXPECT_GT(ticks, 0);
}

TEST_F(ExcelExportTest, WritesNothingWhenEmptyRefusedOrFailing) {
    // A row without any content still counts as nothing to export.
    list.setRowCount(1);
    prompts.expectMessage("엑셀로 보낼 데이터가 없습니다.");
    EXPECT_EQ(ExportToExcelFile(list), "");

    list.setValue(1, 1, "가");
    prompts.expectNo("내보내기 하시겠습니까?");
    EXPECT_EQ(ExportToExcelFile(list), "");

    // A file stands where the parent folder should be, so the target folder cannot be made.
    sys::writeFile(scratchPath("file"), "");
    prompts.expectMessage("in procedure ExportToExcelFile of Module modExcel");
    prompts.expectMessage("엑셀로 내보내기에 실패했습니다.");
    EXPECT_EQ(ExportToExcelFile(list, {.ask = false, .folder = scratchPath("file/folder")}), "");

    // Only the log cannot be written: the export is told as failed, so no workbook of it stays.
    const QString logless = scratchPath("logless");
    // A folder with the name of the log blocks the log while the workbook itself can be written.
    sys::makeFolder(logless + "/sheetLOG.TXT");
    prompts.expectMessage(logless + "/sheetLOG.TXT");
    prompts.expectMessage("엑셀로 내보내기에 실패했습니다.");
    EXPECT_EQ(ExportToExcelFile(list, {.ask = false, .baseName = "sheet", .folder = logless}), "");
    EXPECT_EQ(QDir(logless).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_TRUE(launcher.opened.isEmpty());

    // A full disk: the workbook named, no empty one left behind, nothing opened.
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit can be set here to stand for a full disk";
    // This part has to stay last, because the skip above ends the test and would drop whatever
    // followed. The folder is made before the limit, which holds until the end of the test.
    const QString folder = scratchPath("full");
    sys::makeFolder(folder);
    const FullDisk full(0);
    prompts.expectMessage(folder + "/sheet.XLS");
    prompts.expectMessage("엑셀로 내보내기에 실패했습니다.");
    EXPECT_EQ(ExportToExcelFile(list, {.ask = false, .baseName = "sheet", .folder = folder}), "");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_TRUE(launcher.opened.isEmpty());
}

} // namespace
