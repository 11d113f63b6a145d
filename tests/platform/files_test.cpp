#include "platform/system/error.h"
#include "platform/system/files.h"
#include "support/app_test.h"

namespace {

using FilesTest = AppTest;

// A large file goes out a few megabytes at a time; every size around the pieces' edges arrives whole, over an older
// and longer file too.
TEST_F(FilesTest, AWrittenFileHoldsAllItsBytesWhateverItsSize) {
    const QString path = scratchPath("written.bin");
    const qsizetype megabytes4 = 4 << 20;
    for (const qsizetype size : {megabytes4 * 2 + 1, qsizetype(0), qsizetype(1), megabytes4, megabytes4 + 1}) {
        QByteArray content(size, Qt::Uninitialized);
        for (qsizetype at = 0; at < size; ++at)
            content[at] = char(at * 7 + at / 4093);
        sys::writeFile(path, content);
        EXPECT_TRUE(sys::readFile(path) == content) << size;
    }
    EXPECT_THROW(sys::writeFile(scratchPath("missing/written.bin"), "x"), Error);
}

} // namespace
