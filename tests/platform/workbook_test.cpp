/*
 * Saves small workbooks with Writer, reads them back with probe() and read(), and compares the
 * rows as text. For content that Writer is not asked to produce, a test takes the record stream
 * out of the saved file with unpackRecords(), edits its bytes, and writes the result of
 * packRecords() over the same path. Such an edit has to keep the sizes and offsets stated in the
 * stream true, except in the tests that damage them on purpose. A refused file shows as a read()
 * without a value, while a failure to write shows as an Error thrown by Writer.
 */
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/workbook/biff_records.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/workbook_reader.h"
#include "platform/workbook/workbook_writer.h"
#include "support/app_test.h"

#include <QtEndian>

#include <random>

namespace {

using namespace workbook;

// Numbers are marked with "#".
QString rowText(const Row& row) {
    // A blank cell adds an empty string, so the bars still tell the number of columns: three blank
    // cells give "||".
    QStringList cells;
    for (const Cell& cell : row)
        cells << (cell.number ? "#" : "") + cell.text;
    return cells.join('|');
}

class WorkbookTest : public AppTest {
protected:
    // Gives the bytes of the file just saved at path. A test that then writes altered bytes
    // replaces that same file, so read(path) sees the altered one.
    QByteArray saved(const Writer& writer) const {
        writer.save(path);
        return *sys::readFile(path);
    }

