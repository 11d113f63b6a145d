/*
 * Drives the product import window with small workbooks and checks what reaches the product, class
 * and opening stock tables, which rows turn bold and what the log says. A test loads its workbook
 * with choose(), queues the answers to the questions it expects, and then calls import(), which
 * queues the closing message and clicks. Prompts have to be queued before the click that raises
 * them. Failures are brought about with failStatements() or a temporary trigger, and the rerun
 * tests at the end import a second time after such a failure.
 */
#include "documents/imports/product_import_window.h"

#include "documents/imports/import_test.h"
#include "documents/imports/product_import.h"
#include "platform/db/short_transactions.h"
#include "platform/system/seam.h"

namespace {

using productImport::SameCode;
using testing::HasSubstr;

// The window is a member and so opens before the constructor body renames the class. That is early
// enough, as the class is not looked up until an import runs.
class ProductImportTest : public ImportTest {
protected:
    // Queues the closing message behind whatever the test has queued already, so the questions of
    // a run must be queued before this call.
    void import(const QString& lastMessage = "가져오기가 완료되었습니다.") {
        prompts.expectMessage(lastMessage);
        click(window, "btnImport");
    }

    // Leaves out the product 000000, which is there without any import. Sorting by code puts codes
    // made of digits before those that start with a letter.
    static QStringList products(const db::Sql& columns) {
        return rowsOf("SELECT " + columns + " FROM product WHERE code <> '000000' ORDER BY code");
    }

    // The three tables that an import may write, with all their columns, for comparing before and
    // after.
    static QStringList everything() {
        return rowsOf("SELECT * FROM product") + rowsOf("SELECT * FROM gproduct") + rowsOf("SELECT * FROM invn_base");
    }

    // Only under this name is the default class taken over.
    ProductImportTest() { db::exec("UPDATE gproduct SET name = '대분류'"); }

