/*
 * Prints Code 128 symbols and whole labels, then measures the marks on the printed page or lets an
 * outside decoder read them. Label rectangles are given in millimetres while the printed marks are
 * measured in inches, so the tests convert before comparing. A document can be examined only after
 * endDocument has closed it. The decoder test runs the programs pdftoppm and zbarimg.
 */
#include "grid/print/barcode_print.h"
#include "grid/print/paper_readers.h"
#include "platform/print/code128.h"
#include "platform/print/printer.h"
#include "support/app_test.h"

namespace {

class BarcodePrintTest : public AppTest {
protected:
    const PrintedDocument& printLabel(const BarCodeLabel& label) {
        // The unit is set before drawing, because the label's rectangle is meant in millimetres:
        // left 10, top 20, width 40, height 25. The result refers to the document printed last.
        printer().unit = PrintUnit::Millimeters;
        DrawBarCodeLabel(printer(), {10, 20, 40, 25}, label);
        printer().endDocument();
        return printers.printed.back();
    }
};

double millimeters(double inches) {
    return inches * millimetersPerInch;
}

TEST_F(BarcodePrintTest, AnIndependentDecoderReadsEverySymbolValue) {
    QStringList codes{"240315010007"};
    // Twelve texts of eight characters cover the codes 32 to 127.
    for (int first = 32; first < 128; first += 8) {
        codes << "#";
        for (int character = first; character < first + 8; ++character)
            codes.last() += QChar(character);
    }
    // Values above those of the characters occur only as check characters.
    for (char first = 'S'; first <= 'Y'; ++first) {
        // The check value is the start value 104 plus each character's value times its place,
        // modulo 103. For S6 that is 104 + 51 + 2 x 22 = 199, which leaves 96; each further letter
        // adds one, up to 102 for Y6.
        codes << QChar(first) + QString("6");
        ASSERT_TRUE(EncodeCode128(codes.last()).chopped(14).endsWith(Code128Pattern(96 + first - 'S')));
    }
    for (int i = 0; i < codes.size(); ++i)
        PrintBarCodeObj(codes[i], {10.0 + i % 2 * 80, 10.0 + i / 2 * 20, 60, 15});
    // Added after the loop, so that it is drawn once, turned, in the free strip on the right.
    codes << "TURNED";
    PrintBarCodeObj(codes.last(), {190, 10, 60, 15}, nullptr, BarOrientation::Turned);
    // Printing a symbol must leave the printer's unit as it was.
    EXPECT_EQ(printer().unit, PrintUnit::Inches);
    printer().endDocument();

    const QString pdf = scratchPath("codes.pdf");
    printers.printed.at(0).savePdf(pdf);
    for (const QString dotsPerInch : {"203", "300"}) {
        outputOf("pdftoppm", {"-r", dotsPerInch, "-mono", "-singlefile", pdf, scratchPath("page")});
        const QString read = outputOf("zbarimg", {"--nodbus", "--quiet", "--raw", scratchPath("page.pbm")});
        // The decoder's order on the page is not relied on, so the lists are compared without
        // order.
        EXPECT_THAT(read.split('\n', Qt::SkipEmptyParts), testing::UnorderedElementsAreArray(codes)) << dotsPerInch;
    }
}

TEST_F(BarcodePrintTest, ATextOutsideTheCodeSetDrawsNothing) {
    // Start, three digits and check take 11 modules each, 55 together, and the ending adds 14.
    EXPECT_EQ(EncodeCode128("123").size(), 69);
    for (const QString code : {"12가3", "12\t3"})
        PrintBarCodeObj(code, {3, 3, 60, 15});
    // One character that cannot be encoded drops the whole symbol, so not even a page is begun.
    EXPECT_TRUE(printer().takePages().empty());
}

TEST_F(BarcodePrintTest, TheLayoutSharesTheHeightBetweenBarsAndTexts) {
    // A text line takes 1.3 times its height h from the bars, so two lines take 2.6 h. Large text
    // together with a text line also ends the label 3.5 mm earlier, at 41.5 instead of 45; with
    // bars alone the full 25 mm remain.
    const double h = millimeters(PrintFont{.size = 8}.lineHeight());
    const struct {
        LabelLayout layout;
        bool largeText;
        double barTop, barHeight, lastTextTop;
        QStringList lines;
    } cases[] = {
        {LabelLayout::BarsOnly, true, 20, 25, 0, {}},
        {LabelLayout::TwoLinesAbove, false, 20 + 2.6 * h, 25 - 2.6 * h, 20 + 1.3 * h, {"a b", "c d"}},
        {LabelLayout::OneLineAbove, true, 20 + 1.3 * h, 21.5 - 1.3 * h, 20, {"a b"}},
        {LabelLayout::AboveAndBelow, false, 20 + 1.3 * h, 25 - 2.6 * h, 45 - h, {"a b", "c d"}},
        {LabelLayout::OneLineBelow, false, 20, 25 - 1.3 * h, 45 - h, {"a b"}},
        {LabelLayout::TwoLinesBelow, true, 20, 21.5 - 2.6 * h, 41.5 - h, {"a b", "c d"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.layout));
        const PrintedDocument& paper = printLabel({"123", each.layout, {"a", "b", "c", "d"}, each.largeText});
        const std::vector<BoxMark> boxes = paper.marks<BoxMark>();
        EXPECT_NEAR(millimeters(boxes.front().rect.top()), each.barTop, 1e-6);
        EXPECT_NEAR(millimeters(boxes.front().rect.height()), each.barHeight, 1e-6);
        // The last bar and the last text both end at the label's right edge, 10 + 40 = 50.
        EXPECT_NEAR(millimeters(boxes.back().rect.right()), 50, 1e-6);
        ASSERT_EQ(paper.lines(), each.lines);
        if (!each.lines.isEmpty()) {
            const QRectF lastText = paper.marks<TextMark>().back().bounds();
            EXPECT_NEAR(millimeters(lastText.top()), each.lastTextTop, 1e-6);
            EXPECT_NEAR(millimeters(lastText.right()), 50, 1e-6);
        }
    }
}

TEST_F(BarcodePrintTest, ALongTextKeepsTheCharacterThatReachesTheEdge) {
    const QString name(30, u'가');
    // At 8 points a character as wide as it is high takes 2.82 mm. 40 mm hold 14.2 of them, so the
    // fifteenth crosses the edge and is still kept.
    EXPECT_EQ(printLabel({"1", LabelLayout::OneLineAbove, {name}}).texts().at(0).size(), 15);
    EXPECT_EQ(printLabel({"1", LabelLayout::OneLineAbove, {name}, true}).texts().at(0).size(), 12);
}

} // namespace