    // Good files and plain noise are both stored under this name, so probe() has to judge by
    // content and not by the extension.
    const QString path = scratchPath("목록.XLS");
};

TEST_F(WorkbookTest, ValuesReadBackAsTheyWereWritten) {
    // A slash is not allowed in the name of a sheet, so it is read back as an underscore.
    Writer writer({.sheetName = "매출/매입", .headings = {{"상품", "", "금액"}, {"코드", "이름", "단가"}}});
    writer.addRow({{.text = "000123"}, {.text = "똠얌 라면"}, {.number = -1200.5, .numberFormat = "#,##0.00"}});
    // An empty row between others keeps its place and is filled up to the three columns in use,
    // which gives "||".
    writer.addRow({});
    writer.addRow({{.number = 8801234567890}, {.text = "=1+1"}});
    // Blank cells at the end leave no trace: the sheet is read back with five rows, not six, and
    // with three columns, not four.
    writer.addRow({{}, {}, {}, {}});
    writer.save(path);

    EXPECT_EQ(probe(path), FileKind::Workbook);
    const Worksheet sheet = read(path).value().at(0);
    EXPECT_EQ(sheet.name, "매출_매입");
    QStringList rows;
    std::ranges::transform(sheet.rows, std::back_inserter(rows), rowText);
    EXPECT_THAT(rows, testing::ElementsAre("상품||금액", "코드|이름|단가", "000123|똠얌 라면|#-1200.5", "||",
                                           "#8801234567890|=1+1|"));
}

TEST_F(WorkbookTest, RowsBeyondOneSheetContinueUnderTheSameHeadings) {
    Writer writer({.headings = {{"이름"}}});
    // A sheet holds 65,536 rows. The heading and the texts 1 to 65535 fill the first one, so the
    // second has the heading again and the texts 65536 and 65537, three rows in all.
    for (int row = 1; row <= 65537; ++row)
        writer.addRow({{.text = QString("상품 %1").arg(row)}});
    writer.save(path);

    const std::vector<Worksheet> sheets = read(path).value();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(rowText(sheets[0].rows.back()), "상품 65535");
    EXPECT_EQ(sheets[1].name, "Sheet1 (2)");
    ASSERT_EQ(sheets[1].rows.size(), 3u);
    EXPECT_EQ(rowText(sheets[1].rows[0]), "이름");
    EXPECT_EQ(rowText(sheets[1].rows[1]), "상품 65536");
}

TEST_F(WorkbookTest, FormulasGiveTheirLastResultAndErrorsAsExcelShowsThem) {
    Writer writer({});
    // The seven blanks keep B1 to H1 free for the records inserted below.
    writer.addRow({{.text = "콜라"}, {}, {}, {}, {}, {}, {}, {}});
    QByteArray records = unpackRecords(saved(writer)).value();
    // Id and size of the record that follows the cells of a sheet, low byte first. Records
    // inserted ahead of it still belong to the sheet, and as they come after its beginning, the
    // offset at which the workbook says that the sheet starts stays right.
    const QByteArray sheetWindow = QByteArray::fromHex("3e021200");
    // The eight bytes after the cell's format are the last result. They are a floating-point
    // number unless the final two are ffff; then the first tells the type (0 text, 1 true or
    // false, 2 error) and the third the value, as 07 for #DIV/0!. A text does not fit there and
    // follows in a record of its own.
    records.insert(records.indexOf(sheetWindow),
                   QByteArray::fromHex("06001600 0000 0100 0f00 0000000000a09440 0000 00000000 0000"    // B1 is 1320
                                       "06001600 0000 0200 0f00 000000000000ffff 0000 00000000 0000"    // C1 is a text:
                                       "07020500 0100 01 00b3"                                          // 대
                                       "06001600 0000 0300 0f00 020007000000ffff 0000 00000000 0000"    // D1 #DIV/0!
                                       "05020800 0000 0400 0f00 2a01"                                   // E1 #N/A
                                       "05020800 0000 0500 0f00 0100"                                   // F1 true
                                       "06001600 0000 0600 0f00 010000000000ffff 0000 00000000 0000"    // G1 false
                                       "06001600 0000 0700 0f00 010001000000ffff 0000 00000000 0000")); // H1 true
    sys::writeFile(path, packRecords(records));

    // A true or false value is stored as 1 or 0, but is no number: an import takes no 0 for it.
    EXPECT_EQ(rowText(read(path).value().at(0).rows.at(0)), "콜라|#1320|대|#DIV/0!|#N/A|TRUE|FALSE|TRUE");
    EXPECT_TRUE(isErrorText(u"#DIV/0!"));
    // A leading "#" alone does not make an error text.
    EXPECT_FALSE(isErrorText(u"#1"));
}

TEST_F(WorkbookTest, ANumberShownAsADateGivesTheDateAlsoAsTheResultOfAFormula) {
    Writer writer({});
    // Day 45356 is 2024-03-05 and a half is noon. The text read back has a form of its own
    // whatever the format shows: h:mm still gives 12:00:00, and 0.5 gives a time without a date.
    writer.addRow({{.number = 45356, .numberFormat = "yyyy-mm-dd"},
                   {.number = 45356.5, .numberFormat = "[$-412]yyyy\"년\" m\"월\" d\"일\" h:mm"},
                   {.number = 0.5, .numberFormat = "hh:mm"},
                   {},
                   {},
                   {},
                   {}});
    QByteArray records = unpackRecords(saved(writer)).value();
    const QByteArray sheetWindow = QByteArray::fromHex("3e021200");
    // The formulas for D1 to F1 refer to the formats of A1 to C1 by index (1200, 1300, 1400), so
    // these bytes depend on how Writer numbers its formats. G1 holds the value of D1 in the
    // general format and must stay a number.
    records.insert(records.indexOf(sheetWindow),
                   QByteArray::fromHex("06001600 0000 0300 1200 000000008025e640 0000 00000000 0000"    // D1 as A1
                                       "06001600 0000 0400 1300 000000009025e640 0000 00000000 0000"    // E1 as B1
                                       "06001600 0000 0500 1400 000000000000e03f 0000 00000000 0000"    // F1 as C1
                                       "06001600 0000 0600 0f00 000000008025e640 0000 00000000 0000")); // G1 general
    sys::writeFile(path, packRecords(records));

    EXPECT_EQ(rowText(read(path).value().at(0).rows.at(0)),
              "2024-03-05|2024-03-05 12:00:00|12:00:00|2024-03-05|2024-03-05 12:00:00|12:00:00|#45356");
}

TEST_F(WorkbookTest, ALongTextRunsOnOverTheRecordsThatItTakes) {
    QString longText; // 9,000 syllables, each its own, so that a character read from the wrong byte shows
    for (int i = 0; i < 9000; ++i)
        longText += QChar(0xAC00 + i % 11172 * 7 % 11172);
    Writer writer({});
    // At two bytes a character the long text takes 18,000 bytes, more than two records of at most
    // 8,224 can hold. The text after it is found only if the reader ends the long one at the right
    // byte.
    writer.addRow({{.text = "콜라"}, {.text = longText}, {.text = "사이다"}});
    writer.addRow({{.text = longText.left(4100)}, {.number = 5}, {.text = "콜라"}});
    writer.save(path);

    const Worksheet sheet = read(path).value().at(0);
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[0][1].text, longText);
    EXPECT_EQ(sheet.rows[1][0].text, longText.left(4100));
    EXPECT_EQ(rowText({sheet.rows[0][0], sheet.rows[0][2], sheet.rows[1][1], sheet.rows[1][2]}), "콜라|사이다|#5|콜라");
}

