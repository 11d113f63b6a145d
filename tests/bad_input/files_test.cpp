// Damaged workbooks, archives and JSON.
#include "bad_input/hostile.h"

#include "common/json.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/zip.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/workbook_reader.h"
#include "platform/workbook/workbook_writer.h"
#include "support/app_test.h"

#include <ranges>
#include <zip.h>

namespace {

class DamagedFiles : public AppTest {
protected:
    // Leaves the file at `path`, where put() later writes the damaged variants over it.
    QByteArray goodWorkbook() const {
        workbook::Writer writer({.headings = {{"상품명", "단가"}}});
        for (int row = 1; row <= 12; ++row)
            writer.addRow({{.text = QString("상품 %1").arg(row)}, {.number = row * 100.5, .numberFormat = "#,##0"}});
        // At two bytes a character these are 18000 bytes, against the 8224 that one BIFF8 record
        // holds.
        writer.addRow({{.text = QString(9000, u'가')}}); // runs on over two further records
        writer.save(path);
        return sys::readFile(path).value();
    }

    // Reads each variant, of which some must be refused and some not.
    void readWorkbooks(const std::function<QByteArray()>& variant) const {
        // The loop ends at the first failure, whose round the trace names. An exception out of the
        // reader fails the test too; a refusal has to come as an empty result.
        constexpr int rounds = 1000;
        int refused = 0;
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            put(variant());
            const auto sheets = workbook::read(path);
            refused += !sheets;
            for (const workbook::Worksheet& sheet : sheets.value_or(std::vector<workbook::Worksheet>())) {
                for (const workbook::Cell& cell : sheet.rows | std::views::join)
                    EXPECT_TRUE(std::isfinite(cell.number.value_or(0)));
            }
        }
        // With none refused the damage would have missed what the reader checks, and with all
        // refused nothing would have been read from damaged data.
        EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(rounds)));
    }

    // Without waiting for the disk.
    void put(const QByteArray& content) const {
        // Opening for writing empties the file, so a shorter variant keeps no tail of a longer
        // one. The destructor closes it before the reader comes.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const QString path = scratchPath("file");
    // Made anew with each test's fixture, so a test gets the same series whether it runs alone or
    // after others.
    Fuzzer fuzzer;
};

TEST_F(DamagedFiles, AWorkbooksContainer) {
    const QByteArray good = goodWorkbook();
    readWorkbooks([&] { return fuzzer.damaged(good); });
}

TEST_F(DamagedFiles, AWorkbooksRecords) {
    const QByteArray good = workbook::unpackRecords(goodWorkbook()).value();
    // Only the records are damaged and then packed into a sound container; otherwise many variants
    // would be turned away before their records were looked at.
    readWorkbooks([&] { return workbook::packRecords(fuzzer.damaged(good)); });
}

TEST_F(DamagedFiles, AWorkbookWithoutAContainer) {
    // The spaces merely group the digits, and fromHex skips them.
    const QByteArray good = QByteArray::fromHex("09040600 0000 1000 0000"                  // Excel 4
                                                "42000200 b503"                            // code page
                                                "00020a00 0000 0200 0000 0200 0000"        // two by two cells
                                                "04020b00 0000 0000 0f00 0300 616263"      // abc
                                                "03020e00 0100 0100 0f00 0000000000a09440" // 1320
                                                "0a000000");
    readWorkbooks([&] { return fuzzer.damaged(good); });
}

TEST_F(DamagedFiles, AnArchiveGivesItsEntryWholeOrNothing) {
    const QByteArray content = QByteArray("새싹로 12\n").repeated(300);
    zip_t* zip = zip_open(qUtf8Printable(path), ZIP_CREATE, nullptr);
    // libzip does not copy the buffer and, with the last argument of the source 0, does not free
    // it. It reads it in zip_close(), so `content` has to live until then.
    zip_file_add(zip, "roads.mdb", zip_source_buffer(zip, content.constData(), content.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    const QByteArray good = sys::readFile(path).value();

    const QString target = scratchPath("roads.mdb");
    int extracted = 0;
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        put(fuzzer.damaged(good));
        try {
            sys::extractZipEntry(path, "roads.mdb", target);
            EXPECT_EQ(sys::readFile(target), content) << round;
            // Otherwise a later round that is refused would find this round's file and take it for
            // a partial one.
            QFile::remove(target);
            ++extracted;
        } catch (const Error&) {
            EXPECT_FALSE(QFile::exists(target)) << round;
        }
    }
    EXPECT_THAT(extracted, testing::AllOf(testing::Gt(0), testing::Lt(1000)));
}

TEST_F(DamagedFiles, JsonThatIsReadWithoutComplaintCanBeWrittenAndReadAgain) {
    // Goes beyond strict JSON with a bare key, single quotes, a comment and a missing comma. In
    // the raw string the escapes reach the parser as written.
    const QByteArray good =
        R"({"list": [{ip: '10.0.0.1', "port": 8080}, -1.5e3, true, null], /* c */ "이름": "\uAC00\n"})";
    int accepted = 0;
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        const auto value = ParseJson(QString::fromUtf8(fuzzer.damaged(good)));
        // A value may come back along with complaints, and such a round does not count as
        // accepted.
        if (value && g_sJsonErrors.isEmpty()) {
            const QString written = JsonToStr(*value);
            // The written forms are compared, not the damaged input, which may have been spelled
            // differently.
            EXPECT_EQ(JsonToStr(ParseJson(written).value()), written) << round;
            ++accepted;
        }
    }
    EXPECT_THAT(accepted, testing::AllOf(testing::Gt(0), testing::Lt(2000)));
}

} // namespace