    FrmTool_ImpData& window = openWindow<FrmTool_ImpData>();
};

TEST_F(ProductImportTest, AWorkbookMapsItselfAndBringsProductsClassesAndOpeningStock) {
    // With a second office, the opening stock must appear once for each of the two.
    addOffice("지점");
    choose(window, twoSheets());
    EXPECT_EQ(control<HCCombo>(window, "cmbSheet").List(1), "매입");
    EXPECT_EQ(control<QLabel>(window, "lblDataCnt").text(), "4");
    prompts.expectYes("백업필수!!");
    import();

    // A1 keeps the code from its sheet, while the products without one are numbered from 000001.
    // The apostrophe in the first name must pass through the SQL unharmed, and 2.5 must keep its
    // fraction.
    EXPECT_EQ(products("code, gcode, pname, pnorm, bcode1, bprice, sprice, bstock, nstock, taxmode, hidden"),
              (QStringList{"000001|0002|엄마's 두부|1모|8801234567906|1200|2000|5|5|0|1",
                           "000002|0001|봉투|||10|50|0|0|0|0", "000003|0001|쌀과자||8801234567890|700|1000|2.5|2.5|1|1",
                           "A1|0001|감자칩|90g|8801234567890|900|1500|10|10|1|1"}));
    // The first new class takes over the default one, so 0001 is renamed to 과자 and no 대분류 is left
    // beside it.
    EXPECT_EQ(rowsOf("SELECT code, name FROM gproduct"), (QStringList{"0001|과자", "0002|식품"}));
    EXPECT_EQ(rowsOf("SELECT c_office, qnt FROM invn_base WHERE c_product = 'A1' ORDER BY 1"),
              (QStringList{"1|10", "2|10"}));
    EXPECT_EQ(markedRows(window), (QList{1, 2, 3, 4}));
    EXPECT_THAT(logOf(window).toStdString(), HasSubstr("4건의 자료를 가져오기 하였습니다."));

    window.close();
    EXPECT_EQ(control<QLabel>(openWindow<FrmTool_ImpData>(), "lblDataCnt").text(), "4") << "the file is remembered";
}

TEST_F(ProductImportTest, SkippingChangesNothingAndOverwritingOnlyTheMappedFields) {
    const QString cola = addProduct("콜라", 1100, {{"pnorm", "1L"}, {"bstock", 4}, {"nstock", 9}, {"fstock", 2}});
    // Emptied so that the one stock row found at the end can only come from the import.
    db::exec("DELETE FROM invn_base");
    choose(window,
           workbookOf({"상품코드|상품명|대분류명|기초재고|적정재고", cola + "|새콜라|음료|10|7", "000000|빈상품|||"}));
    const auto importAgreeing = [&] {
        prompts.expectYes("백업필수!!");
        prompts.expectYes("이미 상품이 입력되어 있습니다.");
        import();
    };

    // In the skipping mode, which is the one set at first, not even the class 음료 may be created
    // for a product that is passed over. The snapshot covers the classes for that reason.
    const QStringList before = everything();
    importAgreeing();
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(logOf(window).contains("존재하는 상품코드 입니다. 코드:" + cola));

    select(window, "cmbEditMode", 1);
    importAgreeing();
    // The running stock moves by the change of the opening stock: 10 - 4 = 6, and 9 + 6 = 15. The
    // spec and the price are not on the sheet and stay as they were.
    EXPECT_EQ(products("pname, pnorm, sprice, bstock, nstock, fstock, update_chk"),
              QStringList{"새콜라|1L|1100|10|15|7|20240315 103000"});
    EXPECT_EQ(rowsOf("SELECT c_office, c_product, qnt FROM invn_base"), QStringList{"1|" + cola + "|10"});
    // Row 2 names the product 000000 and is not written, in this mode either.
    EXPECT_EQ(markedRows(window), QList{1});
}

// As no window of a branch may change the head office's products, nor may its import; it makes no class for them.
TEST_F(ProductImportTest, OverwritingLeavesAProductOfAnotherOfficeAndSaysSo) {
    // Added before the branch logs in, so that the product belongs to the head office.
    const QString cola = addProduct("콜라", 1100);
    logInAs(addStaff("BRANCH", {{"ocode", addOffice("지점")}}));
    choose(window, workbookOf({"상품코드|상품명|대분류명", cola + "|새콜라|음료"}));
    select(window, "cmbEditMode", 1);
    // Taken after the office and the staff are made and before the import, so that a class 음료
    // created for the refused row would show as a difference.
    const QStringList before = everything();
    prompts.expectYes("백업필수!!");
    prompts.expectYes("이미 상품이 입력되어 있습니다.");
    import();
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(logOf(window).contains("다른 지점의 상품은 수정할 수 없습니다. 코드:" + cola))
        << logOf(window).toStdString();
}

TEST_F(ProductImportTest, OverwritingWritesEveryFilledFieldButTheCodeAndTheLabelsInBoldSaySo) {
    // Both products start from the same values. What differs between them afterwards comes from
    // their rows: one is filled in throughout, the other has just a name and its code.
    const db::Fields stored{{"gcode", addProductClass("과자")},
                            {"pnorm", "1L"},
                            {"bcode1", "8801"},
                            {"bprice", 700},
                            {"bstock", 4},
                            {"nstock", 9},
                            {"fstock", 2},
                            {"mpoint", 1},
                            {"bigo", "메모"},
                            {"pdany", "캔"},
                            {"pices", 6}};
    const QString cola = addProduct("콜라", 1100, stored);
    const QString cider = addProduct("사이다", 1100, stored);
    choose(window, workbookOf({"상품명|규격|바코드|대분류명|매입가|매출가|기초재고|비고|단위|부가세|적정재고|마일리지|"
                               "상품코드|재고관리|내품수량",
                               "새콜라|1.5L|8802|음료|800|1200|10|새메모|병|0|7|3|" + cola + "|0|12",
                               "사이다 제로||||||||||||" + cider + "||", // an empty cell keeps what is stored
                               "환타||||||||||||||"}));
    // The label of a field is found by the position of the field in productImport::fields(). Bold
    // means that the import will overwrite the field, so the plain ones are those it leaves alone.
    const auto plainLabels = [&] {
        QStringList plain;
        for (int field = 0; field < productImport::fields().size(); ++field) {
            const auto& label = control<QLabel>(window, QString("lblCol1_%1").arg(field));
            if (!label.font().bold())
                plain << label.text();
        }
        return plain;
    };
    // While codes are skipped nothing is overwritten, so no label is bold.
    EXPECT_EQ(plainLabels().size(), productImport::fields().size());
    select(window, "cmbEditMode", 1);
    EXPECT_EQ(plainLabels(), QStringList{"상품코드:"});
    prompts.expectYes("백업필수!!");
    prompts.expectYes("이미 상품이 입력되어 있습니다.");
    import();

    // The first product takes each value, its running stock going from 9 to 15 with the opening
    // stock from 4 to 10. The second changes in its name alone. The third is new and shows the
    // defaults, among them class 0001, taxable, and one piece.
    EXPECT_EQ(products("pname, pnorm, bcode1, gcode, bprice, sprice, bstock, nstock, bigo, pdany, taxmode, fstock,"
                       " mpoint, hidden, pices"),
              (QStringList{"새콜라|1.5L|8802|0001|800|1200|10|15|새메모|병|0|7|3|0|12",
                           "사이다 제로|1L|8801|0002|700|1100|4|9|메모|캔|1|2|1|1|6",
                           "환타|||0001|0|0|0|0|||1|0|0|1|0"})); // stock-managed, as one added by hand
    EXPECT_EQ(rowsOf("SELECT name FROM gproduct WHERE code = '0001'"), QStringList{"음료"});
}

TEST_F(ProductImportTest, EveryNoLeavesTheDatabaseUntouched) {
    addProduct("콜라");
    // A syllable counts as two and a Latin letter as one, so this is 1 + 20 * 2 = 41, one over the
    // limit of 40.
    const QString longName = "a" + QString(20, u'가');
    choose(window, workbookOf({"상품명|대분류명", longName + "|과자"}));
    const QStringList before = everything();

    // The run asks up to three questions. Each round answers one more with yes before it says no,
    // and the tables are compared after the last no.
    prompts.expectNo("백업필수!!");
    click(window, "btnImport");

    prompts.expectYes("백업필수!!");
    prompts.expectNo("자료검사도중 문제가 발견되었습니다.");
    click(window, "btnImport");
    EXPECT_EQ(logOf(window),
              "자료검사중...\n1행의 상품명 길이가 너무 깁니다.(최대 40자) 길이만큼 자동으로 짤립니다. -> " + longName +
                  "\n작업중단!");

    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    prompts.expectNo("이미 상품이");
    import("작업중단!");
    EXPECT_EQ(everything(), before);

    for (const char* question : {"백업필수!!", "자료검사도중", "이미 상품이"})
        prompts.expectYes(question);
    import();
    // Cutting may not split a syllable: 19 of them and the letter make 39, and the twentieth would
    // make 41. So one whole character goes.
    EXPECT_EQ(products("pname").last(), longName.chopped(1));
}

TEST_F(ProductImportTest, AHugeNumberEndsTheRun) {
    // Row 1 is written before the number in row 2 ends the run, and it stays. The check has
    // already complained, but yes to its question lets the run begin.
    choose(window, workbookOf({"상품명|기초재고", "가|1", "나|1e308"}));
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    prompts.expectMessage("");
    click(window, "btnImport");
    EXPECT_THAT(logOf(window).toStdString(), HasSubstr("2행의 숫자가 너무 커서"));
    EXPECT_EQ(products("pname"), QStringList{"가"});
}

TEST_F(ProductImportTest, RowsThatTheProductWindowWouldRefuseAreLeftOutAndTold) {
    // Rows are counted from the first one below the headers. Of these eleven, 1, 5, 9 and 10 are
    // taken: "1,500원" is read as 1500, 면세 as 0, and an empty tax cell as taxable. An error value,
    // a text without a number or an unknown tax word leaves its row out.
    choose(window, workbookOf({"상품명|매출가|기초재고|부가세", "콜라|1000|1|1",
                               "|1000|1|1", // the lower half of a name merged over two rows
                               "사이다|#DIV/0!|1|1", "환타|abc|1|1", "우유|1,500원|2|면세", "#N/A|100|1|1",
                               "빵|100|1|#REF!", "김|100|1|FALSE", "소금|100|1|0", "설탕|100|1|", "식초|100|1|2"}));
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    import("4건의 자료를 가져오기 하였습니다. 7건의 자료는 가져오지 않았습니다.");

    EXPECT_EQ(products("pname, sprice, bstock, taxmode"),
              (QStringList{"콜라|1000|1|1", "우유|1500|2|0", "소금|100|1|0", "설탕|100|1|1"}));
    EXPECT_EQ(markedRows(window), (QList{1, 5, 9, 10}));
    const QString leftOut = "2행의 상품명 값이 없어 가져오지 않습니다.\n"
                            "3행의 매출가 값이 오류여서 가져오지 않습니다.(#DIV/0!)\n"
                            "4행의 매출가 값이 숫자가 아니어서 가져오지 않습니다.(abc)\n"
                            "6행의 상품명 값이 오류여서 가져오지 않습니다.(#N/A)\n"
                            "7행의 부가세 값이 오류여서 가져오지 않습니다.(#REF!)\n"
                            "8행의 부가세 값이 0, 1, 면세, 과세 중 하나가 아니어서 가져오지 않습니다.(FALSE)\n"
                            "11행의 부가세 값이 0, 1, 면세, 과세 중 하나가 아니어서 가져오지 않습니다.(2)\n";
    // Counting the whole block, not single lines, also proves that the complaints come in row
    // order with nothing in between.
    EXPECT_EQ(logOf(window).count(leftOut), 2) << "in the check and again in the import";
    EXPECT_THAT(logOf(window).toStdString(),
                HasSubstr("\n4건의 자료를 가져오기 하였습니다. 7건의 자료는 가져오지 않았습니다.\n"));
}

TEST_F(ProductImportTest, ALongTextIsCutToWhatItsFieldHolds) {
    QString longName; // as LibreOffice writes it, running on over three records
    // The factor and the remainder keep each character within the 11172 Hangul syllables while
    // neighbours differ: i = 1 gives offset 7, and i = 1596 gives 11172, which wraps to 0.
    for (int i = 0; i < 9000; ++i)
        longName += QChar(0xAC00 + i % 11172 * 7 % 11172);
    choose(window, workbookOf({"상품명|규격", longName + "|1L"}));
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    import();
    // Twenty syllables at two each fill the 40 exactly. The log, in contrast, must repeat the name
    // uncut.
    EXPECT_EQ(products("pname, pnorm"), QStringList{longName.left(20) + "|1L"});
    EXPECT_THAT(logOf(window).toStdString(), HasSubstr(("1행의 상품명 길이가 너무 깁니다.(최대 40자) 길이만큼 자동으로 "
                                                        "짤립니다. -> " +
                                                        longName + "\n")
                                                           .toStdString()));
}

TEST_F(ProductImportTest, ALengthOptionThatIsNoNumberTakesItsDefaultAndTheLogSaysSo) {
    // With the default of 40, the 21 syllables of row 2 count 42 and are cut to 20, in both
    // columns. The first row fits and must come through whole.
    choose(window, workbookOf({"상품명|규격", "콜라 제로|1.5L", QString(21, u'가') + '|' + QString(21, u'나')}));
    for (const auto& [option, stored] : {std::pair("상품명길이", "사십"),
                                         {"상품명길이", "0"},
                                         {"상품명길이", "-5"},
                                         {"규격길이", "0"},
                                         {"규격길이", "-5"}}) {
        SaveOption(option, stored);
        prompts.expectYes("백업필수!!");
        prompts.expectYes("자료검사도중");
        import();
        EXPECT_EQ(products("pname, pnorm"),
                  (QStringList{"콜라 제로|1.5L", QString(20, u'가') + '|' + QString(20, u'나')}))
            << option << stored;
        // The notice has to stand before any complaint about a row, since it explains the limit by
        // which the rows are measured.
        EXPECT_TRUE(logOf(window).startsWith(
            QString("자료검사중...\n%1 설정값이 1 이상의 숫자가 아니어서 기본값 40을 사용합니다.(%2)\n")
                .arg(option, stored)))
            << logOf(window).toStdString();
        // The next pass needs the option gone and the table empty again; products left behind
        // would raise the question about existing ones, which is not queued here.
        db::exec({"DELETE FROM options WHERE code = ?", option});
        db::exec("DELETE FROM product WHERE code <> '000000'");
    }
}

TEST_F(ProductImportTest, ATabOrALineBreakInACellIsTakenAsASpace) {
    // The carriage return and line feed together end up as one space, and blanks at the end of a
    // cell vanish, so the last spec is empty.
    choose(window, workbookOf({"상품명|규격", "콜라\n제로|1.5\tL", "사이다\r\n라임\t|\r\n"}));
    prompts.expectYes("백업필수!!");
    import();
    EXPECT_EQ(products("pname, pnorm"), (QStringList{"콜라 제로|1.5 L", "사이다 라임|"}));
}

TEST_F(ProductImportTest, ASheetWithoutItsHeaderRowIsToldOnce) {
    workbook::Writer writer({});
    // Written by hand because workbookOf() makes text cells only, and here the numbers in the
    // first row are the point. That row is still taken for headers, which leaves one row of data.
    writer.addRow({{.text = "콜라"}, {.number = 1000}, {.number = 1500}});
    writer.addRow({{.text = "사이다"}, {.number = 900}, {.number = 1400}});
    writer.save(scratchPath("sheet.xls"));
    choose(window, scratchPath("sheet.xls"), "첫 행에 숫자가 있습니다.");
    EXPECT_EQ(control<QLabel>(window, "lblDataCnt").text(), "1");
}

TEST_F(ProductImportTest, AFailedRowIsLeftOutWholeAndALongCodeEndsTheRun) {
    choose(window, workbookOf({"상품코드|상품명|기초재고", "1|가|1", "||", "2|나|1", "가나다라|다|1", "4|라|1"}));
    // A range wider than the sheet is accepted: 0 to 99 stands for its rows 1 to 5.
    fill(window, "txtStartRow", "0");
    fill(window, "txtEndRow", "99");
    // Lets one such insert through. Row 1 uses it, row 2 is empty, and row 3 fails at its stock
    // after its product has been inserted.
    failStatements("INSERT INTO invn_base", 1);
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중");
    prompts.expectMessage(statementFailure);
    prompts.expectMessage("자료저장을 실패하였습니다.");
    import("작업중단!");

    // Product 2 went with its failed stock. The code in row 4 counts 8 where 6 are allowed, which
    // ends the run, so row 5 is never reached.
    EXPECT_EQ(products("code"), QStringList{"1"});
    EXPECT_EQ(markedRows(window), QList{1});
    EXPECT_THAT(logOf(window).toStdString(),
                HasSubstr("4행의 코드 길이가 너무 길어 가져오기 작업이 중단됩니다.(최대 6자)\n1건의"));
}

TEST_F(ProductImportTest, ARunWithAFailedRowGoesOnButIsNotCalledComplete) {
    // The trigger refuses one row by its name, whatever the number of statements before it, and
    // lets the rows after it pass.
    db::exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON product WHEN new.pname = '나'"
             " BEGIN SELECT raise(ABORT, 'refused'); END");
    choose(window, workbookOf({"상품명", "가", "나", "다"}));
    prompts.expectYes("백업필수!!");
    prompts.expectMessage("Error");
    prompts.expectMessage("자료저장을 실패하였습니다.");
    import("1건의 자료를 저장하지 못했습니다.");

