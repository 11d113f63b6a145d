/*
 * Prints small receipts with PrnInit, PrnText and PrnLine and then checks what reached the paper.
 * PrnInit begins a print, the drawing calls add to it, and finishPrinting sends it off, after
 * which the document stands in printers.printed. The first test also has outside programs measure
 * a saved PDF, so its figures do not rest on the printing code's own account. The last test covers
 * the window that chooses a printer for a kind of document.
 */
#include "grid/print/direct_print.h"
#include "grid/print/paper_readers.h"
#include "grid/print/printer_chooser.h"
#include "platform/print/printer.h"
#include "platform/settings/store.h"
#include "support/app_test.h"

#include <QRegularExpression>

namespace {

using testing::ElementsAre;
using DirectPrintTest = AppTest;
using PrinterChooserTest = AppTest;

// Where a PDF reader finds the word, in inches.
QRectF wordInPdf(const QString& path, const QString& word) {
    // The word goes into the pattern as it is, so it must hold no character with a meaning in
    // regular expressions.
    const QRegularExpression box(R"re(xMin="(.+)" yMin="(.+)" xMax="(.+)" yMax="(.+)">)re" + word + '<');
    const auto match = box.match(outputOf("pdftotext", {"-bbox", path, "-"}));
    EXPECT_TRUE(match.hasMatch()) << word;
    const auto inches = [&](int group) { return match.captured(group).toDouble() / pointsPerInch; };
    return {QPointF(inches(1), inches(2)), QPointF(inches(3), inches(4))};
}

TEST_F(DirectPrintTest, AReceiptInPdfHasItsTextsAndRulesInPlace) {
    PrnInit();
    PrnText(1, 2, "영수증", {.fontSize = 12, .bold = true, .align = PrnAlign::Center, .rightX = 40});
    PrnLine(3, 1, 3, 40, 3);
    PrnText(6, 1, "합계금액일만이천", {.fontSize = 9, .align = PrnAlign::Right, .rightX = 40});
    PrnText(7, 3, "ABCDEFGH");
    ASSERT_TRUE(finishPrinting());
    const QString pdf = scratchPath("receipt.pdf");
    printers.printed.at(0).savePdf(pdf);

    // Columns lie 15 to the inch, but a text's own width counts 14.284 columns to the inch. Three
    // 12 point letters are 0.5 inch or 7.142 columns, so centred between 2 and 40 they begin at 2
    // + 30.858 / 2 = 17.429, which is 1.162 inches. Eight 9 point letters are 1 inch and begin at
    // (40 - 14.284) / 15 = 1.7144.
    constexpr double tolerance = 0.005;
    EXPECT_NEAR(wordInPdf(pdf, "영수증").left(), (2 + (38 - 0.5 * 14.284) / 2) / 15, tolerance);
    const QRectF total = wordInPdf(pdf, "합계금액일만이천");
    EXPECT_NEAR(total.left(), 1.7144, tolerance);
    EXPECT_NEAR(total.top(), 1, 0.02);
    EXPECT_NEAR(total.width(), 1, tolerance);
    EXPECT_NEAR(wordInPdf(pdf, "ABCDEFGH").width(), 0.5, tolerance);

    outputOf("pdftoppm", {"-r", "300", "-W", "900", "-H", "300", "-png", "-singlefile", pdf, scratchPath("page")});
    const QImage page(scratchPath("page.png"));
    const auto isInked = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // A rule runs through the middle of its cells: y is 3.5 / 6 inch, pixel 175 at 300 to the
    // inch, and x goes from 1.5 / 15 inch, pixel 30, to 40.5 / 15 inch, pixel 810.
    EXPECT_TRUE(isInked(31, 175) && isInked(809, 175));
    EXPECT_FALSE(isInked(25, 175) || isInked(815, 175) || isInked(400, 170) || isInked(400, 180));
}

TEST_F(DirectPrintTest, ZeroKeepsAnAxisAndLongTextsTakeTwoLines) {
    PrnInit({}, {.offset = {1, 2}});
    PrnText(6, 15, "first");
    // A zero row goes one line below the last text. A zero column starts at x 0, without the
    // offset and in spite of the right alignment.
    PrnText(0, 0, "below", {.align = PrnAlign::Right, .rightX = 40});
    PrnText(0, 30, "indented");
    PrnTextTwoLines("가나다", 6, 11.8, 15);
    // Width 5 holds two of these double-width letters, so the text breaks after 라마 and after 바사,
    // and the rest is dropped.
    PrnTextTwoLines("라마바사아자차", 5, 18.3, 15);
    finishPrinting();

    const PrintedDocument& paper = printers.printed.at(0);
    const double line = PrintFont().lineHeight();
    EXPECT_THAT(paper.texts(), ElementsAre("first", "below", "indented", "가나다", "라마", "바사"));
    EXPECT_EQ(paper.find("first").topLeft, QPointF(2, 3));
    EXPECT_EQ(paper.find("below").topLeft, QPointF(0, 3 + line));
    EXPECT_EQ(paper.find("indented").topLeft, QPointF(3, 3 + 2 * line));
    EXPECT_EQ(paper.find("가나다").topLeft, QPointF(2, 4));
    EXPECT_EQ(paper.find("라마").topLeft, QPointF(2, 5));
    EXPECT_EQ(paper.find("바사").topLeft, QPointF(2, 5 + 1.0 / 6));
}

TEST_F(DirectPrintTest, ATargetGetsNoBoldAndThinnerLines) {
    PrintSurface target;
    PrnInit("Receipt", {.copies = 2, .target = &target});
    for (const auto& [given, drawn] : {std::pair{1, 1}, {3, 2}, {5, 2}}) {
        PrnLine(1, 1, 2, 2, given);
        EXPECT_EQ(target.penWidth, drawn);
    }
    PrnText(1, 1, "text", {.bold = true});
    EXPECT_FALSE(target.font.bold);
    EXPECT_EQ(printer().deviceName(), "Office");
    EXPECT_EQ(printer().copies, 1);
    // The surface is a local, so a print without a target takes its place before it goes out of
    // scope.
    PrnInit();
}

TEST_F(DirectPrintTest, TheChosenPrinterAndCopiesStayAndNoSheetIsBlank) {
    // Names must match in case, so "receipt" leaves the job on Office. Two copies come out as two
    // pages of one document, and the third round still gets two though it asks for one.
    for (const auto& [name, copies] : {std::pair{"receipt", 0}, {"Receipt", 2}, {"", 1}}) {
        PrnInit(name, {.copies = copies});
        PrnText(1, 1, "text");
        printer().newPage();
        finishPrinting();
    }
    finishPrinting();

    QStringList jobs;
    for (const PrintedDocument& document : printers.printed)
        jobs << document.printer + QString::number(document.pages.size());
    EXPECT_THAT(jobs, ElementsAre("Office1", "Receipt2", "Receipt2"));
}

TEST_F(DirectPrintTest, AReceiptLongerThanThePaperLosesNoLine) {
    PrnInit();
    for (int row = 1; row <= 150; ++row)
        PrnText(row, 1, QString::number(row));
    finishPrinting();

    const PrintedDocument& paper = printers.printed.at(0);
    ASSERT_EQ(paper.pages.size(), 3u);
    EXPECT_EQ(paper.texts(0).size() + paper.texts(1).size() + paper.texts(2).size(), 150);
    // Row 69 begins at 69 / 6 = 11.5 inches. Row 70 would begin at 11.67 and goes to the top of
    // the next page instead.
    EXPECT_EQ(paper.texts(0).last(), "69");
    EXPECT_NEAR(paper.find("70", 1).topLeft.y(), 0, 1e-9);
}

TEST_F(DirectPrintTest, AFailureIsToldOnceAndDoesNotSpoilTheNextReceipt) {
    printers.installed.clear();
    PrnInit("Receipt");
    PrnText(1, 1, "lost");
    prompts.expectMessage("설치된 프린터가 없습니다");
    EXPECT_FALSE(finishPrinting());

    printers.installed = {"Office"};
    PrnInit();
    PrnText(1, 1, "abandoned");
    PrnInit();
    prompts.expectMessage("in procedure PrnPicture of Module modVBPrint");
    PrnPicture({}, 1, 1, 1, 1);
    PrnText(1, 1, "next");
    EXPECT_TRUE(finishPrinting());
    EXPECT_THAT(printers.printed.at(0).texts(), ElementsAre("next"));
}

TEST_F(PrinterChooserTest, PreselectsAndSavesThePrinterOfItsKind) {
    const auto openFor = [](PrnKind kind, const QString& name = {}) -> FrmPrn_selPRT& {
        ui::window<FrmPrn_selPRT>().InitForm(kind, name);
        return openWindow<FrmPrn_selPRT>();
    };
    const auto selected = [](QWidget& window) { return control<QListWidget>(window, "List1").currentItem()->text(); };

    // A saved printer that is not installed gives way to Office in the list.
    saveDocumentPrinter("Removed", PrnKind::Receipt);
    auto& first = openFor(PrnKind::Receipt);
    EXPECT_EQ(first.windowTitle(), "영수증 프린터 드라이버 선택");
    EXPECT_EQ(selected(first), "Office");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(first.isLoaded());
    EXPECT_EQ(settings::own().read("Config", "영수증_Printer"), "Receipt");

    auto& second = openFor(PrnKind::Receipt);
    EXPECT_EQ(selected(second), "Receipt");
    click(second, "btnCancel");
    EXPECT_EQ(documentPrinter(PrnKind::Receipt), "Receipt");

    click(openFor(PrnKind::Own, "견적서"), "btnDefaultPrn");
    EXPECT_EQ(settings::own().find("Config", "견적서_Printer"), "");
}

} // namespace
