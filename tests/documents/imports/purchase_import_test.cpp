/*
 * Drives the purchase import window, which turns each row of a workbook into a purchase slip, and
 * its second button, which takes over product names alone. load() or choose() brings in a sheet,
 * map() and select() set what the window could not work out, and start() queues the closing
 * message and clicks a button. The questions of a run must be queued before start(). The tests
 * then compare slips, lines and running stock with the rows that are bold and with the log,
 * including runs that leave rows out or break off.
 */
#include "documents/imports/purchase_import_window.h"

#include "controls/dates/calendar_window.h"
#include "documents/imports/import_test.h"
#include "documents/imports/purchase_import.h"
#include "documents/slips/slip_editor.h"
#include "support/sheet_drivers.h"

namespace {

// The members are set up in the order of their declaration, the window last, and the constructor
// body then fills in its supplier. Each test thus starts with a supplier chosen and one known
// product.
class PurchaseImportTest : public ImportTest {
protected:
    PurchaseImportTest() {
        auto& finder = control<ucFindBox>(window, "fbCust");
        finder.setText("한빛상사");
        finder.setCode(supplier);
    }

    // Puts the usual headers above the given rows, so a row has up to nine cells, in that order.
    void load(const QStringList& rows) {
        choose(window, workbookOf(QStringList{"일자|바코드|상품명|수량|단가|공급가액|부가세|할인|V"} + rows));
    }

    void start(const QString& button, const QString& lastMessage = "작업이 완료되었습니다.") {
        prompts.expectMessage(lastMessage);
        click(window, button);
    }

    // Columns count from 1, and 0 takes the field off the sheet again.
    void map(purchaseImport::Field field, int column) { select(window, QString("cmbColumn_%1").arg(field), column); }