    EXPECT_EQ(products("pname"), (QStringList{"가", "다"}));
    EXPECT_THAT(logOf(window).toStdString(), HasSubstr("2행의 자료저장을 실패하였습니다.\n2건의"));
}

TEST_F(ProductImportTest, OnlyCommittedRowsOfTheRangeCount) {
    // Each name is the number of its row, so the table itself tells which rows were stored.
    QStringList lines{"상품명"};
    for (int row = 1; row <= 600; ++row)
        lines << QString::number(row);
    choose(window, workbookOf(lines));
    fill(window, "txtStartRow", "11");
    // With no time allowed, a transaction closes after a single row, so commits can be counted in
    // rows.
    db::TransactionSize oneRow{.milliseconds = 0};
    const sys::Override<db::TransactionSize> seam(oneRow);
    failStatements("COMMIT", 2);
    prompts.expectYes("백업필수!!");
    prompts.expectMessage(statementFailure);
    import("작업중단!");

    const QStringList stored = products("pname");
    // The calls of first() and last() below need a list that is not empty.
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.first(), "11");
    // No gap and nothing from above the start row: if two rows are stored, they are 11 and 12, and
    // 10 + 2 = 12. Bold rows and the count in the log must agree with that number.
    EXPECT_EQ(stored.last().toInt(), 10 + stored.size());
    EXPECT_EQ(markedRows(window).size(), stored.size());
    EXPECT_TRUE(logOf(window).contains(QString("\n%1건의").arg(stored.size())));
}