// Where a text runs on into the next record, that record begins with a new flags byte, here 01 for
// two bytes a character after one byte each for "ab". The data behind "cd" must be skipped by its
// stated size, or "x" would be read from the wrong place.
TEST_F(WorkbookTest, ATextMayChangeHowItsCharactersAreStoredWhereItRunsOn) {
    Writer writer({});
    writer.addRow({{.text = "1"}, {.text = "2"}, {.text = "3"}});
    QByteArray records = unpackRecords(saved(writer)).value();
    const qsizetype table = records.indexOf(QByteArray::fromHex("fc00"));
    // This takes in the header and data of one record, which is enough because three short texts
    // need no second one.
    const qsizetype tableSize = recordHeaderSize + wordAt(records, table + 2);
    // "ab" and then "가나" in the next record; "cd" with a run of formats and further data about its reading; "x".
    const QByteArray texts = QByteArray::fromHex("fc000d00 03000000 03000000 0400 00 6162"
                                                 "3c001c00 01 00ac 98b0 0200 0c 0100 04000000 6364 00000000 aabbccdd"
                                                 "    0100 00 78");
    records.replace(table, tableSize, texts);
    // The entry of the sheet begins with the offset of its first record in the stream. The table
    // lies before the sheet, so that offset has to move by the difference in size, or the reader
    // would look for the sheet in the wrong place.
    const qsizetype sheetEntry = records.indexOf(QByteArray::fromHex("8500")) + recordHeaderSize;
    qToLittleEndian<quint32>(dwordAt(records, sheetEntry) + texts.size() - tableSize, records.data() + sheetEntry);
    sys::writeFile(path, packRecords(records));

    EXPECT_EQ(rowText(read(path).value().at(0).rows.at(0)), "ab가나|cd|x");
}

TEST_F(WorkbookTest, WhatIsNoFiniteNumberIsReadAsText) {
    Writer writer({});
    writer.addRow({{.number = 1320}, {.number = -1320}});
    QByteArray records = unpackRecords(saved(writer)).value();
    // 1320 is stored as five zero bytes and then a09440, so changing these three is enough for an
    // exact infinity. The expected text has a single "#", its own: rowText() would have put
    // another before a number.
    records.replace(QByteArray::fromHex("a09440"), QByteArray::fromHex("00f07f")); // infinity
    records.replace(QByteArray::fromHex("a094c0"), QByteArray::fromHex("00f87f")); // not a number
    sys::writeFile(path, packRecords(records));
    EXPECT_EQ(rowText(read(path).value().at(0).rows.at(0)), "#NUM!|#NUM!");
}