    const QString supplier = addSupplier("한빛상사");
    const QString chips = addProduct("감자칩", 1500, {{"bcode1", "8801234567890"}, {"pnorm", "90g"}});
    FrmTool_BatchSale& window = openWindow<FrmTool_BatchSale>();
};

TEST_F(PurchaseImportTest, EachRowBecomesASlipOfTheChosenMonth) {
    choose(window, twoSheets());
    select(window, "cmbSheet", 1);
    // The calendar opens within the click on btnDate, so the keys for it are queued first. Page Up
    // goes back one month, from March to February 2024.
    prompts.expectWindow<FrmCalendar>([](FrmCalendar&) {
        press(Qt::Key_PageUp);
        press(Qt::Key_Return);
    });
    click(window, "btnDate");
    prompts.expectYes("백업필수!!");
    start("btnImport");

    // The slip code begins with the day of the import, 240315, while dealdate is the day on the
    // sheet within the chosen month. The 29th exists only because 2024 is a leap year.
    EXPECT_EQ(
        rowsOf("SELECT code, dealdate, posno, ccode, total FROM buy"),
        (QStringList{"240315010001|2024-02-05|01|" + supplier + "|0", "240315010002|2024-02-06|01|" + supplier + "|0",
                     "240315010003|2024-02-29|01|" + supplier + "|0"}));
    // The total of a line is tprice plus tax, as in 3000 + 300 = 3300. A line whose product is not
    // on file gets the code 000000, and without a name it shows its barcode instead.
    EXPECT_EQ(rowsOf("SELECT pcode, pname, pnorm, qty, price, tprice, tax, sale, total FROM buy_detail"
                     " WHERE code = '0001' ORDER BY gcode"),
              (QStringList{chips + "|감자칩|90g|3|1000|3000|300|100|3300", "000000|8809999999999||2|500|1000|0|0|1000",
                           "000000|얼음|3kg|1|2000|2000|200|0|2200"}));
    // The line for 3 pieces is the only one that names a known product and moves its stock.
    EXPECT_EQ(rowsOf({"SELECT nstock FROM product WHERE code = ?", chips}), QStringList{"3"});
    EXPECT_EQ(markedRows(window), (QList{1, 2, 3}));

    // The stored slips must also open in the slip editor, with the first line readable there.
    for (const auto& [slip, name] : {std::pair("240315010001", "감자칩"), {"240315010002", "8809999999999"}}) {
        auto& editor = ui::window<frmTrade_Detail>();
        editor.SetFormMode(EditMode::Edit, TradeKind::Purchase, slip);
        EXPECT_TRUE(rowText(*editor.spList, 1).contains(name)) << slip;
        editor.close();
    }
}

TEST_F(PurchaseImportTest, ADateCellIsTheDayThatItShowsWithOrWithoutItsTime) {
    // A barcode column stands in the headers though no row fills it, because the window demands
    // that field while products are found by barcode.
    workbook::Writer writer({.headings = {{"일자", "상품명", "수량", "단가", "공급가액", "부가세", "바코드"}}});
    // Serial 45356 is 2024-03-05. In 45357.75 the fraction is 18:00 on the day after, and must not
    // round the date up to the 7th.
    for (const auto& [serial, format] : {std::pair(45356.0, "yyyy-mm-dd"), {45357.75, "yyyy-mm-dd hh:mm"}}) {
        writer.addRow({{.number = serial, .numberFormat = format},
                       {.text = "얼음"},
                       {.number = 1},
                       {.number = 1},
                       {.number = 1},
                       {.number = 0}});
    }
    writer.save(scratchPath("dates.xls"));
    choose(window, scratchPath("dates.xls"));
    prompts.expectYes("백업필수!!");
    start("btnImport");
    EXPECT_EQ(rowsOf("SELECT dealdate FROM buy ORDER BY code"), (QStringList{"2024-03-05", "2024-03-06"}));
}

TEST_F(PurchaseImportTest, ABadRowStopsTheRunAndSaysSo) {
    // A bare day is completed with the chosen month, so 32 is reported as 2024-03-32. The dates in
    // full fail because April has 30 days. The last row has 1.5 where the good row has 0.5.
    const struct {
        QString row;
        QString reason;
    } cases[] = {
        {"32||콜라|1|1|1|0|0|0", "Row:2 일자형식이 잘못되었습니다.(2024-03-32)"},
        {"2024-04-31||콜라|1|1|1|0|0|0", "Row:2 일자형식이 잘못되었습니다.(2024-04-31)"},
        {"2024.04.31||콜라|1|1|1|0|0|0", "Row:2 일자형식이 잘못되었습니다.(2024.04.31)"},
        {"1|" + QString(21, '8') + "|콜라|1|1|1|0|0|0", "2행의 바코드 길이가 너무 깁니다."},
        {"1||콜라|1|1|1|0|0|1.5", "Row:2 부가세값이 잘못되었습니다."},
    };
    const QString good = "1||얼음|1|1|1|0|0|0.5";
    int slips = 0;
    // The good row before the bad one is stored and the one after it is not, so the number of
    // slips grows by one with each pass.
    for (const auto& [row, reason] : cases) {
        load({good, row, good});
        prompts.expectYes("백업필수!!");
        // The check reports the bad row beforehand. Answering yes starts the run all the same, and
        // it still ends at that row.
        prompts.expectYes("자료검사도중");
        start("btnImport", "작업중단!\r\n1건의 자료를 가져오기 하였습니다.");
        EXPECT_TRUE(logOf(window).contains(reason)) << logOf(window).toStdString();
        EXPECT_TRUE(logOf(window).contains("\n1건의 자료를 가져오기 하였습니다.\n작업중단!"));
        EXPECT_EQ(rowsOf("SELECT code FROM buy").size(), ++slips);
    }
}

TEST_F(PurchaseImportTest, AnEmptyRowIsPassedOverAndARowWithoutANameIsLeftOutAndTold) {
    // Row 3 holds nothing but blanks and a tab and is passed over without being counted. Rows 2
    // and 4 have values but neither name nor barcode, so they are left out and reported.
    choose(window,
           workbookOf({"일자|바코드|상품명|규격|수량|단가|공급가액|부가세|할인", "1||콜라|500ml|1|1000|1000|100|0",
                       "1|||1.5L|1|2000|2000|200|0", // the lower half of a name merged over two sizes
                       "|\t| |||||", "1|||||1|1|0|0",
                       "2|8801234567890|||1|1500|1500|150|0", // the product names it
                       "3|8809999999999||1kg|1|500|500|50|0"}));
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    start("btnImport", "3건의 자료를 가져오기 하였습니다. 2건의 자료는 가져오지 않았습니다.");

    // The code 0001 picks the line that came from the row. Totals are again price plus tax, such
    // as 1500 + 150 = 1650, and the known barcode brings name and spec from the product.
    EXPECT_EQ(rowsOf("SELECT dealdate, pcode, pname, pnorm, d.total FROM buy JOIN buy_detail AS d ON gcode = buy.code"
                     " AND d.code = '0001' ORDER BY buy.code"),
              (QStringList{"2024-03-01|000000|콜라|500ml|1100", "2024-03-02|" + chips + "|감자칩|90g|1650",
                           "2024-03-03|000000|8809999999999|1kg|550"}));
    EXPECT_EQ(markedRows(window), (QList{1, 5, 6}));
    const QString leftOut = "Row:2 상품명 값이 없어 가져오지 않습니다.\n"
                            "Row:4 상품명 값이 없어 가져오지 않습니다.\n";
    // The block must appear twice, once from the check and once from the import, with no line
    // about row 3 in between.
    EXPECT_EQ(logOf(window).count(leftOut), 2) << logOf(window).toStdString();
}

TEST_F(PurchaseImportTest, WhereTheBarcodesFieldNamesTheSupplierEachSlipIsItsAndANameNotOnFileIsLeftOut) {
    const QString other = addSupplier("대한유통");
    // A customer's name must not pass for a supplier's, although it is on file.
    addCustomer("손님상사"); // of the sales
    // With this box ticked, the field that held the barcode holds the supplier's name, and its
    // label changes to match.
    click(window, "chkShowCName");
    EXPECT_EQ(control<QLabel>(window, "lblCol1_1").text(), "거래처명:");
    choose(window, workbookOf({"일자|거래처명|상품명|수량|단가|공급가액|부가세", "1|한빛상사|감자칩|1|1|1|0",
                               "2|대한유통|얼음|2|1|2|0", "3|손님상사|얼음|1|1|1|0", "4|없는상사|얼음|1|1|1|0",
                               "5||얼음|1|1|1|0", "6|한빛상사||1|1|1|0"})); // the supplier does not name the line
    // Products are still to be found by barcode, which no field holds any more. The window refuses
    // to start and moves the focus to the list where that is set.
    start("btnImport", "거래처 필드 지정에서는 바코드가 없습니다.");
    EXPECT_EQ(focusedName(), "cboProdCmpType");
    // Position 2 finds products by name.
    select(window, "cboProdCmpType", 2);
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    start("btnImport", "2건의 자료를 가져오기 하였습니다. 4건의 자료는 가져오지 않았습니다.");

    // The supplier comes from each row, not from the one chosen in the window.
    EXPECT_EQ(rowsOf("SELECT ccode, pname, qty FROM buy JOIN buy_detail AS d ON gcode = buy.code AND d.code = '0001'"
                     " ORDER BY buy.code"),
              (QStringList{supplier + "|감자칩|1", other + "|얼음|2"}));
    const QString leftOut = "Row:3 거래처명 값이 등록되어 있지 않아 가져오지 않습니다.(손님상사)\n"
                            "Row:4 거래처명 값이 등록되어 있지 않아 가져오지 않습니다.(없는상사)\n"
                            "Row:5 거래처명 값이 없어 가져오지 않습니다.\n"
                            "Row:6 상품명 값이 없어 가져오지 않습니다.\n";
    EXPECT_EQ(logOf(window).count(leftOut), 2) << logOf(window).toStdString();

    // Unticking must give the field its old meaning back.
    click(window, "chkShowCName");
    EXPECT_EQ(control<QLabel>(window, "lblCol1_1").text(), "바코드:");
}

TEST_F(PurchaseImportTest, ByCodeALineTakesItsProductAndACodeNotOnFileIsLeftOut) {
    // The unit is set so that the first line can show where it comes from, as its cell on the
    // sheet is empty.
    db::exec({"UPDATE product SET pdany = '봉지' WHERE code = ?", chips});
    // Row 1 gives a code and no name, row 2 a name and no code. Row 3 has an unknown code. Row 4
    // writes out 000000, the code that lines without a product are stored under, and that is
    // refused like an unknown one.
    choose(window, workbookOf({"일자|상품코드|상품명|수량|단가|공급가액|부가세|단위|비고|상품분류",
                               "1|" + chips + "||2|1|2|0|||과자", "2||얼음|1|1|1|0|봉|냉동|",
                               "3|999999|얼음|1|1|1|0|||", "4|000000|얼음|1|1|1|0|||"}));
    EXPECT_EQ(control<QLabel>(window, "lblCol1_12").text(), "상품분류:");
    EXPECT_EQ(control<QLabel>(window, "lblCol1_13").text(), "상품코드:");
    // Position 0 finds products by code.
    select(window, "cboProdCmpType", 0);
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    start("btnImport", "2건의 자료를 가져오기 하였습니다. 2건의 자료는 가져오지 않았습니다.");

    // The first line takes name, spec and unit from the product. The second keeps what the sheet
    // says, as it belongs to no product.
    EXPECT_EQ(rowsOf("SELECT pcode, pname, pnorm, pdany, qty, bigo FROM buy JOIN buy_detail AS d ON gcode = buy.code"
                     " AND d.code = '0001' ORDER BY gcode"),
              (QStringList{chips + "|감자칩|90g|봉지|2|", "000000|얼음||봉|1|냉동"}));
    EXPECT_EQ(runningStock(chips), 2);
    EXPECT_TRUE(logOf(window).contains("Row:3 상품코드 값이 등록되어 있지 않아 가져오지 않습니다.(999999)\n"
                                       "Row:4 상품코드 값이 등록되어 있지 않아 가져오지 않습니다.(000000)\n"))
        << logOf(window).toStdString();

    // A code whose product has another name than the row's, with no barcode to tell, was mistyped.
    choose(window, workbookOf({"일자|상품코드|상품명|수량|단가|공급가액|부가세", "5|" + chips + "|감자칩|1|1|1|0",
                               "6|" + chips + "|얼음|1|1|1|0", "7|" + chips + "|감자칩|1|1|1|0"}));
    // No second question is queued: the check lets the wrong name pass, and the import itself
    // finds it.
    prompts.expectYes("백업필수!!");
    start("btnImport", "작업중단!\r\n1건의 자료를 가져오기 하였습니다.");
    EXPECT_TRUE(logOf(window).contains("Row:2 존재하는 코드와 상품명/규격이 다릅니다." + chips + " 얼음 \n"))
        << logOf(window).toStdString();
    // Row 1 adds one piece to the 2 from before. The run ended at row 2, so row 3 added nothing.
    EXPECT_EQ(runningStock(chips), 3);

    // With the code column taken away, finding products by code is refused at the start.
    map(purchaseImport::Code, 0);
    start("btnImport", "상품코드는 필수입니다.");
}

TEST_F(PurchaseImportTest, ARowWithAnErrorOrATextForANumberIsLeftOutAndTold) {
    const QString good = "1||얼음|1|1000|1000|100|0|0";
    // Three ways to spoil a row between two good ones: a text as quantity, an error as price and
    // an error as date. Unlike a malformed date, these leave out the row and do not end the run.
    load({good, "1||콜라|abc|1000|1000|100|0|0", "1||콜라|1|#DIV/0!|1000|100|0|0", "#REF!||콜라|1|1|1|0|0|0", good});
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    start("btnImport", "2건의 자료를 가져오기 하였습니다. 3건의 자료는 가져오지 않았습니다.");

    EXPECT_EQ(rowsOf("SELECT pname, qty, total FROM buy_detail WHERE code = '0001'"),
              (QStringList{"얼음|1|1100", "얼음|1|1100"}));
    EXPECT_EQ(markedRows(window), (QList{1, 5}));
    const QString leftOut = "Row:2 수량 값이 숫자가 아니어서 가져오지 않습니다.(abc)\n"
                            "Row:3 단가 값이 오류여서 가져오지 않습니다.(#DIV/0!)\n"
                            "Row:4 일자 값이 오류여서 가져오지 않습니다.(#REF!)\n";
    // The complaints stand in row order, and the same block comes from both passes.
    EXPECT_EQ(logOf(window).count(leftOut), 2) << "in the check and again in the import";
    EXPECT_TRUE(logOf(window).contains("\n2건의 자료를 가져오기 하였습니다. 3건의 자료는 가져오지 않았습니다.\n"));

    // Nor does an error become a product's name in every slip.
    choose(window, workbookOf({"상품코드|이름", chips + "|#N/A"}));
    // The header 이름 is not recognized as the product name, so the column is mapped by hand. The
    // log then uses that header as the field's name.
    map(purchaseImport::Name, 2);
    prompts.expectYes("상품명만 가져오기란?");
    start("btnPNameOnly", "0건의 자료를 가져오기 하였습니다. 1건의 자료는 가져오지 않았습니다.");
    EXPECT_TRUE(logOf(window).contains("Row:1 이름 값이 오류여서 가져오지 않습니다.(#N/A)"));
    EXPECT_EQ(rowsOf({"SELECT pname FROM product WHERE code = ?", chips}), QStringList{"감자칩"});
}

TEST_F(PurchaseImportTest, AFailedLineLeavesNothingOfItsSlipAndASecondRunFromThereFinishes) {
    // The quantities 1, 2 and 4 make any mix of imported rows readable from the stock: 7 means
    // each of them once.
    load({"1|8801234567890||1|1|1|0|0|0", "1|8801234567890||2|1|2|0|0|0", "1|8801234567890||4|1|4|0|0|0"});
    // A slip writes two detail rows, 0000 and 0001. Three inserts pass, so the first slip is
    // complete and the second fails at its 0001, after its 0000 was written.
    failStatements("INSERT INTO buy_detail", 3);
    prompts.expectYes("백업필수!!");
    prompts.expectMessage(statementFailure);
    start("btnImport", "작업중단!");
    stopFailing();

    EXPECT_TRUE(logOf(window).contains("Row:2 전표저장중 오류발생\n1건의 자료를 가져오기 하였습니다.\n작업중단!"));
    // One slip, two details and one piece in stock: the 0000 row of the second slip has been taken
    // back with it.
    EXPECT_EQ(rowsOf({"SELECT (SELECT count(*) FROM buy), (SELECT count(*) FROM buy_detail), nstock FROM product"
                      " WHERE code = ?",
                      chips}),
              QStringList{"1|2|1"});
    EXPECT_EQ(markedRows(window), QList{1});

    // Importing the same rows again would buy them twice: the user starts after the bold ones.
    fill(window, "txtStartRow", QString::number(markedRows(window).last() + 1));
    // The rows of the sheet are in order, so the check raises no question of its own.
    prompts.expectYes("백업필수!!");
    start("btnImport");
    // The numbers run on without a gap, so the slip that failed has not used up 240315010002.
    EXPECT_EQ(rowsOf("SELECT buy.code, d.code, d.pcode, d.qty, d.tprice, d.total FROM buy"
                     " LEFT JOIN buy_detail AS d ON d.gcode = buy.code ORDER BY 1, 2"),
              (QStringList{"240315010001|0000|000000|0|0|0", "240315010001|0001|" + chips + "|1|1|1",
                           "240315010002|0000|000000|0|0|0", "240315010002|0001|" + chips + "|2|2|2",
                           "240315010003|0000|000000|0|0|0", "240315010003|0001|" + chips + "|4|4|4"}));
    // Looks for details without a slip, which the join above would not show.
    EXPECT_EQ(rowsOf("SELECT count(*) FROM buy_detail WHERE gcode NOT IN (SELECT code FROM buy)"), QStringList{"0"});
    EXPECT_EQ(runningStock(chips), 7);
    // A new run clears the bold of the one before, so row 1 is plain again although its slip
    // exists. The bold rows always belong to the latest run.
    EXPECT_EQ(markedRows(window), (QList{2, 3}));
    EXPECT_TRUE(logOf(window).contains("\n2건의 자료를 가져오기 하였습니다."));
}

TEST_F(PurchaseImportTest, AsksForWhatIsMissingAndFindsProductsByName) {
    // 세액 and 에누리 are headers that the window does not map by itself. The first must then be set by
    // hand, while the second is optional and stays unset.
    choose(window, workbookOf({"일자|상품명|규격|수량|단가|공급가액|세액|에누리", "1|감자칩|90g|1|1|1|0|0"}));
    start("btnImport", "바코드는 필수입니다.");
    // Finding products by name makes the barcode unnecessary, so the next thing asked for is the
    // tax.
    select(window, "cboProdCmpType", 2);
    start("btnImport", "부가세는 필수입니다.");
    EXPECT_EQ(focusedName(), "cmbColumn_9");
    map(purchaseImport::Vat, 7);
    auto& finder = control<ucFindBox>(window, "fbCust");
    // Without a supplier in the window the run is refused. Ticking the box moves the demand to the
    // supplier's column, which this sheet lacks.
    finder.setText({});
    start("btnImport", "거래처는 필수입니다.");

    click(window, "chkShowCName");
    start("btnImport", "거래처명는 필수입니다.");
    click(window, "chkShowCName");
    // The text alone was cleared above, but both are set again so that text and code belong
    // together.
    finder.setText("한빛상사");
    finder.setCode(supplier);
    prompts.expectYes("백업필수!!");
    start("btnImport"); // without a discount
    // Name and spec have led to the product's code, and the discount is 0 because its column was
    // not mapped.
    EXPECT_EQ(
        rowsOf("SELECT ccode, pcode, d.sale FROM buy JOIN buy_detail AS d ON gcode = buy.code AND d.code = '0001'"),
        QStringList{supplier + "|" + chips + "|0"});
}

TEST_F(PurchaseImportTest, NamesAreOverwrittenInTheProductAndItsSlipsAndARowNamingNoProductIsLeftOut) {
    // The product needs a purchase and a sale that carry its old name, so that the renaming can be
    // seen in both kinds of slip.
    addPurchase({{chips}});
    addSale({{chips}});
    // UNION drops duplicates, so a single row means that the product and the lines of its slips
    // agree. The EXCEPT parts apply to the whole union and remove the product 000000 and lines
    // with neither name nor spec.
    const auto names = [] {
        return rowsOf("SELECT pname, pnorm FROM product UNION SELECT pname, pnorm FROM buy_detail"
                      " UNION SELECT pname, pnorm FROM sale_detail EXCEPT SELECT pname, pnorm FROM product"
                      " WHERE code = '000000' EXCEPT VALUES ('', '')");
    };
    // Only rows 2 and 5 can rename anything, row 2 by code and row 5 by barcode. The apostrophe in
    // the name must survive the SQL.
    choose(window, workbookOf({"상품코드|바코드|상품명|규격", "000000||빈상품|", chips + "||왕's칩|", chips + "|||",
                               "999999||없음|", "|8801234567890|왕's칩|1kg"}));
    // The sheet has both columns and both map themselves, but a product may be looked up by one of
    // them only.
    start("btnPNameOnly", "둘 중 하나만 지정하세요.");
    map(purchaseImport::Barcode, 0);
    // The sales lines fail to update, and the new name must then not stay in the product either.
    failStatements("UPDATE sale_detail");
    prompts.expectYes("상품명만 가져오기란?");
    prompts.expectMessage(statementFailure);
    start("btnPNameOnly", "1건의 자료를 저장하지 못했습니다.");
    stopFailing();
    EXPECT_EQ(rowsOf({"SELECT pname FROM product WHERE code = ?", chips}), QStringList{"감자칩"});

    prompts.expectYes("상품명만 가져오기란?");
    start("btnPNameOnly", "1건의 자료를 가져오기 하였습니다. 4건의 자료는 가져오지 않았습니다.");
    EXPECT_EQ(names(), QStringList{"왕's칩|90g"}) << "an empty spec keeps the stored one";
    EXPECT_EQ(markedRows(window), QList{2});
    const QString leftOut = "Row:1 상품코드 값이 등록되어 있지 않아 가져오지 않습니다.(000000)\n"
                            "Row:3 상품명 값이 없어 가져오지 않습니다.\n"
                            "Row:4 상품코드 값이 등록되어 있지 않아 가져오지 않습니다.(999999)\n"
                            "Row:5 상품코드 값이 없어 가져오지 않습니다.\n";
    EXPECT_TRUE(logOf(window).contains(leftOut)) << logOf(window).toStdString();

    // Now looks up by barcode, which turns the picture round: row 5 finds its product, and the
    // four rows without a barcode are left out.
    map(purchaseImport::Code, 0);
    map(purchaseImport::Barcode, 2);
    // The first pass changes the spec to 1kg and counts 1. The second finds name and spec as they
    // should be and counts 0, without reporting the row as left out.
    for (const char* count : {"\n1건의", "\n0건의"}) {
        prompts.expectYes("상품명만 가져오기란?");
        start("btnPNameOnly", "4건의 자료는 가져오지 않았습니다.");
        EXPECT_TRUE(logOf(window).contains(count));
        EXPECT_EQ(names(), QStringList{"왕's칩|1kg"});
    }
    // The second pass wrote nothing, so no row is bold.
    EXPECT_TRUE(markedRows(window).isEmpty());

    click(window, "chkShowCName"); // the barcode's field names suppliers then
    start("btnPNameOnly", "둘 중 하나는 필수입니다.");
}

// As no window of a branch may change the head office's products, nor may its import.
TEST_F(PurchaseImportTest, ABranchRenamesNoProductOfAnotherOffice) {
    // The product was added by the fixture before this login and so belongs to the head office.
    logInAs(addStaff("BRANCH", {{"ocode", addOffice("지점")}}));
    choose(window, workbookOf({"상품코드|상품명", chips + "|왕's칩"}));
    prompts.expectYes("상품명만 가져오기란?");
    // The run still closes with the usual message; the refusal is told in the log alone.
    start("btnPNameOnly");
    EXPECT_EQ(rowsOf({"SELECT pname FROM product WHERE code = ?", chips}), QStringList{"감자칩"});
    EXPECT_TRUE(logOf(window).contains("Row:1 다른 지점의 상품은 수정할 수 없습니다. 코드:" + chips))
        << logOf(window).toStdString();
}

} // namespace
