/*
 * Exercises label printing from the product list to the paper: barcode sheets on an ordinary
 * printer and strips on a thermal printer behind a port. Lines are typed or picked into the list,
 * the layout comes from the shared label settings, and the result is examined as recorded pages or
 * as the bytes written to a fake port. Sheet pages are even rendered and read back by a barcode
 * reader. The remaining tests cover the two setup windows and the settings they store.
 */
#include "common/progress_window.h"
#include "grid/print/document_printer.h"
#include "grid/print/paper_readers.h"
#include "masterdata/labels/label_list.h"
#include "masterdata/labels/sheet_print.h"
#include "masterdata/labels/sheet_setup_window.h"
#include "masterdata/labels/thermal_print.h"
#include "masterdata/labels/thermal_setup_window.h"
#include "masterdata/products/product_picker.h"
#include "platform/print/printer.h"
#include "platform/settings/store.h"
#include "platform/text/cp949.h"
#include "support/fake_ports.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

#include <QImage>

namespace {

// Column numbers of the label list, starting at 1 because row and column 0 are headings.
enum { Code = 1, Name, Spec, Barcode, Price, Copies };

// A thermal job starts with this block once, before its first label.
const QString setUpBlock = "SIZE 40 mm,20 mm\nGAP 3 mm, 0 mm\nHOME\nDENSITY 8 \nSPEED 2.0 \nDIRECTION 0 \n"
                           "REFERENCE 0, 0 \nSET CUTTER OFF \nSET PEEL OFF \n";

// Turns readable text into what the port receives: lines ending in CR LF, encoded in code page
// 949. The argument is a copy because replace changes it in place.
QByteArray onWire(QString lines) {
    return text::toCp949(lines.replace('\n', "\r\n"));
}

class Labels : public ShopTest {
protected:
    // The three differ on purpose: one has a specification, one a second barcode and one no price.
    // They get the codes 000001 to 000003 in this order.
    Labels() {
        addProduct("사과", 1500, {{"pnorm", "1kg"}, {"bcode1", "8801001"}});
        addProduct("배", 2500, {{"bcode1", "8801002"}, {"bcode2", "77"}});
        addProduct("포도", 0, {{"bcode1", "8801003"}});
    }

    static void store(const QString& key, const QString& value) {
        settings::shared().write(labelSettingsSection, key, value);
    }
    // The fallback "missing" tells a key that was never stored from one stored as empty.
    static QString stored(const QString& key) { return settings::shared().read(labelSettingsSection, key, "missing"); }

    // Picks the thermal printer and switches on the price. The clicks take the focus away, so it
    // is returned to the grid for the typing that follows.
    static FrmProd_prnbar& openThermalList() {
        auto& list = openWindow<FrmProd_prnbar>();
        control<HCCombo>(list, "cmbPrinter").setListIndex(1);
        click(list, "chkPrnPrice");
        list.spList->setFocus();
        return list;
    }

    void print() {
        prompts.expectYes("정말 인쇄하시겠습니까?");
        press(Qt::Key_F7);
    }