struct Interruption {
    // Becomes the ending of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Whether the sheet has a code column. Without one the import numbers the products itself and
    // cannot recognize a row that it has written before.
    bool withCodes;
    bool commitFails;   // the third row's commit, which ends the run; else its stock, after its product
    QList<int> written; // the rows that the first run leaves
    SameCode secondRun; // the edit mode of the second
    int secondStartRow; // a sheet with codes is imported again whole; one without, from the first row not written
};

// Runs the same four rows twice, the first time into a failure. Whatever the failure and the edit
// mode, the tables must end as after one undisturbed run.
class ProductImportRerun : public ProductImportTest, public testing::WithParamInterface<Interruption> {};

TEST_P(ProductImportRerun, ASecondRunFinishesWhatTheFirstLeftAndRepeatsNothing) {
    const Interruption& run = GetParam();
    addOffice("지점");
    // The stocks 1, 2, 4 and 8 differ from each other and from any sum of the others, so a row
    // counted twice or mixed up with another shows.
    QStringList lines{"상품코드|상품명|대분류명|기초재고", "P1|가|과자|1", "P2|나|음료|2", "P3|다|과자|4",
                      "P4|라|음료|8"};
    const QStringList codes =
        run.withCodes ? QStringList{"P1", "P2", "P3", "P4"} : QStringList{"000001", "000002", "000003", "000004"};
    // Drops the first column from the headers and the rows alike: "P1|가|과자|1" becomes "가|과자|1".
    if (!run.withCodes) {
        for (QString& line : lines)
            line = line.section('|', 1);
    }
    choose(window, workbookOf(lines));
    db::TransactionSize oneRow{.milliseconds = 0};
    const sys::Override<db::TransactionSize> seam(oneRow);
    prompts.expectYes("백업필수!!");
    prompts.expectMessage("Error");
    if (run.commitFails) {
        // Two commits pass, one for each of the first rows, and the third fails. Rows 1 and 2
        // therefore stay, and row 4 is not tried.
        failStatements("COMMIT", 2);
        import("작업중단!");
        stopFailing();
    } else {
        // The product of row 3 is already inserted when its stock is, so the subquery finds its
        // code. The row must then be taken back whole, while row 4 still goes in.
        db::exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON invn_base"
                 " WHEN new.c_product = (SELECT code FROM product WHERE pname = '다')"
                 " BEGIN SELECT raise(ABORT, 'refused'); END");
        prompts.expectMessage("자료저장을 실패하였습니다.");
        import("1건의 자료를 저장하지 못했습니다.");
        // The trigger has to go before the second run, which would otherwise meet the same
        // refusal.
        db::exec("DROP TRIGGER refuse");
    }
    QStringList written;
    // Rows count from 1 and the list from 0.
    for (const int row : run.written)
        written << codes[row - 1];
    EXPECT_EQ(products("code"), written);
    EXPECT_EQ(markedRows(window), run.written);

    // The list holds the edit modes in the order of the enum, so the value serves as the position.
    select(window, "cmbEditMode", static_cast<int>(run.secondRun));
    fill(window, "txtStartRow", QString::number(run.secondStartRow));
    prompts.expectYes("백업필수!!");
    prompts.expectYes("이미 상품이");
    import();

    // Overwriting rows 1 and 2 with the same opening stock changes it by 0, so the running stock
    // must not double.
    EXPECT_EQ(products("code, gcode, pname, bstock, nstock"),
              (QStringList{codes[0] + "|0001|가|1|1", codes[1] + "|0002|나|2|2", codes[2] + "|0001|다|4|4",
                           codes[3] + "|0002|라|8|8"}));
    QStringList stock; // every office's, once
    for (int row = 0; row < 4; ++row) {
        // Built in the order of the query, by product and then by office, with 1 << row giving 1,
        // 2, 4 and 8.
        for (const char* office : {"|1|", "|2|"})
            stock << codes[row] + office + QString::number(1 << row);
    }
    EXPECT_EQ(rowsOf("SELECT c_product, c_office, qnt FROM invn_base WHERE c_product <> '000000' ORDER BY 1, 2"),
              stock);
    EXPECT_EQ(rowsOf("SELECT code, name FROM gproduct ORDER BY code"), (QStringList{"0001|과자", "0002|음료"}));
    // Rows that were bold after the first run stay so, even if the second one skips them or starts
    // below them.
    EXPECT_EQ(markedRows(window), (QList{1, 2, 3, 4}));
    // Overwriting counts the four rows again. Skipping counts what was still open: 4 - 2 = 2 after
    // a failed commit, 4 - 3 = 1 after a refused row.
    const qsizetype count = run.secondRun == SameCode::Overwrite ? 4 : 4 - run.written.size();
    EXPECT_TRUE(logOf(window).contains(QString("\n%1건의").arg(count)));
}

