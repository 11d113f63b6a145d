#include "platform/system/error.h"
#include "platform/system/files.h"
#include "support/app_test.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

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

// One look tells a file that is missing from one that is empty and from one that is there and cannot be read.
TEST_F(FilesTest, ALookTellsAMissingFileFromAnEmptyOrUnreadableOne) {
    sys::writeFile(scratchPath("empty"), "");
    sys::writeFile(scratchPath("full"), "설정");
    sys::makeFolder(scratchPath("folder"));
    const struct {
        const char* name;
        std::optional<QByteArray> bytes;
        bool missing;
    } cases[] = {{"missing", std::nullopt, true},
                 {"empty", "", false},
                 {"full", "설정", false},
                 {"folder", std::nullopt, false},
                 {"empty/below", std::nullopt, false}};
    for (const auto& [name, bytes, missing] : cases) {
        SCOPED_TRACE(name);
        const sys::FileContents contents = sys::lookAtFile(scratchPath(name));
        EXPECT_EQ(contents.bytes, bytes);
        EXPECT_EQ(contents.missing, missing);
    }
}

// A drive that cannot sync at all, as a pipe cannot, counts as written; a sync that fails does not.
TEST_F(FilesTest, OnlyAFailedSyncCountsAsNotWritten) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    EXPECT_TRUE(sys::syncToDisk(pipe[1]));
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_FALSE(sys::syncToDisk(pipe[1]));
    EXPECT_EQ(errno, EBADF);
}

// On a full disk a write fails at its first piece, in a later one, or only at the flush of what the last one left in
// a buffer; wherever it fails, it is told with the file's name and the true reason, and the old file stays as it was,
// with no draft beside.
TEST_F(FilesTest, AWriteThatFailsAnywhereLeavesTheOldFile) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit can be set here to stand for a full disk";
    const QString folder = scratchPath("full");
    sys::makeFolder(folder);
    const QString path = folder + "/settings.json";
    const struct {
        const char* where;
        rlim_t room;
        qsizetype size;
    } cases[] = {{"at the last flush", 0, 100},
                 {"in the first piece", 1 << 20, 3 << 20},
                 {"in a later piece", 6 << 20, 9 << 20}};
    for (const auto& [where, room, size] : cases) {
        SCOPED_TRACE(where);
        sys::writeFile(path, "old");
        try {
            const FullDisk full(room);
            sys::writeFile(path, QByteArray(size, 'n'));
            ADD_FAILURE() << "taken as written";
        } catch (const Error& error) {
            EXPECT_TRUE(error.description().contains(path)) << error.description().toStdString();
            // The limit's own reason, as a full disk would give its own.
            EXPECT_TRUE(error.description().contains(qt_error_string(EFBIG))) << error.description().toStdString();
        }
        EXPECT_EQ(sys::readFile(path), "old");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.json"});
    }

    {
        sys::FileWriter left(path);
        left.write("new");
    }
    EXPECT_EQ(sys::readFile(path), "old") << "a writer never committed";
}

// Whoever may write a shared folder may put a link, a pipe or a folder where the program keeps a file of its own: none
// is followed, written, made or waited on, and each is told for what it is.
TEST_F(FilesTest, AFileOfTheProgramOpensOnlyWhereAPlainFileStands) {
    const QString victim = scratchPath("victim"), nowhere = scratchPath("nowhere");
    sys::writeFile(victim, "victim's");
    sys::writeFile(scratchPath("plain"), "plain");
    ASSERT_TRUE(QFile::link(victim, scratchPath("link")));
    ASSERT_TRUE(QFile::link(nowhere, scratchPath("dangling")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratchPath("pipe")).constData(), 0600), 0);
    sys::makeFolder(scratchPath("folder"));
    const QString link = "보통 파일이 아니라 링크입니다.";
    const struct {
        const char* name;
        int flags;
        bool opens;
        QString trouble;
    } cases[] = {{"plain", O_RDWR | O_CREAT, true, ""},
                 {"missing", O_RDONLY, false, ""},
                 {"missing", O_RDWR | O_CREAT, true, ""},
                 {"link", O_RDWR | O_CREAT, false, link},
                 {"link", O_RDONLY, false, link},
                 {"dangling", O_RDWR | O_CREAT, false, link},
                 {"pipe", O_RDONLY, false, "보통 파일이 아닙니다."},
                 {"pipe", O_RDWR, false, "보통 파일이 아닙니다."},
                 {"folder", O_RDONLY, false, "보통 파일이 아니라 폴더입니다."}};
    for (const auto& [name, flags, opens, trouble] : cases) {
        SCOPED_TRACE(std::string(name) + (flags == O_RDONLY ? " to read" : " to write"));
        QString told;
        const int handle = sys::openPlainFile(scratchPath(name), flags, 0600, &told);
        EXPECT_EQ(handle >= 0, opens);
        EXPECT_EQ(told, trouble);
        if (handle >= 0)
            ::close(handle);
        EXPECT_EQ(sys::notAPlainFile(scratchPath(name)), trouble);
    }
    EXPECT_EQ(sys::readFile(victim), "victim's");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

} // namespace