    FakePorts ports;
};

// The dark dots of a 254 dpi picture within that part of the page, all in millimetres.
QRectF inkWithin(const QImage& page, const QRectF& part) {
    // At 254 dpi a millimetre is exactly 10 dots, so a part starting at 105 mm starts at dot 1050.
    const QRect dots = QRectF(part.topLeft() * 10, part.size() * 10).toRect();
    QRect ink;
    for (int y = dots.top(); y <= dots.bottom(); ++y) {
        for (int x = dots.left(); x <= dots.right(); ++x) {
            // Uniting with single dots grows the rectangle to the bounds of the dark area. If
            // nothing is dark it stays empty, and the edges compared by the caller are then far
            // off.
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return {QPointF(ink.topLeft()) / 10, QSizeF(ink.size()) / 10};
}

TEST_F(Labels, PickedProductsPrintOnSheetsFromALateCell) {
    store("CUSTOM_여백위", "-1.5");
    store("CUSTOM_여백좌", "2");
    saveDocumentPrinter("Label", PrnKind::PlainA4);
    auto& list = openWindow<FrmProd_prnbar>();
    prompts.expectWindow<FrmProd_sel>([](FrmProd_sel& picker) {
        // Checks all products but the blank one.
        for (int row = 1; row <= picker.spList->rowCount(); ++row)
            picker.spList->setChecked(row, 1, picker.spList->text(row, 2) != blankProductCode);
        click(picker, "btnSel");
    });
    press(Qt::Key_Return);
    ASSERT_EQ(columnText(*list.spList, Name), "배|사과|포도|");
    // Index 38 is the 39th of 40 cells, so two labels end the first page and the third begins a
    // new one.
    control<HCCombo>(list, "cmbStartPos").setListIndex(38);
    print();

    ASSERT_EQ(printers.printed.size(), 1);
    const PrintedDocument& sheets = printers.printed[0];
    EXPECT_EQ(sheets.printer, "Label");
    // The job went to "Label", but the program's own printer and unit must be as before.
    EXPECT_EQ(printer().deviceName(), "Office");
    EXPECT_EQ(printer().unit, PrintUnit::Inches);
    ASSERT_EQ(sheets.pages.size(), 2);
    EXPECT_THAT(sheets.texts(), testing::ElementsAre("배", "₩2,500", "8801002", "사과(1kg)", "₩1,500", "8801001"));

    sheets.savePdf(scratchPath("labels.pdf"));
    outputOf("pdftoppm", {"-r", "254", "-gray", scratchPath("labels.pdf"), scratchPath("page")});
    const QStringList pages{scratchPath("page-1.pgm"), scratchPath("page-2.pgm")};
    // An independent reader proves that the bars can be scanned. Its order is not fixed, so the
    // codes are compared as a set.
    EXPECT_THAT(outputOf("zbarimg", QStringList{"--nodbus", "--quiet", "--raw"} + pages).simplified().split(' '),
                testing::UnorderedElementsAre("8801001", "8801002", "8801003"));

    // Four columns lie 50 mm apart from x = 9, which is 7 plus the left margin of 2. Cell 38 is
    // row 9, column 2: x = 9 + 2 * 50 = 109 and y = 11.5 + 9 * 27.6 = 259.9.
    const std::pair<int, QPointF> cells[]{{0, {109, 259.9}}, {0, {159, 259.9}}, {1, {9, 11.5}}};
    for (const auto& [page, corner] : cells) {
        // The search area reaches 4 mm beyond the cell, so ink outside it would be noticed. The
        // next labels are 10 mm away sideways and 4.6 mm vertically, so they stay out of the
        // picture.
        const QRectF ink = inkWithin(QImage(pages[page]), QRectF(corner, QSizeF(40, 23)).adjusted(-4, -4, 4, 4));
        EXPECT_NEAR(ink.left(), corner.x(), 0.5);
        EXPECT_NEAR(ink.right(), corner.x() + 40, 0.5);
        EXPECT_NEAR(ink.top(), corner.y(), 0.5);
        EXPECT_NEAR(ink.bottom(), corner.y() + 23, 0.5);
    }
}

TEST_F(Labels, ASheetSkipsABarcodeThatCannotBeDrawnAndSaysSo) {
    auto& list = openWindow<FrmProd_prnbar>();
    // Each barcode is followed by a second Enter that accepts one copy.
    type("8801001\n\n8801002\n\n");
    list.spList->setValue(1, Barcode, "88가");
    prompts.expectYes("정말 인쇄하시겠습니까?");
    prompts.expectMessage("사과 : 88가");
    press(Qt::Key_F7);
    EXPECT_THAT(printers.printed.at(0).texts(), testing::ElementsAre("배", "₩2,500", "8801002"));
    // The skipped label takes no cell: the next product is printed in the first column, 7 mm from
    // the edge.
    EXPECT_NEAR(printers.printed[0].find("배").topLeft.x() * millimetersPerInch, 7, 0.01);

    // If no label can be drawn, no document is sent, so the count stays at 1.
    PrintBarCodeSheet({{.barcode = "가", .copies = 1}}, 1);
    EXPECT_EQ(printers.printed.size(), 1);
    // Forty copies fill one sheet exactly and must not start an empty second page.
    PrintBarCodeSheet({{.barcode = "1", .copies = 40}}, 1);
    EXPECT_EQ(printers.printed.back().pages.size(), 1);
}

TEST_F(Labels, TheListIsTypedCheckedAndShortened) {
    auto& list = openWindow<FrmProd_prnbar>();
    prompts.expectMessage("먼저 지울라인에");
    press(Qt::Key_F4);
    // The product is found by its second barcode, and that barcode is the one put in the line.
    type("&77\n");
    EXPECT_EQ(rowText(*list.spList, 1), "000002|배||77|2,500|1");
    EXPECT_EQ(list.spList->activeCell(), (CellAddress{1, Copies}));
    type("0\n");

    // Cancel returns to the name to be typed again, while no keeps the unregistered name and goes
    // on to the barcode.
    prompts.expectMessage("신규 등록하겠습니까?", ui::Answer::Cancel);
    type("귤\n");
    EXPECT_EQ(list.spList->activeCell(), (CellAddress{2, Name}));
    prompts.expectNo("신규 등록하겠습니까?");
    type("감\n");
    EXPECT_EQ(list.spList->activeCell(), (CellAddress{2, Barcode}));
    EXPECT_EQ(columnText(*list.spList, Name), "배|감|");
    // The pear has 0 copies, and lines without copies do not count as something to print.
    prompts.expectMessage("인쇄할 자료가 없거나");
    press(Qt::Key_F7);
    // The second number is taken as the number of copies. A barcode entered there by mistake gives
    // 8,801,001, far above the 32,767 allowed.
    type("99\n8801001\n");
    prompts.expectMessage("32767장까지");
    press(Qt::Key_F7);

    list.spList->setActiveRow(1);
    prompts.expectYes("현재 줄을 지우시겠습니까?");
    press(Qt::Key_F4);
    db::insert("product_m", {{"code", "A'1"}, {"name", "밤"}, {"bcode", "11"}, {"code2", "22"}});
    db::insert("product_d", {{"pcode", "A'1"}, {"ocode", 1}, {"saleprice", 700}});
    // The flag chooses code2 over bcode, so the line shows 22 and not 11. The quote in the code
    // must survive the product query.
    list.AddRowData("A'1", 3, true);
    EXPECT_EQ(columnText(*list.spList, Name), "감|밤|");
    EXPECT_EQ(rowText(*list.spList, 2), "A'1|밤||22|700|3");
}

TEST_F(Labels, TwoAcrossShareTheirStrips) {
    const FakePorts::Device& device = ports.plugIn("COM1");
    store("단수", "2");
    store("한단폭", "35");
    openThermalList();
    type("8801001\n\n8801003\n2\n");
    print();
    // Three labels on strips of two give one full strip and one with its right half empty. The
    // second label is shifted by 35 mm at 8 dots each, so x = 10 + 280 = 290. A price of 0 is left
    // blank.
    EXPECT_EQ(device.written, onWire(setUpBlock + "CLS \n"
                                                  "TEXT 10,10,\"K\" ,0,1,1,\"사과\"\n"
                                                  "TEXT 10,20,\"K\" ,0,1,1,\"1kg             \\1,500\"\n"
                                                  "BARCODE 10,50,\"128M\",60,1,0,2,2,\"8801001\"\n"
                                                  "TEXT 290,10,\"K\" ,0,1,1,\"포도\"\n"
                                                  "TEXT 290,20,\"K\" ,0,1,1,\"\"\n"
                                                  "BARCODE 290,50,\"128M\",60,1,0,2,2,\"8801003\"\n"
                                                  "PRINT 1,1\n"
                                                  "CLS \n"
                                                  "TEXT 10,10,\"K\" ,0,1,1,\"포도\"\n"
                                                  "TEXT 10,20,\"K\" ,0,1,1,\"\"\n"
                                                  "BARCODE 10,50,\"128M\",60,1,0,2,2,\"8801003\"\n"
                                                  "PRINT 1,1\n"));
    // onWire uses text::toCp949 itself, so these literal bytes check the encoding independently.
    EXPECT_TRUE(device.written.contains("\"\xBB\xE7\xB0\xFA\""));
    EXPECT_FALSE(device.isOpen());
}

TEST_F(Labels, NoTextCanChangeAThermalCommand) {
    const FakePorts::Device& device = ports.plugIn("LPT1");
    store("PORTTYPE", "0");
    // A quote in a text is written as \["] and line breaks are dropped, so "PRINT 9" stays inside
    // its TEXT command. The specification is cut within its last character, whose place a blank
    // takes. The price has its own line, and three copies become PRINT 1,3.
    Print_Thermal({{"5\" %2\r\nPRINT 9", "a가나다라마바사아자차카", "1\"2", 1500, "1,500", 3}}, PriceOnLabel::Yes);
    EXPECT_EQ(device.written, onWire(setUpBlock + "\nCLS " + R"(
SET COUNTER @1 1
@1="1\["]2"
TEXT 10,10,"K" ,0,1,1,"5\["] %2PRINT 9"
TEXT 10,20,"K" ,0,1,1,"a가나다라마바사아자차 "
TEXT 120,20,"K" ,0,1,1,"\ 1,500원"
BARCODE 10,50,"128M",60,1,0,2,2,@1
PRINT 1,3

)"));
}

TEST_F(Labels, ADeadPortGivesOneMessage) {
    // Nothing is plugged in yet, so opening the port fails. Two labels are waiting, but the job
    // ends with the first error and gives one message.
    openThermalList();
    type("8801001\n\n8801002\n\n");
    prompts.expectYes("정말 인쇄하시겠습니까?");
    prompts.expectMessage("Print_PortOpen of Form FrmProd_prnbar");
    press(Qt::Key_F7);

    FakePorts::Device& device = ports.plugIn("COM1");
    // Now the port opens and the write fails. The port must still be closed and the progress
    // window removed, or the next job would find them in the way.
    device.refusesWrites = true;
    openWindow<FrmProd_prnbar>();
    prompts.expectYes("정말 인쇄하시겠습니까?");
    prompts.expectMessage("Print_Barcode of Form FrmProd_prnbar");
    press(Qt::Key_F7);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(ui::loaded<FrmProgress>(), nullptr);
}

TEST_F(Labels, TheThermalSettingsSaveEveryField) {
    auto& list = openThermalList();
    prompts.expectWindow<FrmBarcodeSetup>([](FrmBarcodeSetup& setup) {
        // The strip width matters only with several labels across, so its field is enabled once 2
        // is entered.
        EXPECT_FALSE(control(setup, "htField_10").isEnabled());
        fill(setup, "htField_11", "2");
        fill(setup, "htField_10", "35");
        control(setup, "htField_11").setFocus();
        // Switching off the product name also disables the field that belongs to it.
        click(setup, "chkPrn_0");
        EXPECT_FALSE(control(setup, "htField_4").isEnabled());
        click(setup, "btnSave");
    });
    click(list, "btnSetup");
    QStringList values;
    for (const char* key : {"PORTTYPE", "단수", "한단폭", "상품명인쇄", "규격인쇄", "바코드Y좌표", "바코드종류"})
        values << stored(key);
    EXPECT_EQ(values.join('|'), "1|2|35|0|1|60|128M");

    list.close();
    // The choice of printer survives closing the list, since the price option shows again without
    // being selected anew.
    EXPECT_TRUE(control<QCheckBox>(openWindow<FrmProd_prnbar>(), "chkPrnPrice").isVisible());
    EXPECT_EQ(settings::own().read("Config_Form", "바코드인쇄_단가인쇄"), "1");
}

TEST_F(Labels, TheSheetSettingsKeepTheFieldsPrintable) {
    auto& list = openWindow<FrmProd_prnbar>();
    prompts.expectWindow<frmBarCodePrintSet>([](frmBarCodePrintSet& setup) {
        // Each box's choice, or "-" while it is disabled.
        const auto boxes = [&] {
            QStringList shown;
            for (int i = 0; i < FieldBoxes::count; ++i) {
                const auto& box = control<HCCombo>(setup, QString("cmbNote_%1").arg(i));
                shown << (box.isEnabled() ? box.Text().trimmed() : "-");
            }
            return shown.join('|');
        };
        EXPECT_EQ(boxes(), "-|-|상품명|금액|바코드||-|-");
        // Enlarged type needs the room of the neighbouring boxes, so 3 and 5 are disabled;
        // switching it off brings back the choice that box 3 had.
        click(setup, "chkFontZoom");
        EXPECT_EQ(boxes(), "-|-|상품명|-|바코드|-|-|-");
        click(setup, "chkFontZoom");
        // Emptying box 4 frees boxes 0 and 1, which share its room on the label.
        control<HCCombo>(setup, "cmbNote_4").setListIndex(0);
        EXPECT_EQ(boxes(), "||상품명|금액|||-|-");

        control<HCCombo>(setup, "cmbPaperList").setListIndex(customSheetFormat);
        for (const auto& [index, value] : {std::pair{0, "50"}, {1, "30"}, {2, "2.5"}, {3, "3"}, {7, "24"}, {5, "-1"}})
            fill(setup, QString("txtField_%1").arg(index), value);
        click(setup, "btnSave");
    });
    click(list, "btnSetup");
    EXPECT_EQ(control<HCCombo>(list, "cmbStartPos").count(), 24);
    // Cells count from 0, so with three columns cell 4 is the second of the second row: x = 50 +
    // 2.5 - 1 = 51.5 and y = 30.
    EXPECT_EQ(currentSheetFormat().cell(4), QRectF(51.5, 30, 50, 30));
}

TEST_F(Labels, TheBoxesInUseGiveTheStoredLayout) {
    // Each case lists the boxes in use and the five stored values, of which the last is the layout
    // number. A slot has no fixed box: slot 2 holds box 1 in layout 2 but box 5 in layout 5.
    const std::pair<QList<int>, QString> cases[]{{{}, "||||1"},       {{1}, "|a|||2"},     {{0, 3}, "a|||a|2"},
                                                 {{2}, "a||||3"},     {{3, 4}, "|a|a||4"}, {{5}, "|a|||5"},
                                                 {{4, 6}, "a||a||6"}, {{7}, "|||a|6"}};
    for (const auto& [used, expected] : cases) {
        FieldBoxes boxes;
        for (const int box : used)
            boxes.names[box] = "a";
        saveLabelFields(boxes.fields());
        QStringList values;
        for (int slot = 1; slot <= 5; ++slot)
            values << stored(QString("기타출력%1").arg(slot));
        EXPECT_EQ(values.join('|'), expected);
        // Reading back must return the same boxes, so the layout number has to be enough to undo
        // the packing into slots.
        EXPECT_EQ(FieldBoxes::of(ReadLabelFields()).names, boxes.names);
    }
}

} // namespace