// The last case leaves a gap in the middle, rows 1, 2 and 4, which no start row could describe;
// the codes on the sheet let the second run find it.
INSTANTIATE_TEST_SUITE_P(Interruptions, ProductImportRerun,
                         testing::Values(Interruption{"SkippingCodes", true, true, {1, 2}, SameCode::Skip, 1},
                                         Interruption{"OverwritingCodes", true, true, {1, 2}, SameCode::Overwrite, 1},
                                         Interruption{"WithoutCodes", false, true, {1, 2}, SameCode::Skip, 3},
                                         Interruption{
                                             "AFailedRowSkippingCodes", true, false, {1, 2, 4}, SameCode::Skip, 1}),
                         [](const testing::TestParamInfo<Interruption>& info) { return info.param.name; });

TEST_F(ProductImportTest, AnUnreadableFileGetsAMessageAndLeavesNothingToImport) {
    // A readable workbook comes first, so that there are rows and mapped columns for the failed
    // load to clear.
    choose(window, workbookOf({"상품명", "콜라"}));
    const QString damaged = twoSheets();
    QFile::resize(damaged, 1500);
    choose(window, damaged, "엑셀파일의 정보를 알수 없습니다.");
    EXPECT_EQ(control<Sheet>(window, "spList").rowCount(), 0);

    // An empty file is refused with a different message than one cut short. Afterwards the import
    // stops at the missing name column, before it asks about a backup.
    QFile::resize(damaged, 0);
    choose(window, damaged, "엑셀파일이 아니거나");
    import("상품명은 필수입니다.");
}

} // namespace