TEST_F(WorkbookTest, DamagedFilesAreRefused) {
    // Nothing has been saved yet, so the file does not exist.
    EXPECT_EQ(probe(path), FileKind::CannotOpen);
    EXPECT_FALSE(read(path));

    Writer writer({});
    for (int row = 0; row < 500; ++row)
        writer.addRow({{.text = QString("상품 %1").arg(row)}, {.number = row}});
    const QByteArray whole = saved(writer);
    // 397 and 512 have no common factor, so the cuts fall at changing places within the 512-byte
    // sectors.
    for (qsizetype length = 0; length < whole.size() - 512; length += 397) {
        sys::writeFile(path, whole.left(length));
        EXPECT_FALSE(read(path)) << length;
    }
    // Here the container is whole again and the record stream inside it ends 1,000 bytes early, so
    // the refusal has to come from reading the records.
    sys::writeFile(path, packRecords(unpackRecords(whole)->chopped(1000)));
    EXPECT_FALSE(read(path));

    // The fixed seed gives the same noise in each run.
    std::mt19937 random(1);
    QByteArray noise(8192, Qt::Uninitialized);
    std::ranges::generate(noise, random);
    sys::writeFile(path, noise);
    EXPECT_EQ(probe(path), FileKind::NotAWorkbook);
    EXPECT_FALSE(read(path));
    // The first 512 bytes are the header of a good container, so its signature passes and the
    // noise behind it has to be noticed.
    sys::writeFile(path, whole.left(512) + noise);
    EXPECT_FALSE(read(path));
}

TEST_F(WorkbookTest, ATableOfTextsThatStatesWrongSizesIsReadOrRefusedWithoutReadingBeyondIt) {
    Writer writer({});
    writer.addRow({{.text = QString(9000, u'가')}, {.text = "콜라"}});
    const QByteArray good = unpackRecords(saved(writer)).value();
    const qsizetype table = good.indexOf(QByteArray::fromHex("fc00"));
    // Its counts, the length and flags of its first text, and the size and first bytes of each of its records.
    QList<qsizetype> stated{table + 8, table + 12, table + 14};
    for (qsizetype at = table; at == table || RecordId(wordAt(good, at)) == RecordId::Continue;
         at += recordHeaderSize + wordAt(good, at + 2))
        stated << at + 2 << at + recordHeaderSize;
    // Three places plus two for each record: the table must span exactly three records, or the
    // loop below would miss the joins between them.
    ASSERT_EQ(stated.size(), 9);

    for (const qsizetype at : stated) {
        for (const quint16 value : {0x0000, 0x0001, 0x0005, 0x2020, 0xFFFF}) {
            QByteArray damaged = good;
            qToLittleEndian(value, damaged.data() + at);
            sys::writeFile(path, packRecords(damaged));
            const auto sheets = read(path);
            // Some wrong values still leave a table that can be read, so both outcomes pass, but a
            // workbook that is read must have a sheet.
            EXPECT_TRUE(!sheets || !sheets->empty()) << at << ' ' << value;
        }
    }
    // Cuts inside the table and inside the sheet behind it are refused alike, since the stream
    // then lacks its closing record.
    for (qsizetype cut = table; cut < good.size(); cut += 101) {
        sys::writeFile(path, packRecords(good.left(cut)));
        EXPECT_FALSE(read(path)) << cut;
    }
}

TEST_F(WorkbookTest, ASheetThatClaimsMoreCellsThanThereCanBeIsRefused) {
    // The records go into the file bare, without packRecords(). The arguments are the counts of
    // rows and columns that the sheet claims, low byte first, while it holds the one cell "abc".
    const auto sheetOf = [&](const QByteArray& rows, const QByteArray& columns) {
        sys::writeFile(path, QByteArray::fromHex("09040600 0000 1000 0000 42000200 b503 00020a00 0000" + rows + "0000" +
                                                 columns + "0000 04020b00 0000 0000 0f00 0300 616263 0a000000"));
        return read(path);
    };
    EXPECT_EQ(rowText(sheetOf("0100", "0100").value().at(0).rows.at(0)), "abc");
    // 65,535 rows of 65,535 columns would be over four billion cells, which must be refused before
    // room is made for them.
    EXPECT_FALSE(sheetOf("ffff", "ffff"));
}

TEST_F(WorkbookTest, WhatCannotBeWrittenIsAnError) {
    Writer writer({});
    // A sheet has 256 columns at most, and blank cells count towards that.
    EXPECT_THROW(writer.addRow(Row(257)), Error);
    EXPECT_THROW(writer.save(scratchPath("no folder/a.xls")), Error);
}

} // namespace
